/*
 * Builds a steel column-base connection, fixed or pinned depending on the study type, for a single
 * picked column. updateStudy or restoreFromHost fixes the column and its joint frame at the
 * column's lower end. The result document is then read in a walk: readDimension and readCode take
 * codes at once and set lengths aside, and finishDocument reads those lengths once every code is
 * known. Once a document is accepted, buildParts turns the shared fields into gussets, a
 * foundation and a base plate, and createPartsInHost creates them in the host and moves them into
 * the joint frame. writeBodyConstructionStudy writes the same fields back in metres.
 */
#include "connections/StudyConnect_Steel_SteelBase.h"

#include "catalogue/SteelSectionCatalogue.h"
#include "connections/Ancrage.h"
#include "connections/Ancrage_A2.h"
#include "connections/Ancrage_A3.h"
#include "connections/ConnectionCodecs.h"
#include "connections/ConnectionTables.h"
#include "connections/DocumentRefusals.h"
#include "connections/Platine.h"
#include "connections/Renfort_P.h"
#include "connections/SteelElementPlacement.h"
#include "eskol/EskolBoxProject.h"
#include "foundation/host/ElementPicking.h"
#include "foundation/host/HostText.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/services/LogWriter.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/SupportNames.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "geometry/Tolerance.h"
#include "geometry/VLVector3D.h"
#include "model/HostControllers.h"
#include "model/Member.h"
#include "model/PropertyWriters.h"
#include "model/Section.h"

#include <QMessageBox>

#include <algorithm>
#include <cmath>

namespace {

// Suffix appended to the study's host key to form the project-data entry that stores the column's
// element id, read back by restoreFromHost.
const QString kBeam1Entry = QStringLiteral("_Beam1");
const QString kConcreteMaterial = QStringLiteral("Beton");
// Slope passed to the foundations of the friction and key shear types; the plate-shear foundation
// takes none.
const double kPadSlope = 0.7853981633974483;
// Profile family whose shear section name is passed to the foundation as read, without
// hostProfileName.
const int kUnformedFamily = 13;
const int kBasePlateKind = 1;
const int kGussetPosition = 1;

// Compared against the codes stored in m_shearType, m_anchorLayout and m_fastenerType by the
// document walk and by the constructor.
enum ShearType { FrictionShear = 0, KeyShear = 1, PlateShear = 2 };
enum AnchorLayout { TwoAnchors = 0, FourAnchors = 1, EightAnchors = 2 };
enum FastenerType { HookedRod = 2, RoundPlateRod = 3, RectPlateRod = 4 };

} // namespace

StudyConnect_Steel_SteelBase::StudyConnect_Steel_SteelBase(EskolBoxProject *project, int type, quint64 id,
                                                           const QString &label, const QString &version,
                                                           const QString &uId)
    : EskolBoxStudyConnect(project, type, id, label, version, uId, QString())
{
    writeLog(QStringLiteral("new (StudyConnect_Steel_SteelBase)"), this);
    // Only the fixed base keeps the layout it was initialised with; a pinned base starts with two
    // anchors.
    if (type != fixedBaseType)
        m_anchorLayout = TwoAnchors;
}

StudyConnect_Steel_SteelBase::~StudyConnect_Steel_SteelBase()
{
    writeLog(QStringLiteral("delete (StudyConnect_Steel_SteelBase)"), this);
}

QString StudyConnect_Steel_SteelBase::supportName() const
{
    return m_type == fixedBaseType ? supportFixed : supportPinned;
}

QString StudyConnect_Steel_SteelBase::labelSuffix() const
{
    return m_type == fixedBaseType ? QStringLiteral(" enca") : QStringLiteral(" arti");
}

// ---- Selection --------------------------------------------------------------------------------

bool StudyConnect_Steel_SteelBase::updateStudy(bool *cancelled)
{
    // Cleared first so a caller never sees a stale true when the method returns early for a
    // missing factory.
    if (cancelled)
        *cancelled = false;
    const HostControllers &host = hostControllers();
    if (!host.factory)
        return false;
    const QString prompt = m_connectFlag ? m_translate->copyAssemblySelectColumn : m_translate->selectColumn;
    bool userCancelled = false;
    // Exactly one element is requested; the prompt differs when the study is copying an assembly.
    ISyAPI3DElementIDList *picked =
        promptSelectElements(host.factory, prompt, m_logView, &userCancelled, 1, 1, true, nullptr);
    if (cancelled)
        *cancelled = userCancelled;
    // A cancel, a null list or a count other than one ends the study without any message.
    if (userCancelled || !picked || picked->count() != 1)
        return false;
    const SyElementId column = picked->at(0);
    // The column is both joint members, so member 1 and member 2 share its element and profile.
    setJointMembers(column, column, labelSuffix());

    const bool piecesBuilt = createPieces(picked);
    if (m_project)
        setSteelSections(m_project->steelSections());
    const bool ihProfiles = allSectionsAreIHProfiles();
    m_member1.profileName = hostText(host.attributes->getProfileName(column));
    // The catalogue profile comes from the first built member's library section, only when the
    // pieces were built; otherwise both members keep their previous catalogue profile.
    const Section *section = piecesBuilt && !m_members.isEmpty() ? m_members.first()->findSection() : nullptr;
    if (section && section->libraryProfile()) {
        m_member1.catalogueProfile = section->libraryProfile()->uniqueId();
        m_member2.catalogueProfile = m_member1.catalogueProfile;
    }
    HostXYZ axis;
    host.geometry->getXAxis(column, &axis);
    // Vertical means the column's local X axis lies along global Z, in either direction.
    const bool vertical = VLVector3D(axis).isParallel(VLVector3D(0.0, 0.0, 1.0));

    // The stored document and the joint frame are set even when the checks below fail, so the
    // study's state reflects the picked column either way.
    m_storedDocumentLoaded = reloadStoredDocument();
    jointFrame(column);

    // The profile check takes precedence: a non-I/H column that is also not vertical reports only
    // the profile message.
    const QString problem = !ihProfiles ? m_translate->steelProfileNotRecognised
                          : !vertical   ? m_translate->columnNotVertical
                                        : QString();
    if (problem.isEmpty())
        return true;
    askMessageBox(QMessageBox::Critical, m_translate->incorrectPartSelection, problem, QMessageBox::Ok,
                  QMessageBox::Ok);
    return false;
}

bool StudyConnect_Steel_SteelBase::restoreFromHost()
{
    const HostControllers &host = hostControllers();
    if (!host.utility || !host.attributes)
        return false;
    // The project data holds the column's element id as decimal text under the study's host key
    // plus kBeam1Entry.
    const QString stored = hostText(host.utility->getProjectData(hostChars(m_hostKey + kBeam1Entry)));
    const SyElementId column = SyElementId(stored.toLongLong());
    m_member1.elementId = column;
    m_member1.profileName = hostText(host.attributes->getProfileName(column));
    const EskolSteelSection *entry =
        m_project ? findSteelSection(m_project->steelSections(), m_member1.profileName) : nullptr;
    // Falls back to the host profile name when the steel-section catalogue has no matching entry.
    m_member1.catalogueProfile = entry ? entry->uniqueId() : m_member1.profileName;
    setJointMembers(column, column, labelSuffix());
    jointFrame(column);
    return true;
}

HostXYZ StudyConnect_Steel_SteelBase::jointFrame(SyElementId column)
{
    ISyAPI3DGeometryController *geometry = hostControllers().geometry;
    HostXYZ start;
    HostXYZ end;
    HostXYZ y;
    HostXYZ z;
    geometry->getStartPoint(column, &start);
    geometry->getEndPoint(column, &end);
    geometry->getYAxis(column, &y);
    geometry->getZAxis(column, &z);
    // The foot is whichever end is lower, so a column drawn top-down still gets its origin at the
    // bottom.
    const double lower = std::min(start.z, end.z);
    // Example: start z 3000, end z 0 gives lower 0, so startIsFoot is false and the member's Y
    // axis is kept as is.
    const bool startIsFoot = isWithinTolerance(lower, start.z, 1e-5);
    m_jointAxisX = z;
    // Y is negated when the column was drawn from its foot upward, so both drawing directions give
    // the same plan orientation with X along the member's Z axis.
    m_jointAxisY = startIsFoot ? HostXYZ{-y.x, -y.y, -y.z} : y;
    // Takes x and y from the start point; for a vertical column both ends share them.
    m_jointOrigin = {start.x, start.y, lower};
    return m_jointOrigin;
}

// ---- The connection document ------------------------------------------------------------------

QString StudyConnect_Steel_SteelBase::applyConnectionDocument(XmlDocument &document, bool redo)
{
    // buildParts must run before createPartsInHost, which does nothing while no base plate exists.
    return applyCheckedDocument(document, redo, [this] {
        buildParts();
        createPartsInHost();
    });
}

bool StudyConnect_Steel_SteelBase::parseConnectionDocument(XmlDocument &document, bool checkSection)
{
    // Seeds the read section with the current profile, so a document whose section table carries
    // no Name still matches in documentFitsMembers.
    m_sectionRead = m_member1.catalogueProfile;
    return readResultDocument(document, checkSection);
}

void StudyConnect_Steel_SteelBase::startDimensions()
{
    // Emptied before each walk so that Bolt_p, Bolt_p1 and deferred lengths from an earlier parse
    // do not accumulate.
    m_pList.clear();
    m_p1List.clear();
    m_lengthTexts.clear();
}

bool StudyConnect_Steel_SteelBase::readDimension(const QString &name, const QString &text)
{
    // Bolt_p and Bolt_p1 may appear several times; each occurrence is appended, and only the first
    // is used by firstP and firstP1.
    if (name == QLatin1String("Bolt_p"))
        m_pList.append(m_documentValues.length(name, text, LengthKind::Distance, 0.0));
    else if (name == QLatin1String("Bolt_p1"))
        m_p1List.append(m_documentValues.length(name, text, LengthKind::Distance, 0.0));
    else if (findBaseLength(name))
        m_lengthTexts.append({name, text});
    else
        return readCode(name, text);
    return true;
}

bool StudyConnect_Steel_SteelBase::readCode(const QString &name, const QString &text)
{
    // Each recognised name overwrites its field with the code its converter gives; an unrecognised
    // name returns false to the walk.
    if (name == QLatin1String("EndPlate_M_LibraryTable"))
        m_plateStandard = steelStandardCode(text);
    else if (name == QLatin1String("EndPlate_M_UniqueId"))
        m_plateGrade = steelGradeCode(text);
    else if (name == QLatin1String("Reinf_Type"))
        m_reinforcement = reinforcementTypeCode(text);
    else if (name == QLatin1String("Shear_Type"))
        m_shearType = shearTypeCode(text);
    else if (name == QLatin1String("Shear_S_DefinitionType"))
        m_shearDefinition = text;
    else if (name == QLatin1String("Shear_S_LibraryTable"))
        m_shearFamily = profileFamilyCode(text);
    else if (name == QLatin1String("Shear_M_LibraryTable"))
        m_shearStandard = steelStandardCode(text);
    else if (name == QLatin1String("Shear_M_UniqueId"))
        m_shearGrade = steelGradeCode(text);
    else if (name == QLatin1String("Shear_S_UniqueId"))
        m_shearSection = text;
    else if (name == QLatin1String("Bolt_Disp"))
        m_anchorLayout = boltDispositionCode(text);
    else if (name == QLatin1String("Bolt_Type"))
        m_fastenerType = boltTypeCode(text);
    else if (name == QLatin1String("Bolt_Diameter"))
        m_diameter = boltDiameter(text);
    else if (name == QLatin1String("Bolt_Class"))
        m_boltClass = boltClassCode(text);
    else if (name == QLatin1String("C_M_UniqueId"))
        m_concreteClass = concreteClassCode(text);
    else
        return false;
    return true;
}

const DocumentField<StudyConnect_Steel_SteelBase> *StudyConnect_Steel_SteelBase::findBaseLength(const QString &name)
{
    using Study = StudyConnect_Steel_SteelBase;
    using Field = DocumentField<Study>;
    // Whether the design has the part a size belongs to.
    const Field::UsedBy groutPad = [](const Study &base) { return base.hasGroutPad(); };
    const Field::UsedBy gussets = [](const Study &base) { return base.hasGussets(); };
    const Field::UsedBy hookedRods = [](const Study &base) { return base.hasHookedRods(); };
    const Field::UsedBy roundWashers = [](const Study &base) { return base.hasRoundWashers(); };
    const Field::UsedBy shearKeyLength = [](const Study &base) { return base.hasShearKeyLength(); };
    const Field::UsedBy shearPlate = [](const Study &base) { return base.hasShearPlate(); };
    const Field::UsedBy squareWashers = [](const Study &base) { return base.hasSquareWashers(); };
    const Field::UsedBy washerPlates = [](const Study &base) { return base.hasWasherPlates(); };
    // Built once on the first call; each entry ties a document name to its field and, optionally,
    // to a predicate saying whether the design has that part.
    static const Field lengths[] = {
        Field::length("afc", LengthKind::Distance, [](Study &base) { return &base.m_afc; }),
        Field::length("awc", LengthKind::Distance, [](Study &base) { return &base.m_awc; }),
        Field::length("bp", LengthKind::Size, [](Study &base) { return &base.m_bp; }),
        Field::length("hp", LengthKind::Size, [](Study &base) { return &base.m_hp; }),
        Field::length("tp", LengthKind::Size, [](Study &base) { return &base.m_tp; }),
        Field::length("br", LengthKind::Size, [](Study &base) { return &base.m_br; }, gussets),
        Field::length("hr", LengthKind::Size, [](Study &base) { return &base.m_hr; }, gussets),
        Field::length("er", LengthKind::Size, [](Study &base) { return &base.m_er; }, gussets),
        Field::length("hs", LengthKind::Size, [](Study &base) { return &base.m_hs; }, groutPad),
        Field::length("Ln", LengthKind::Size, [](Study &base) { return &base.m_Ln; }, shearKeyLength),
        Field::length("afn", LengthKind::Distance, [](Study &base) { return &base.m_afn; }),
        Field::length("awn", LengthKind::Distance, [](Study &base) { return &base.m_awn; }),
        Field::length("bpr", LengthKind::Size, [](Study &base) { return &base.m_bpr; }, shearPlate),
        Field::length("hpr", LengthKind::Size, [](Study &base) { return &base.m_hpr; }, shearPlate),
        Field::length("tpr", LengthKind::Size, [](Study &base) { return &base.m_tpr; }, shearPlate),
        Field::length("Bolt_e1", LengthKind::Distance, [](Study &base) { return &base.m_e1; }),
        Field::length("Bolt_L1", LengthKind::Size, [](Study &base) { return &base.m_L1; }),
        Field::length("Bolt_L2", LengthKind::Size, [](Study &base) { return &base.m_L2; }, hookedRods),
        Field::length("Bolt_ra", LengthKind::Size, [](Study &base) { return &base.m_ra; }, hookedRods),
        Field::length("Bolt_dr", LengthKind::Size, [](Study &base) { return &base.m_dr; }, roundWashers),
        Field::length("Bolt_tr", LengthKind::Size, [](Study &base) { return &base.m_tr; }, washerPlates),
        Field::length("Bolt_br", LengthKind::Size, [](Study &base) { return &base.m_brr; }, squareWashers),
        Field::length("eb", LengthKind::Distance, [](Study &base) { return &base.m_eb; }),
        Field::length("eh", LengthKind::Distance, [](Study &base) { return &base.m_eh; }),
        Field::length("df", LengthKind::Size, [](Study &base) { return &base.m_df; }),
    };
    return findDocumentField(lengths, name);
}

bool StudyConnect_Steel_SteelBase::hasGussets() const { return m_reinforcement == 1; }

// Friction and key shear both have a grout pad; only the plate shear has none.
bool StudyConnect_Steel_SteelBase::hasGroutPad() const { return m_shearType != PlateShear; }

// Ln applies to key and plate shear alike, since both foundations receive it.
bool StudyConnect_Steel_SteelBase::hasShearKeyLength() const { return m_shearType != FrictionShear; }

bool StudyConnect_Steel_SteelBase::hasShearPlate() const { return m_shearType == PlateShear; }

bool StudyConnect_Steel_SteelBase::hasHookedRods() const { return m_fastenerType == HookedRod; }

bool StudyConnect_Steel_SteelBase::hasRoundWashers() const { return m_fastenerType == RoundPlateRod; }

// Washer plate thickness Bolt_tr is shared by round and rectangular plate rods.
bool StudyConnect_Steel_SteelBase::hasWasherPlates() const
{
    return m_fastenerType == RoundPlateRod || m_fastenerType == RectPlateRod;
}

bool StudyConnect_Steel_SteelBase::hasSquareWashers() const { return m_fastenerType == RectPlateRod; }

// The lengths are read once the walk has given the codes, in the order of the document: a size
// counts only for a part the design has. A size of a part the design lacks is kept, unused, as
// any number within the bound.
void StudyConnect_Steel_SteelBase::readLengths()
{
    // Dereferencing is safe by construction, because readDimension stores only names that
    // findBaseLength found.
    for (const auto &[name, text] : qAsConst(m_lengthTexts))
        m_documentValues.read(*findBaseLength(name), *this, text);
}

void StudyConnect_Steel_SteelBase::readMaterialTable(const QString &, const QString &family, const QString &name)
{
    // A null family or name leaves the member's existing code untouched rather than resetting it.
    if (!family.isNull())
        m_member1.steelStandard = steelStandardCode(family);
    if (!name.isNull())
        m_member1.steelGrade = steelGradeCode(name);
}

void StudyConnect_Steel_SteelBase::readSectionTable(const QString &, const QString &family, const QString &name)
{
    if (!family.isNull())
        m_member1.profileFamily = profileFamilyCode(family);
    // The name is only held here; the member's profile changes when acceptDocument runs.
    if (!name.isNull())
        m_sectionRead = name;
}

void StudyConnect_Steel_SteelBase::finishDocument()
{
    // Lengths come first because their predicates depend on Reinf_Type, Shear_Type and Bolt_Type,
    // which may appear after them in the document.
    readLengths();
    // Guarantees the base plate receives at least one pitch through setPitches, even when the
    // document gives none.
    if (m_pList.isEmpty())
        m_pList.append(defaultP);
    // Without a value the inner anchors of layout "C2" and the writer take the default offset.
    if (m_p1List.isEmpty())
        m_p1List.append(defaultP1);
}

bool StudyConnect_Steel_SteelBase::documentFitsMembers() const
{
    // The document fits only when its section name equals the column's catalogue profile, either
    // as seeded in parseConnectionDocument or as read from a section table.
    return m_sectionRead == m_member1.catalogueProfile;
}

// The rods stand on the plate (centred on it), no two on one point: the two lines Bolt_p apart
// across its width; the rows of "C1" and "C2" Bolt_e1 from either end of its height, the inner
// rows of "C2" Bolt_p1 further in.
QString StudyConnect_Steel_SteelBase::documentRefusal() const
{
    const double across = firstP();
    QString refusal = pitchRefusal(QStringLiteral("Bolt_p"), across);
    if (refusal.isEmpty())
        refusal = spanRefusal(QStringLiteral("Bolt_p"), across, m_bp);
    // The first refusal found is returned and later checks are skipped; two anchors check only the
    // spacing across the width.
    if (m_anchorLayout == TwoAnchors || !refusal.isEmpty())
        return refusal;
    // A row at that distance from either end, and the distance between the two rows it makes.
    const auto rowPair = [this](const QString &name, const QString &between, double fromEnd) {
        const QString offPlate = spanRefusal(name, fromEnd, m_hp);
        return offPlate.isEmpty() ? pitchRefusal(between, std::abs(m_hp - 2.0 * fromEnd)) : offPlate;
    };
    // Example: hp 400 and Bolt_e1 50 put the outer rows 50 from each end and 300 apart.
    refusal = rowPair(QStringLiteral("Bolt_e1"), QStringLiteral("hp - 2 x Bolt_e1"), m_e1);
    if (m_anchorLayout != EightAnchors || !refusal.isEmpty())
        return refusal;
    // Eight anchors add inner rows at Bolt_e1 plus Bolt_p1 from each end. Example: hp 400, e1 50,
    // p1 80 gives inner rows 130 from each end, 140 apart, and 220 between an inner row and the
    // far outer row.
    const double inner = firstP1();
    refusal = pitchRefusal(QStringLiteral("Bolt_p1"), inner);
    if (refusal.isEmpty())
        refusal = rowPair(QStringLiteral("Bolt_e1 + Bolt_p1"), QStringLiteral("hp - 2 x (Bolt_e1 + Bolt_p1)"),
                          m_e1 + inner);
    // An inner row against the outer row of the other end.
    if (refusal.isEmpty())
        refusal = pitchRefusal(QStringLiteral("hp - 2 x Bolt_e1 - Bolt_p1"), std::abs(m_hp - 2.0 * m_e1 - inner));
    return refusal;
}

// Adopts the section name read from the document as the column's catalogue profile; called only
// after the document has passed the checks.
void StudyConnect_Steel_SteelBase::acceptDocument() { m_member1.catalogueProfile = m_sectionRead; }

// Returns the default when the list is empty, so callers need no emptiness check.
double StudyConnect_Steel_SteelBase::firstP() const { return m_pList.value(0, defaultP); }

double StudyConnect_Steel_SteelBase::firstP1() const { return m_p1List.value(0, defaultP1); }

// ---- The exchange file -------------------------------------------------------------------------

bool StudyConnect_Steel_SteelBase::writeBodyConstructionStudy(XmlDocument &document, XmlElement &parent)
{
    // The Construction element is appended even when nothing else is written.
    XmlElement c = document.createElement(QStringLiteral("Construction"));
    parent.appendChild(c);
    // Without a reloaded stored document the element stays empty and the caller gets false.
    if (!m_storedDocumentLoaded)
        return false;
    const auto text = [&](const char *name, const QString &value) {
        writeStringProp(document, c, QLatin1String(name), value);
    };
    const auto length = [&](const char *name, double millimetres) {
        // Fields are held in millimetres and written in metres; for example 400 mm is written as
        // 0.4.
        writeDoubleProp(document, c, QLatin1String(name), millimetres * 0.001);
    };
    text("EndPlate_M_LibraryTable", steelStandardText(m_plateStandard));
    text("EndPlate_M_UniqueId", steelGradeText(m_plateGrade));
    length("afc", m_afc);
    length("awc", m_awc);
    text("Reinf_Type", reinforcementTypeText(m_reinforcement));
    length("bp", m_bp);
    length("hp", m_hp);
    length("tp", m_tp);
    // Each conditional block writes exactly the sizes that the matching predicate in
    // findBaseLength counts as used, so a written document reads back the same parts.
    if (m_reinforcement == 1) {
        length("br", m_br);
        length("hr", m_hr);
        length("er", m_er);
    }
    text("Shear_Type", shearTypeText(m_shearType));
    // Written for friction and key shear, the cases where hasGroutPad is true.
    if (m_shearType == FrictionShear || m_shearType == KeyShear)
        length("hs", m_hs);
    if (m_shearType == KeyShear)
        length("Ln", m_Ln);
    // Friction shear has no shear section, so its profile, material and welds are omitted.
    if (m_shearType != FrictionShear) {
        text("Shear_S_DefinitionType", m_shearDefinition);
        text("Shear_S_LibraryTable", profileFamilyText(m_shearFamily));
        text("Shear_S_UniqueId", m_shearSection);
        text("Shear_M_LibraryTable", steelStandardText(m_shearStandard));
        text("Shear_M_UniqueId", steelGradeText(m_shearGrade));
        length("afn", m_afn);
        length("awn", m_awn);
    }
    text("Bolt_Disp", boltDispositionText(m_anchorLayout));
    length("Bolt_p", firstP());
    // Bolt_e1 is omitted for two anchors, where documentRefusal does not check it either.
    if (m_anchorLayout == FourAnchors || m_anchorLayout == EightAnchors)
        length("Bolt_e1", m_e1);
    if (m_anchorLayout == EightAnchors)
        length("Bolt_p1", firstP1());
    text("Bolt_Type", boltTypeText(m_fastenerType));
    text("Bolt_Diameter", boltDiameterText(m_diameter));
    text("Bolt_Class", boltClassText(m_boltClass));
    length("Bolt_L1", m_L1);
    // Any other fastener code writes only Bolt_L1.
    if (m_fastenerType == HookedRod) {
        length("Bolt_L2", m_L2);
        length("Bolt_ra", m_ra);
    } else if (m_fastenerType == RoundPlateRod) {
        length("Bolt_dr", m_dr);
        length("Bolt_tr", m_tr);
    } else if (m_fastenerType == RectPlateRod) {
        length("Bolt_br", m_brr);
        length("Bolt_tr", m_tr);
    }
    text("C_M_UniqueId", concreteClassText(m_concreteClass));
    length("eb", m_eb);
    length("eh", m_eh);
    length("df", m_df);
    return true;
}

// ---- The parts -----------------------------------------------------------------------------------

void StudyConnect_Steel_SteelBase::buildParts()
{
    const HostControllers &host = hostControllers();
    const SyElementId column = m_member1.elementId;
    // The column's material is looked up by its name, to be used for the foundation.
    const SyMaterialId columnMaterial = host.materials->getMaterialId(
        hostChars(hostText(host.attributes->getMaterialName(column))));
    const int colour = host.visualization->getColor(column);
    const SyMaterialId concrete = host.materials->getMaterialId(hostChars(kConcreteMaterial));

    // Each part is reset first so a rebuild with a different design drops parts the new design
    // lacks.
    m_gussets.reset();
    if (m_reinforcement == 1)
        m_gussets = std::make_unique<Renfort_P>(host.factory, m_plateGrade, colour, kGussetPosition,
                                                m_member1.height, m_hr, m_br, m_er);

    m_foundation.reset();
    // Overwrites m_shearSection with the host profile name, so later writes of Shear_S_UniqueId
    // carry the converted name.
    if (m_shearFamily != kUnformedFamily && !m_shearSection.isEmpty())
        m_shearSection = hostProfileName(m_shearFamily, m_shearSection);
    // A key or plate shear picks its own foundation type; every other code falls to the friction
    // foundation.
    switch (m_shearType) {
    case KeyShear:
        m_foundation = std::make_unique<Ancrage_A2>(host.factory, columnMaterial, concrete, colour, KeyShear,
                                                    kPadSlope, m_hs, m_Ln, m_shearSection);
        break;
    case PlateShear:
        m_foundation = std::make_unique<Ancrage_A3>(host.factory, columnMaterial, concrete, colour, PlateShear,
                                                    m_hpr, m_bpr, m_tpr, m_Ln, m_shearSection);
        break;
    default:
        m_foundation = std::make_unique<Ancrage>(host.factory, columnMaterial, concrete, colour, FrictionShear,
                                                 kPadSlope, m_hs);
        break;
    }
    // Sizes and material are set after the switch because all three foundation types take them the
    // same way.
    m_foundation->setDimensions(m_eh, m_eb, m_df);
    m_foundation->setMaterial(m_shearGrade);

    // The base plate is created for every design; its anchor layout decides which pitches and
    // Bolt_e1 it uses.
    m_basePlate = std::make_unique<Platine>(host.factory, m_plateStandard, m_plateGrade, colour, m_bp, m_tp, m_hp,
                                            kBasePlateKind, m_anchorLayout);
    m_basePlate->setFasteners(m_fastenerType, m_diameter, m_boltClass, 0.0, m_L1);
    m_basePlate->setAnchorDimensions(m_L2, m_ra, m_dr, m_tr, m_brr);
    m_basePlate->setE1(m_e1);
    m_basePlate->setPitches(m_pList, m_p1List);
}

void StudyConnect_Steel_SteelBase::createPartsInHost()
{
    const HostControllers &host = hostControllers();
    // Without a base plate from buildParts there is nothing to place, and the existing host parts
    // are left as they are.
    if (!m_basePlate)
        return;
    // Removes the parts of any earlier placement before the new ones are created.
    deleteHostParts(false);
    ISyAPI3DElementIDList *parts = host.factory->createElementIdList();
    host.utility->beginModelChange();
    // Gussets and foundation are created relative to the base plate, and parts the host refused
    // are recorded.
    if (m_gussets) {
        parts->appendList(m_gussets->createInHost(*m_basePlate));
        noteRefusedParts(m_gussets->refusedParts());
    }
    if (m_foundation) {
        parts->appendList(m_foundation->createInHost(*m_basePlate));
        noteRefusedParts(m_foundation->refusedParts());
    }
    parts->appendList(m_basePlate->createInHost());
    // Only the plate element is kept under the support name and given it as its host name.
    keepPart(m_basePlate->plateElementId(), supportName());
    host.elements->finishConnectionParts(parts);
    host.attributes->setName(host.factory->toElementIdList(m_basePlate->plateElementId()), hostChars(supportName()));
    host.attributes->setGroup(parts, hostChars(m_translate->steelConnectionsGroup));
    host.attributes->setSubgroup(parts, hostChars(m_translate->steelBaseSubgroup));
    // The keys go on before the failed placements are replaced, which carry them over to the
    // new elements (the list still names the replaced ones afterwards).
    if (const Configuration *settings = configuration())
        host.attributes->setUserAttribute(parts, settings->connectAttribute(), hostChars(m_hostKey));
    tagHostElements(parts);
    host.utility->endModelChange();

    // Parts are created around the world origin with world axes; this frame is mapped onto the
    // joint origin and axes computed by jointFrame.
    const HostXYZ origin{0.0, 0.0, 0.0};
    const HostXYZ x{1.0, 0.0, 0.0};
    const HostXYZ y{0.0, 1.0, 0.0};
    // The transform runs after the model change closes and before failed placements are replaced,
    // so replacements are made on the moved elements.
    host.elements->transformElements(parts, &origin, &x, &y, &m_jointOrigin, &m_jointAxisX, &m_jointAxisY);
    replaceFailedPlacements(host.factory, parts, hostKeyAttributes());
    // Cleared on every placement.
    m_membersRetrimmed = false;
    host.visualization->refresh();
}
