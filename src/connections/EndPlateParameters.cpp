/*
 * Holds the design values of an end-plate joint and moves them between a connection document,
 * checks, the Construction properties and part objects. A reader calls startDimensions, then
 * readDimension for each named value, then applyStiffenerFlags. Lengths go through a table of
 * named fields, some of which only the beam-to-column set uses; other names go through a chain of
 * exact tests. gridRefusal and rowsRefusal return a reason text, or an empty one when the values
 * fit. The writers convert millimetres to metres. buildPlate and buildReinforcement turn the
 * values into parts, using the same pitch lists the checks used.
 */
#include "connections/EndPlateParameters.h"

#include "connections/ConnectionCodecs.h"
#include "connections/ConnectionTables.h"
#include "connections/DocumentField.h"
#include "connections/DocumentRefusals.h"
#include "connections/DocumentValues.h"
#include "connections/JointMember.h"
#include "connections/Platine.h"
#include "connections/Renfort.h"
#include "connections/Renfort_I.h"
#include "connections/Renfort_T.h"
#include "model/PropertyWriters.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Only this exact text reads as true. Any other text, including an empty one or a lower-case
// spelling, reads false.
const QString kTrue = QStringLiteral("True");

// Side fields end in u for the upper side and d for the lower one: hp becomes hpu or hpd.
QString sideName(const QString &base, bool upperSide)
{
    return base + (upperSide ? QLatin1Char('u') : QLatin1Char('d'));
}

using EndPlateField = DocumentField<EndPlateParameters>;

// This filter makes the column-stiffener fields (tcru, tcrd, afc) unused by the beam-to-beam set.
bool hasColumnStiffeners(const EndPlateParameters &set) { return set.columnStiffeners; }

// The lengths of an end-plate document, each of its kind: the end plate's width and thickness
// are sizes; the extensions, the reinforcements, the welds, the edge distance, the bolt length
// and the stiffener thicknesses may be 0 (no such part). A length of one side names the side's
// field; the column stiffeners only the beam-to-column set reads.
const EndPlateField kEndPlateLengths[] = {
    EndPlateField::length("EndPlate_bp", LengthKind::Size, [](EndPlateParameters &set) { return &set.bp; }),
    EndPlateField::length("EndPlate_tp", LengthKind::Size, [](EndPlateParameters &set) { return &set.tp; }),
    EndPlateField::length("afb", LengthKind::Distance, [](EndPlateParameters &set) { return &set.afb; }),
    EndPlateField::length("awb", LengthKind::Distance, [](EndPlateParameters &set) { return &set.awb; }),
    EndPlateField::length("Bolt_e1", LengthKind::Distance, [](EndPlateParameters &set) { return &set.boltE1; }),
    EndPlateField::length("LubUser", LengthKind::Distance, [](EndPlateParameters &set) { return &set.lubUser; }),
    EndPlateField::length("tsb", LengthKind::Distance, [](EndPlateParameters &set) { return &set.tsb; }),
    EndPlateField::length("tcru", LengthKind::Distance, [](EndPlateParameters &set) { return &set.tcru; },
                          hasColumnStiffeners),
    EndPlateField::length("tcrd", LengthKind::Distance, [](EndPlateParameters &set) { return &set.tcrd; },
                          hasColumnStiffeners),
    EndPlateField::length("afc", LengthKind::Distance, [](EndPlateParameters &set) { return &set.afc; },
                          hasColumnStiffeners),
    EndPlateField::length("hpu", LengthKind::Distance, [](EndPlateParameters &set) { return &set.upper.hp; }),
    EndPlateField::length("hpd", LengthKind::Distance, [](EndPlateParameters &set) { return &set.lower.hp; }),
    EndPlateField::length("Lju", LengthKind::Distance, [](EndPlateParameters &set) { return &set.upper.Lj; }),
    EndPlateField::length("Ljd", LengthKind::Distance, [](EndPlateParameters &set) { return &set.lower.Lj; }),
    EndPlateField::length("hju", LengthKind::Distance, [](EndPlateParameters &set) { return &set.upper.hj; }),
    EndPlateField::length("hjd", LengthKind::Distance, [](EndPlateParameters &set) { return &set.lower.hj; }),
    EndPlateField::length("lru", LengthKind::Distance, [](EndPlateParameters &set) { return &set.upper.lr; }),
    EndPlateField::length("lrd", LengthKind::Distance, [](EndPlateParameters &set) { return &set.lower.lr; }),
    EndPlateField::length("lr1u", LengthKind::Distance, [](EndPlateParameters &set) { return &set.upper.lr1; }),
    EndPlateField::length("lr1d", LengthKind::Distance, [](EndPlateParameters &set) { return &set.lower.lr1; }),
    EndPlateField::length("hru", LengthKind::Distance, [](EndPlateParameters &set) { return &set.upper.hr; }),
    EndPlateField::length("hrd", LengthKind::Distance, [](EndPlateParameters &set) { return &set.lower.hr; }),
    EndPlateField::length("hr1u", LengthKind::Distance, [](EndPlateParameters &set) { return &set.upper.hr1; }),
    EndPlateField::length("hr1d", LengthKind::Distance, [](EndPlateParameters &set) { return &set.lower.hr1; }),
    EndPlateField::length("tru", LengthKind::Distance, [](EndPlateParameters &set) { return &set.upper.tr; }),
    EndPlateField::length("trd", LengthKind::Distance, [](EndPlateParameters &set) { return &set.lower.tr; }),
    EndPlateField::length("awru", LengthKind::Distance, [](EndPlateParameters &set) { return &set.upper.awr; }),
    EndPlateField::length("awrd", LengthKind::Distance, [](EndPlateParameters &set) { return &set.lower.awr; }),
};

// What a side adds to the plate's height beyond the beam: a rib stiffener its height, a haunch
// its height and its extension, any other side its extension.
double sideHeight(const EndPlateSide &side)
{
    // A haunch with hj 275 and hp 16 adds 291. A rib stiffener adds its hr whatever its hp is. No
    // reinforcement and a plate extension both add hp.
    if (side.type == ReinforcementStiffener)
        return side.hr;
    if (side.type == ReinforcementHaunch)
        return side.hj + side.hp;
    return side.hp;
}

} // namespace

const DocumentField<EndPlateParameters> *EndPlateParameters::lengthField(const QString &name) const
{
    // A name the table holds but this set does not use counts as unknown. readDimension then falls
    // through to its other names and, for a column-stiffener name in the beam-to-beam set, returns
    // false.
    const EndPlateField *field = findDocumentField(kEndPlateLengths, name);
    return field && field->isUsedBy(*this) ? field : nullptr;
}

EndPlateParameters::EndPlateParameters(bool withColumnStiffeners)
    : columnStiffeners(withColumnStiffeners)
{
    // The beam-to-column set starts with a haunch below. The beam-to-beam set starts with no lower
    // reinforcement, bolt diameter 14 and stiffener grade 0, instead of the header defaults 16 and
    // 2.
    lower.type = columnStiffeners ? ReinforcementHaunch : ReinforcementNone;
    if (!columnStiffeners) {
        boltDiameter = 14;
        stiffGrade = 0;
    }
}

// ---- The connection document -------------------------------------------------------------------

void EndPlateParameters::startDimensions()
{
    // The pitch lists are refilled by appending, so they must be emptied first. The flags start
    // true, so a document without Stiff_Up, Stiff_Dn or Stiff_In keeps those stiffeners.
    p1.clear();
    p2.clear();
    stiffUpRead = stiffDownRead = stiffInRead = true;
}

bool EndPlateParameters::readDimension(const QString &name, const QString &text, double *angle,
                                       DocumentValues &values)
{
    // Table lengths are tried first, and values.read stores the number into the field the table
    // entry points at.
    if (const EndPlateField *length = lengthField(name)) {
        values.read(*length, *this, text);
        return true;
    }
    // The remaining names match exactly, except Bolt_p1 and Bolt_p2, which match by containment.
    // Numbered names such as Bolt_p13 therefore append pitches in the order the document lists
    // them. The column-stiffener names are only tried when columnStiffeners holds, and any other
    // name returns false.
    if (name == QLatin1String("B_Angle"))
        *angle = values.angle(name, text, *angle);
    else if (name == QLatin1String("IsLubUser"))
        isLubUser = text == kTrue;
    else if (name == QLatin1String("Up_Type"))
        upper.type = extensionTypeCode(text);
    else if (name == QLatin1String("Dn_Type"))
        lower.type = extensionTypeCode(text);
    else if (name == QLatin1String("EndPlate_M_LibraryTable"))
        endPlateLibrary = steelStandardCode(text);
    else if (name == QLatin1String("Stiff_M_LibraryTable"))
        stiffLibrary = steelStandardCode(text);
    else if (name == QLatin1String("EndPlate_M_UniqueId"))
        endPlateGrade = steelGradeCode(text);
    else if (name == QLatin1String("Stiff_M_UniqueId"))
        stiffGrade = steelGradeCode(text);
    else if (name == QLatin1String("Bolt_Diameter"))
        boltDiameter = ::boltDiameter(text);
    else if (name == QLatin1String("Bolt_Class"))
        boltClass = boltClassCode(text);
    else if (name == QLatin1String("Fb"))
        fb = values.count(name, text, 1, fb);
    else if (name == QLatin1String("Bolt_Nr"))
        boltNr = values.count(name, text, 1, boltNr);
    else if (name.contains(QLatin1String("Bolt_p1")))
        p1.append(values.length(name, text, LengthKind::Distance, 0.0));
    else if (name.contains(QLatin1String("Bolt_p2")))
        p2.append(values.length(name, text, LengthKind::Distance, 0.0));
    else if (!columnStiffeners)
        return false;
    else if (name == QLatin1String("ColumnIsContinues"))
        columnIsContinues = text == kTrue;
    else if (name == QLatin1String("Stiff_Up"))
        stiffUpRead = text == kTrue;
    else if (name == QLatin1String("Stiff_Dn"))
        stiffDownRead = text == kTrue;
    else if (name == QLatin1String("Stiff_In"))
        stiffInRead = text == kTrue;
    else
        return false;
    // Every branch that stored a value ends here with true.
    return true;
}

QVector<double> EndPlateParameters::rowPitches() const
{
    // Only the first boltNr - 1 pitches are used: 5 rows need 4, so p1 {90, 94, 131, 134, 140}
    // gives the first four. A boltNr of 0 or 1 gives none, and a shorter list gives what it holds.
    return p1.mid(0, std::max(0, boltNr - 1));
}

QVector<double> EndPlateParameters::columnPitches() const
{
    QVector<double> pitches;
    // fb columns need fb - 1 pitches. Past the list's end, value() falls back to the last pitch,
    // so fb 4 with p2 {140, 120} gives 140, 120, 120. An empty p2 gives no pitches.
    for (int c = 0; c + 1 < fb && !p2.isEmpty(); ++c)
        pitches.append(p2.value(c, p2.last()));
    return pitches;
}

// The grid of bolts the plate places: every row below the first one pitch down and every column
// beside the first one pitch across, the columns within the plate's width, no two bolts on one
// point.
QString EndPlateParameters::gridRefusal() const
{
    // Each check runs only while refusal is still empty, so the first reason found is the one
    // returned.
    QString refusal = countRefusal(QStringLiteral("Bolt_p1"), p1.size(), maximumConnectionCount);
    if (refusal.isEmpty())
        refusal = countRefusal(QStringLiteral("Bolt_p2"), p2.size(), maximumConnectionCount);
    // A row without its pitch would be dropped; a column takes the last pitch across.
    if (refusal.isEmpty())
        refusal = countRefusal(QStringLiteral("Bolt_p1 (Bolt_Nr = %1)").arg(boltNr), p1.size(), boltNr - 1,
                               maximumConnectionCount);
    // With more than one column, p2 must hold at least one pitch across.
    if (refusal.isEmpty() && fb > 1)
        refusal = countRefusal(QStringLiteral("Bolt_p2 (Fb = %1)").arg(fb), p2.size(), 1, maximumConnectionCount);
    if (refusal.isEmpty())
        refusal = countRefusal(QStringLiteral("Fb x Bolt_Nr"), qint64(fb) * boltNr, 1, maximumConnectionParts);
    // A count refusal returns at once, before the loops below index the pitch lists.
    if (!refusal.isEmpty())
        return refusal;
    const QVector<double> rows = rowPitches();
    // Each row pitch is checked under its own numbered name (Bolt_p1 followed by the row number),
    // stopping at the first refusal.
    for (int r = 0; r < rows.size() && refusal.isEmpty(); ++r)
        refusal = pitchRefusal(QStringLiteral("Bolt_p1") + QString::number(r + 1), rows.at(r));
    const QVector<double> columns = columnPitches();
    if (refusal.isEmpty() && !columns.isEmpty())
        refusal = pitchRefusal(QStringLiteral("Bolt_p2"), *std::min_element(columns.begin(), columns.end()));
    double across = 0.0;
    int fitting = 1;
    // Columns are added while their running width stays within bp plus the tolerance. With bp 300,
    // pitches 140, 140, 140 and fb 4, the widths 140 and 280 fit but 420 does not. fitting ends at
    // 3, and Fb is refused with 3 as its limit.
    while (fitting < fb && across + columns.at(fitting - 1) <= bp + connectionLengthTolerance)
        across += columns.at(fitting++ - 1);
    if (refusal.isEmpty() && fitting < fb)
        refusal = countRefusal(QStringLiteral("Fb"), fb, 1, fitting);
    return refusal;
}

// The rows down the plate, from the first Bolt_e1 below its top to the last within its height.
QString EndPlateParameters::rowsRefusal(double plateHeight) const
{
    // The span down is the edge distance plus every row pitch. e1 68 with pitches 90, 94, 131 and
    // 134 gives 517, which is set against the plate height.
    const QVector<double> rows = rowPitches();
    return spanRefusal(QStringLiteral("Bolt_e1 + Bolt_p1 (Bolt_Nr = %1)").arg(boltNr),
                       boltE1 + std::accumulate(rows.begin(), rows.end(), 0.0), plateHeight);
}

void EndPlateParameters::applyStiffenerFlags()
{
    // The beam-to-beam set has no stiffeners to drop.
    if (!columnStiffeners)
        return;
    // A stiffener is dropped by zeroing its thickness. Each flag reads true unless the document
    // gave some other text.
    if (!stiffUpRead)
        tcru = 0.0;
    if (!stiffDownRead)
        tcrd = 0.0;
    if (!stiffInRead)
        tsb = 0.0;
}

// ---- The Construction element ------------------------------------------------------------------

void EndPlateParameters::writeEndPlate(XmlDocument &document, XmlElement &parent) const
{
    // Lengths are held in millimetres and written in metres, hence the division by 1000 in every
    // writer.
    writeDoubleProp(document, parent, QStringLiteral("EndPlate_bp"), bp / 1000.0);
    writeDoubleProp(document, parent, QStringLiteral("EndPlate_tp"), tp / 1000.0);
    writeStringProp(document, parent, QStringLiteral("EndPlate_M_LibraryTable"), steelStandardText(endPlateLibrary));
    writeStringProp(document, parent, QStringLiteral("EndPlate_M_UniqueId"), steelGradeText(endPlateGrade));
    writeDoubleProp(document, parent, QStringLiteral("afb"), afb / 1000.0);
    writeDoubleProp(document, parent, QStringLiteral("awb"), awb / 1000.0);
}

void EndPlateParameters::writeSide(XmlDocument &document, XmlElement &parent, bool upperSide) const
{
    const EndPlateSide &side = upperSide ? upper : lower;
    const auto write = [&](const QString &base, double millimetres) {
        writeDoubleProp(document, parent, sideName(base, upperSide), millimetres / 1000.0);
    };
    // A rib stiffener replaces the plate extension. Every other type writes hp, and a haunch
    // writes its length and height as well.
    if (side.type == ReinforcementStiffener) {
        write(QStringLiteral("hr"), side.hr);
        write(QStringLiteral("hr1"), side.hr1);
        write(QStringLiteral("lr"), side.lr);
        write(QStringLiteral("lr1"), side.lr1);
        write(QStringLiteral("tr"), side.tr);
        write(QStringLiteral("awr"), side.awr);
    } else {
        write(QStringLiteral("hp"), side.hp);
    }
    if (side.type == ReinforcementHaunch) {
        write(QStringLiteral("Lj"), side.Lj);
        write(QStringLiteral("hj"), side.hj);
    }
}

void EndPlateParameters::writeBolts(XmlDocument &document, XmlElement &parent) const
{
    writeStringProp(document, parent, QStringLiteral("Bolt_Diameter"), boltDiameterText(boltDiameter));
    writeStringProp(document, parent, QStringLiteral("Bolt_Class"), boltClassText(boltClass));
    writeIntProp(document, parent, QStringLiteral("Bolt_Nr"), boltNr);
    writeDoubleProp(document, parent, QStringLiteral("Bolt_e1"), boltE1 / 1000.0);
    // Only the first across pitch is written; value(0) gives 0 when p2 is empty.
    writeDoubleProp(document, parent, QStringLiteral("Bolt_p2"), p2.value(0) / 1000.0);
    // The written pitches are numbered from 1 and are those rowPitches uses: at most boltNr - 1,
    // and no more than the list holds.
    for (int j = 1; j <= boltNr - 1 && j <= p1.size(); ++j)
        writeDoubleProp(document, parent, QStringLiteral("Bolt_p1") + QString::number(j), p1.at(j - 1) / 1000.0);
    writeBoolProp(document, parent, QStringLiteral("IsLubUser"), isLubUser);
    writeDoubleProp(document, parent, QStringLiteral("LubUser"), lubUser / 1000.0);
}

// ---- Parts -------------------------------------------------------------------------------------

std::unique_ptr<Renfort> EndPlateParameters::buildReinforcement(ISyAPI3DControllerFactory *factory, bool upperSide,
                                                                int position, int colour, double angle,
                                                                const JointMember &beam, int beamGrade) const
{
    // The side's type chooses the part class: a rib stiffener, a haunch sized from the beam's
    // width, height and profile, or the plain part, which receives the type code itself. Every
    // kind takes the end plate's grade.
    const EndPlateSide &side = upperSide ? upper : lower;
    if (side.type == ReinforcementStiffener)
        return std::make_unique<Renfort_I>(factory, endPlateGrade, colour, position, angle, side.lr, side.lr1, side.hr,
                                           side.hr1, side.tr);
    if (side.type == ReinforcementHaunch)
        return std::make_unique<Renfort_T>(factory, endPlateGrade, colour, position, angle, side.Lj, beam.width,
                                           side.hj, side.hp, beam.height, beam.profileName, beamGrade);
    return std::make_unique<Renfort>(factory, endPlateGrade, colour, side.type, position, angle, side.hp);
}

double EndPlateParameters::plateHeight(double beamHeight, double angle) const
{
    // The beam height is cut at the slope, so its height on the plate is h / cos(angle). A height
    // of 400 at 0.5 rad gives about 455.8; an upper hp of 16 and a lower haunch of 275 + 16 then
    // give about 762.8.
    return sideHeight(upper) + beamHeight / std::cos(angle) + sideHeight(lower);
}

std::unique_ptr<Platine> EndPlateParameters::buildPlate(ISyAPI3DControllerFactory *factory, int colour, double hp,
                                                        int plateKind, bool bolts, double extraBoltLength) const
{
    // The height comes from the caller, for example from plateHeight; the last argument is passed
    // as 0.
    auto plate = std::make_unique<Platine>(factory, endPlateLibrary, endPlateGrade, colour, bp, tp, hp, plateKind, 0);
    if (bolts) {
        // The user bolt length applies only when IsLubUser was read as True; otherwise 0 is
        // passed.
        plate->setFasteners(0, boltDiameter, boltClass, isLubUser ? lubUser : 0.0, extraBoltLength);
        plate->setE1(boltE1);
        plate->setBoltGrid(fb, boltNr);
        // These are the same pitch lists that gridRefusal and rowsRefusal checked, so the built
        // grid matches what they accepted.
        plate->setPitches(rowPitches(), columnPitches());
    }
    return plate;
}
