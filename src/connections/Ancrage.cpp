/*
 * Builds the foundation under a column base in the base plate's frame: a grout pad cut to a slope
 * on its four sides, then the concrete block below it, coloured and given the concrete material
 * together. Derived classes reuse createConcreteBlock, createShearKey, paint and name for their
 * own parts. Each build clears m_refused first, and every part is passed through it, so
 * refusedParts describes the latest build only.
 */
#include "connections/Ancrage.h"

#include "connections/Platine.h"
#include "connections/SteelPartMaterial.h"
#include "foundation/host/HostText.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"

#include <QMessageBox>

#include <cmath>

namespace {

const double defaultPadSlope = 0.7853981633974483; // 45 degrees
const int concreteColour = 4;
const HostXYZ alongX{1.0, 0.0, 0.0};
const HostXYZ upZ{0.0, 0.0, 1.0};

} // namespace

Ancrage::Ancrage(ISyAPI3DControllerFactory *factory, SyMaterialId columnMaterialId, SyMaterialId concreteMaterialId,
                 int colour, int shearType, double padSlope, double hs)
    : m_factory(factory), m_columnMaterialId(columnMaterialId), m_concreteMaterialId(concreteMaterialId),
      m_colour(colour), m_shearType(shearType), m_padSlope(padSlope), m_hs(hs)
{
}

Ancrage::~Ancrage() = default;

void Ancrage::setDimensions(double eh, double eb, double df)
{
    m_eh = eh;
    m_eb = eb;
    m_df = df;
}

void Ancrage::setMaterial(const int &gradeCode)
{
    m_gradeMaterialId = steelPartMaterial(m_factory->getMaterialController(), gradeCode);
}

bool Ancrage::writeXml(XmlDocument &, XmlElement &) const { return true; }

ISyAPI3DElementIDList *Ancrage::createInHost(const Platine &basePlate)
{
    ISyAPI3DElementController *elements = m_factory->getElementController();
    ISyAPI3DElementIDList *result = m_factory->createElementIdList();
    m_refused.clear();
    // The zero slope is replaced in the member itself, so padSlope() reports 45 degrees in radians
    // after the first build.
    if (m_padSlope == 0.0)
        m_padSlope = defaultPadSlope;
    const double theta = m_padSlope;
    // b is the horizontal run of the slope over the pad height: at 45 degrees with hs 50, b is 50,
    // and the pad's foot is 50 wider than the plate on every side.
    const double b = m_hs / std::tan(theta);
    const double hp = basePlate.height();
    const double bp = basePlate.width();
    const double tp = basePlate.thickness();

    // The pad stands on z = 0 while its four sides are cut to the slope.
    const SyElementId pad = elements->createRectangularPanel(bp + 2.0 * b, m_hs, hp + 2.0 * b,
                                                             {-hp / 2.0 - b, 0.0, m_hs / 2.0}, alongX, upZ);
    if (pad != 0) {
        ISyAPI3DElementIDList *padList = m_factory->toElementIdList(pad);
        const double c = std::cos(theta);
        const double s = std::sin(theta);
        // At 45 degrees c equals s and this plane is x + z = hp/2 + b: it meets the pad's lower
        // edge at z = 0 and reaches x = hp/2, the plate's edge, at the top z = hs. The other three
        // planes do the same for -x, +y and -y.
        elements->cutByPlane(padList, {c, 0.0, s}, s * (hp / 2.0 + b));
        elements->cutByPlane(padList, {-c, 0.0, s}, s * (hp / 2.0 + b));
        elements->cutByPlane(padList, {0.0, c, s}, s * (bp / 2.0 + b));
        elements->cutByPlane(padList, {0.0, -c, s}, s * (bp / 2.0 + b));
        // The pad is cut while it stands on z = 0, then lowered by tp + hs so that its top meets
        // the plate's lower face at -tp.
        elements->moveElements(padList, {0.0, 0.0, -tp - m_hs});
    }
    m_refused.keep(pad, CTranslate::instance()->reinforcementPart, result);
    // The block's top is the pad's foot at -tp - hs.
    const SyElementId block = createConcreteBlock(basePlate, -tp - m_hs);
    m_refused.keep(block, CTranslate::instance()->concreteSupportPart, result);
    // Colour and material are set on the list, so they reach the pad and the block alike. Naming
    // is done per element, and name skips an id of 0.
    m_factory->getVisualizationController()->setColor(result, concreteColour);
    m_factory->getAttributeController()->setMaterial(result, m_concreteMaterialId);
    name(pad, CTranslate::instance()->reinforcementPart);
    name(block, CTranslate::instance()->concreteSupportPart);
    return result;
}

// Centred on the plate: hp 400 and eb 200 give a length of 800 starting at x = -400, and the block
// reaches from ztop down to ztop - df.
SyElementId Ancrage::createConcreteBlock(const Platine &basePlate, double ztop) const
{
    const double hp = basePlate.height();
    return m_factory->getElementController()->createRectangularPanel(
        basePlate.width() + 2.0 * m_eh, m_df, hp + 2.0 * m_eb, {-hp / 2.0 - m_eb, 0.0, ztop - m_df / 2.0}, alongX,
        upZ);
}

SyElementId Ancrage::createShearKey(const QString &sectionName, double Ln, double z)
{
    ISyAPI3DElementController *elements = m_factory->getElementController();
    // The key runs Ln straight down from (0, 0, z), under the plate's centre.
    const SyElementId key = elements->createSectionElement(hostChars(sectionName), Ln, {0.0, 0.0, z},
                                                           {0.0, 0.0, -1.0}, {-1.0, 0.0, 0.0});
    int code = 0;
    elements->getLastStatus(&code);
    // Status -1 with an id means the host finished the element. An id of 0 means the host lacks
    // the section, which brings a warning but no refused entry.
    if (code == -1 && key != 0)
        return key;
    const CTranslate *texts = CTranslate::instance();
    if (key != 0) {
        // The host knows the section but could not finish the key: the key would stay under
        // the local origin, outside the connection.
        elements->deleteElements(m_factory->toElementIdList(key));
        m_refused.note(texts->reinforcementPart);
        return 0;
    }
    askMessageBox(QMessageBox::Warning, texts->creatingConnectionTitle, texts->profileMissingInSylvor.arg(sectionName),
                  QMessageBox::Ok, QMessageBox::Ok);
    return 0;
}

void Ancrage::paint(SyElementId id, int colour, SyMaterialId material) const
{
    ISyAPI3DElementIDList *one = m_factory->toElementIdList(id);
    m_factory->getVisualizationController()->setColor(one, colour);
    m_factory->getAttributeController()->setMaterial(one, material);
}

void Ancrage::name(SyElementId id, const QString &text) const
{
    if (id != 0)
        m_factory->getAttributeController()->setName(m_factory->toElementIdList(id), hostChars(text));
}

