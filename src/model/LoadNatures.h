#pragma once

// Natures of load map sets, general load tables and basic cases, and the
// categories of their loads.

namespace LoadNature {
constexpr int permanent = 0;
constexpr int exploitation = 1;
constexpr int wind = 2;
constexpr int snow = 3;
constexpr int thermal = 4;
constexpr int seismic = 5;
constexpr int accidental = 6;
} // namespace LoadNature

namespace LoadCategory {
// 1 to 8 are the imposed-load categories A to H.
constexpr int none = 0;
constexpr int floorA = 1;
constexpr int floorB = 2;
constexpr int floorC = 3;
constexpr int floorD = 4;
constexpr int floorE = 5;
constexpr int categoryF = 6;
constexpr int categoryG = 7;
constexpr int roofH = 8;
constexpr int snowUpTo1000 = 9;
constexpr int snowAbove1000 = 10;
} // namespace LoadCategory

namespace LoadDuration {
constexpr int permanent = 0;
constexpr int longTerm = 1;
constexpr int mediumTerm = 2;
constexpr int shortTerm = 3;
constexpr int instantaneous = 4;
} // namespace LoadDuration

// Which combination factor a term takes: none, psi0, psi1 or psi2.
namespace PsiChoice {
constexpr int none = -1;
constexpr int psi0 = 0;
constexpr int psi1 = 1;
constexpr int psi2 = 2;
} // namespace PsiChoice

// The types of the combination sets.
namespace CombinationKind {
constexpr int eluStr = 0;
constexpr int eluAccidental = 1;
constexpr int eluFire = 2;
constexpr int eluSeismic = 3;
constexpr int elsUinst = 4;
constexpr int elsUfin = 5;
constexpr int elsUfinFrequent = 6;
constexpr int elsGPhase1 = 7;
constexpr int eluStrOther = 8;
constexpr int elsCr = 9;
constexpr int elsFr = 10;
constexpr int elsQpFin = 11;
constexpr int elsQpInst = 12;
constexpr int elsQpFinFrequent = 13;
constexpr int elsQpInstFrequent = 14;
constexpr int elsQp = 15;
} // namespace CombinationKind
