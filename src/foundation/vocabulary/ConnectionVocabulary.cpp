/*
 * Defines the parameter key texts of end-plate, cleat, splice and column-base joints and of
 * express studies as namespace-scope QString constants, plus four QStringList code tables for wood
 * connections. Other code compares keys read from files against these texts. QString comparison is
 * case-sensitive, so every text must stay exactly as written, down to capital letters and
 * underscores. QStringLiteral puts each string's data into the binary at compile time, so building
 * the constants allocates nothing. They are built during static initialization, and that order is
 * unspecified across files, so another file's namespace-scope initializer must not read them.
 */
#include "foundation/vocabulary/ConnectionVocabulary.h"

// Bolts of end plates, cleats and splice parts ("Bolt_e2" for cleats only).
const QString cpBoltClass = QStringLiteral("Bolt_Class");
const QString cpBoltDiameter = QStringLiteral("Bolt_Diameter");
const QString cpBoltNr = QStringLiteral("Bolt_Nr");
// Bolt_e1 and Bolt_e2 differ only in the final digit, as do Bolt_p1 and Bolt_p2. The splice sets
// below reuse the same suffixes behind "F_" and "W_".
const QString cpBoltE1 = QStringLiteral("Bolt_e1");
const QString cpBoltE2 = QStringLiteral("Bolt_e2");
const QString cpBoltP1 = QStringLiteral("Bolt_p1");
const QString cpBoltP2 = QStringLiteral("Bolt_p2");

// End plate joints, beam-to-beam and beam-to-column.
const QString cpEndPlateMUniqueId = QStringLiteral("EndPlate_M_UniqueId");
// The unique id and the library table come as a pair here, as they do for Stiff_M, L, L_M,
// Splice_M, Shear_M and Shear_S below. C_M_UniqueId has no library-table partner.
const QString cpEndPlateMLibraryTable = QStringLiteral("EndPlate_M_LibraryTable");
const QString cpEndPlateBp = QStringLiteral("EndPlate_bp");
const QString cpEndPlateTp = QStringLiteral("EndPlate_tp");
const QString cpFb = QStringLiteral("Fb");
const QString cpAfb = QStringLiteral("afb");
const QString cpAwb = QStringLiteral("awb");
const QString cpAwrd = QStringLiteral("awrd");
const QString cpAwru = QStringLiteral("awru");
const QString cpBAngle = QStringLiteral("B_Angle");
const QString cpIsLubUser = QStringLiteral("IsLubUser");
const QString cpLubUser = QStringLiteral("LubUser");
const QString cpUpType = QStringLiteral("Up_Type");
const QString cpDnType = QStringLiteral("Dn_Type");
// From here most keys come in pairs that differ only in a final d or u (hpd and hpu, trd and tru).
// Swapping one partner for the other still matches a real key, so the mistake shows only in the
// values.
const QString cpHpd = QStringLiteral("hpd");
const QString cpHpu = QStringLiteral("hpu");
const QString cpHjd = QStringLiteral("hjd");
const QString cpHju = QStringLiteral("hju");
// Ljd and Lju start with a capital L, while lr1d, lr1u, lrd and lru start with a lower-case one.
// Matching is case-sensitive, so these must not be normalised.
const QString cpLjd = QStringLiteral("Ljd");
const QString cpLju = QStringLiteral("Lju");
const QString cpHr1d = QStringLiteral("hr1d");
const QString cpHr1u = QStringLiteral("hr1u");
const QString cpHrd = QStringLiteral("hrd");
const QString cpHru = QStringLiteral("hru");
const QString cpLr1d = QStringLiteral("lr1d");
const QString cpLr1u = QStringLiteral("lr1u");
const QString cpLrd = QStringLiteral("lrd");
const QString cpLru = QStringLiteral("lru");
const QString cpTrd = QStringLiteral("trd");
const QString cpTru = QStringLiteral("tru");
const QString cpStiffMUniqueId = QStringLiteral("Stiff_M_UniqueId");
const QString cpStiffMLibraryTable = QStringLiteral("Stiff_M_LibraryTable");
const QString cpStiffIn = QStringLiteral("Stiff_In");
const QString cpTsb = QStringLiteral("tsb");

// End plate joint, beam-to-column only ("afc" also for the column base).
const QString cpColumnIsContinues = QStringLiteral("ColumnIsContinues");
const QString cpAfc = QStringLiteral("afc");
const QString cpStiffUp = QStringLiteral("Stiff_Up");
const QString cpStiffDn = QStringLiteral("Stiff_Dn");
const QString cpTcrd = QStringLiteral("tcrd");
const QString cpTcru = QStringLiteral("tcru");

// Cleat joints ("IsNotch", "L_dp", "L_gs" beam-to-beam only, "IsWeb" beam-to-column only).
const QString cpLLibraryTable = QStringLiteral("L_LibraryTable");
const QString cpLUniqueId = QStringLiteral("L_UniqueId");
const QString cpLMLibraryTable = QStringLiteral("L_M_LibraryTable");
const QString cpLMUniqueId = QStringLiteral("L_M_UniqueId");
const QString cpLReversed = QStringLiteral("L_Reversed");
const QString cpLDs = QStringLiteral("L_ds");
const QString cpLJ = QStringLiteral("L_j");
const QString cpLLc = QStringLiteral("L_Lc");
const QString cpIsNotch = QStringLiteral("IsNotch");
const QString cpLDp = QStringLiteral("L_dp");
const QString cpLGs = QStringLiteral("L_gs");
const QString cpIsWeb = QStringLiteral("IsWeb");

// Beam splice (F_ flange bolts, W_ web bolts; "bp" and "tp" also for the column base).
const QString cpSpliceMUniqueId = QStringLiteral("Splice_M_UniqueId");
const QString cpSpliceMLibraryTable = QStringLiteral("Splice_M_LibraryTable");
const QString cpCategory = QStringLiteral("Category");
const QString cpIsInside = QStringLiteral("IsInside");
// One key text serves both the splice and the column base, so changing it changes how both are
// read and written.
const QString cpBp = QStringLiteral("bp");
const QString cpTp = QStringLiteral("tp");
const QString cpBpu = QStringLiteral("bpu");
const QString cpTpu = QStringLiteral("tpu");
const QString cpBp1u = QStringLiteral("bp1u");
// The flange and web sets share their suffixes, but W_Bolt_Nc has no flange partner and neither
// set has an e2 key. Code that walks both sets by suffix must handle these gaps.
const QString cpFBoltClass = QStringLiteral("F_Bolt_Class");
const QString cpFBoltDiameter = QStringLiteral("F_Bolt_Diameter");
const QString cpFBoltNr = QStringLiteral("F_Bolt_Nr");
const QString cpFBoltE1 = QStringLiteral("F_Bolt_e1");
const QString cpFBoltP1 = QStringLiteral("F_Bolt_p1");
const QString cpFBoltP2 = QStringLiteral("F_Bolt_p2");
// The sm and Friction suffixes exist only in the splice sets; the plain Bolt_ keys above have no
// counterpart.
const QString cpFBoltSm = QStringLiteral("F_Bolt_sm");
const QString cpFBoltFriction = QStringLiteral("F_Bolt_Friction");
const QString cpWBoltClass = QStringLiteral("W_Bolt_Class");
const QString cpWBoltDiameter = QStringLiteral("W_Bolt_Diameter");
const QString cpWBoltNr = QStringLiteral("W_Bolt_Nr");
const QString cpWBoltNc = QStringLiteral("W_Bolt_Nc");
const QString cpWBoltE1 = QStringLiteral("W_Bolt_e1");
const QString cpWBoltP1 = QStringLiteral("W_Bolt_p1");
const QString cpWBoltP2 = QStringLiteral("W_Bolt_p2");
const QString cpWBoltSm = QStringLiteral("W_Bolt_sm");
const QString cpWBoltFriction = QStringLiteral("W_Bolt_Friction");

// Column base, besides the end-plate material, the bolts and "bp", "tp", "afc" above.
const QString cpHp = QStringLiteral("hp");
const QString cpBpr = QStringLiteral("bpr");
const QString cpHpr = QStringLiteral("hpr");
const QString cpTpr = QStringLiteral("tpr");
const QString cpCMUniqueId = QStringLiteral("C_M_UniqueId");
const QString cpDf = QStringLiteral("df");
const QString cpEb = QStringLiteral("eb");
const QString cpEh = QStringLiteral("eh");
const QString cpAfn = QStringLiteral("afn");
const QString cpAwc = QStringLiteral("awc");
const QString cpAwn = QStringLiteral("awn");
// Bolt_p is a separate key from Bolt_p1 and Bolt_p2 above, although all three share the Bolt_
// prefix.
const QString cpBoltType = QStringLiteral("Bolt_Type");
const QString cpBoltDisp = QStringLiteral("Bolt_Disp");
const QString cpBoltP = QStringLiteral("Bolt_p");
const QString cpBoltL1 = QStringLiteral("Bolt_L1");
const QString cpBoltL2 = QStringLiteral("Bolt_L2");
const QString cpBoltBr = QStringLiteral("Bolt_br");
const QString cpBoltDr = QStringLiteral("Bolt_dr");
const QString cpBoltRa = QStringLiteral("Bolt_ra");
const QString cpBoltTr = QStringLiteral("Bolt_tr");
const QString cpReinfType = QStringLiteral("Reinf_Type");
const QString cpBr = QStringLiteral("br");
const QString cpEr = QStringLiteral("er");
const QString cpHr = QStringLiteral("hr");
const QString cpHs = QStringLiteral("hs");
const QString cpLn = QStringLiteral("Ln");
const QString cpShearType = QStringLiteral("Shear_Type");
const QString cpShearMUniqueId = QStringLiteral("Shear_M_UniqueId");
const QString cpShearMLibraryTable = QStringLiteral("Shear_M_LibraryTable");
// Shear_M and Shear_S each carry a library table and a unique id; only Shear_S adds a definition
// type.
const QString cpShearSDefinitionType = QStringLiteral("Shear_S_DefinitionType");
const QString cpShearSLibraryTable = QStringLiteral("Shear_S_LibraryTable");
const QString cpShearSUniqueId = QStringLiteral("Shear_S_UniqueId");
const QString cpLibrary = QStringLiteral("Library");

// Construction parameters of the express studies.
const QString cpNbSupports = QStringLiteral("Nb_Supports");
// p, pL and pR are three distinct keys. The upper-case E1, E2 and E3 below never match the bolt
// keys Bolt_e1 and Bolt_e2.
const QString cpP = QStringLiteral("p");
const QString cpPL = QStringLiteral("pL");
const QString cpPR = QStringLiteral("pR");
const QString cpSupportRL = QStringLiteral("Support_RL");
const QString cpSupportRI = QStringLiteral("Support_RI");
const QString cpSupportRR = QStringLiteral("Support_RR");
const QString cpEntraxe = QStringLiteral("Entraxe");
const QString cpSlope = QStringLiteral("Slope");
const QString cpRafterType = QStringLiteral("Rafter_Type");
const QString cpPurlinMontage = QStringLiteral("Purlin_Montage");
const QString cpSlopePA = QStringLiteral("SlopePA");
const QString cpSlopePB = QStringLiteral("SlopePB");
const QString cpAngleG = QStringLiteral("AngleG");
const QString cpE1 = QStringLiteral("E1");
const QString cpE2 = QStringLiteral("E2");
const QString cpE3 = QStringLiteral("E3");
const QString cpF1 = QStringLiteral("F1");
const QString cpF2 = QStringLiteral("F2");
const QString cpPositionType = QStringLiteral("Position_Type");
const QString cpLZoneType = QStringLiteral("LZone_Type");
// Same text as xmlLevelHeight in the exchange vocabulary; the two are separate objects that
// compare equal.
const QString cpH = QStringLiteral("H");
// These constants have no cp prefix and hold fixed upper-case texts. Matching is exact, so
// T_APLOMB and T_DEVERS stay as written.
const QString rafterTypeSimple = QStringLiteral("T_SIMPLERAFTER");
const QString purlinMountingPlumb = QStringLiteral("T_APLOMB");
const QString purlinMountingTilted = QStringLiteral("T_DEVERS");
const QString ridgePositionPrincipal = QStringLiteral("T_ARBA");
const QString ridgePositionHip = QStringLiteral("T_ARETIER");
const QString ridgePositionValley = QStringLiteral("T_NOUE");
const QString hipLoadZoneType = QStringLiteral("HZA2_P");

// Wood connections, each list in code order.
const QStringList woodFastenerTypes = {QStringLiteral("T_BOLTS"), QStringLiteral("T_RODS"), QStringLiteral("T_NAILS"), QStringLiteral("T_BOLTS_CRAMPS_DOUBLE"), QStringLiteral("T_BOLTS_RINGS"), QStringLiteral("T_SCREWSUP"), QStringLiteral("T_SCREWINF")};
// In each list the position is the code. In woodFastenerTypes, index 0 is T_BOLTS and index 6 is
// T_SCREWINF; in this list, index 3 is T_DANGLES. Inserting or reordering an entry shifts every
// code after it. Valid codes run from 0 to the size minus one, and the four lists hold 7, 4, 3 and
// 2 entries.
const QStringList woodFastenerLayouts = {QStringLiteral("T_DPARALLEL"), QStringLiteral("T_DCIRCLE"), QStringLiteral("T_DELLIPSE"), QStringLiteral("T_DANGLES")};
const QStringList woodFastenerPositions = {QStringLiteral("T_CENTER"), QStringLiteral("T_P1"), QStringLiteral("T_P2")};
const QStringList woodNodeKinds = {QStringLiteral("T_ENDNODE"), QStringLiteral("T_INTERMEDIATENODE")};
