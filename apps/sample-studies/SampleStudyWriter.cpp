/*
 * Builds each sample study on a simulated host scene and writes it as an exchange file. The
 * constructor and loadScene set process-wide state: the registry root, scripted message boxes, the
 * Configuration singleton and the session host factory. loadScene must succeed before writeSample,
 * and the destructor clears that state again. For each sample, writeSample queues the scene's
 * "<label> #n" containers as picks and lets the study build from them. It then rejects the sample
 * if picks are left over or a message box was asked, reloads the built-in libraries and writes the
 * file.
 */
#include "SampleStudyWriter.h"

#include "eskol/EskolBoxStudy.h"
#include "eskol/EskolBoxStudy3D.h"
#include "eskol/ExchangeFileWriter.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/VersionNumber.h"
#include "foundation/vocabulary/StudyTypes.h"
#include "foundation/widgets/MessageBoxSeam.h"
#include "model/MaterialLibrary.h"
#include "simhost/SimSceneLoader.h"
#include "windows/RegistryStore.h"

#include <QDir>

namespace {

// The analysis project the sample files name.
const QString kProjectName = QStringLiteral("Exemple");

QString pickContainer(const QString &label, int step)
{
    // Names the scene container of one pick: label "Beam" and step 2 give "Beam #2".
    return label + QStringLiteral(" #") + QString::number(step);
}

} // namespace

SampleStudyWriter::SampleStudyWriter()
{
    // The registry root is moved only when the private folder exists; without it, loadScene
    // refuses anyway.
    if (m_work.isValid())
        RegistryStore::setRoot(m_work.filePath(QStringLiteral("registry")));
    MessageBoxSeam::setScripted(true);
}

SampleStudyWriter::~SampleStudyWriter()
{
    // Clears the globals set by loadScene and the constructor while m_host, whose factory was
    // registered, is still alive; members are destroyed only after this body.
    EskolBoxStudy::setSessionHostFactory(nullptr);
    Configuration::release();
    MessageBoxSeam::reset();
    RegistryStore::setRoot(QString());
}

bool SampleStudyWriter::loadScene(const QString &scenePath, QString *error)
{
    // Checked first because every path set below lies inside the private folder.
    if (!m_work.isValid()) {
        *error = QStringLiteral("no temporary folder: ") + m_work.errorString();
        return false;
    }
    if (!SimSceneLoader::load(scenePath, m_host, error))
        return false;
    // Picks are queued per sample by writeSample, so a scene whose script already queues picks is
    // refused; its picks would be taken by the first sample and fail the leftover-pick check.
    if (m_host.script().pendingPicks() > 0) {
        *error = scenePath + QStringLiteral(": the picks are containers, not a script");
        return false;
    }
    m_host.project().installationDirectory = m_work.filePath(QStringLiteral("Profile")) + QLatin1Char('/');
    // Creates the settings bound to this host and a log in the private folder; the argument-less
    // instance() calls in reloadLibraries and writeSample read this one.
    Configuration *settings = Configuration::instance(m_host.factory(), m_work.filePath(QStringLiteral("Log.txt")));
    // Each pick of the scene is the whole selection of its step.
    settings->setSelectionType(EskolBoxStudy3D::Manual);
    EskolBoxStudy::setSessionHostFactory(m_host.factory());
    return true;
}

// Called once per sample, after its study is built, so each sample gets freshly read material and
// section lists.
bool SampleStudyWriter::reloadLibraries(QString *error)
{
    const Configuration *settings = Configuration::instance();
    // No library stored before: the template of the plug-in is read.
    if (!reloadMaterialLibrary(m_materials, settings->userFolder(), settings->legacyFolder(), false,
                               VersionNumber(), VersionNumber())) {
        *error = QStringLiteral("the built-in material library cannot be read");
        return false;
    }
    // Loaded into a local and moved in only when both loads succeed, so a failure leaves
    // m_steelSections as it was.
    SteelSectionList catalogue;
    if (!loadSteelSectionMap() || !loadSteelSections(catalogue)) {
        *error = QStringLiteral("the built-in steel-section catalogue cannot be read");
        return false;
    }
    m_steelSections = std::move(catalogue);
    return true;
}

bool SampleStudyWriter::queuePicks(const QString &label, QString *error)
{
    int step = 1;
    // Queues containers while the next number exists and stops at the first gap: with "#1", "#2"
    // and "#4" in the scene, only two picks are queued and "#4" is never used.
    for (; m_host.containers().contains(pickContainer(label, step)); ++step)
        m_host.script().pick(m_host.containers().value(pickContainer(label, step)));
    // step is still 1 only when "<label> #1" is missing, so no pick was queued.
    if (step == 1) {
        *error = QStringLiteral("the scene has no container \"%1\"").arg(pickContainer(label, 1));
        return false;
    }
    return true;
}

QString SampleStudyWriter::writeSample(SampleStudy sample, const QString &folder, QString *error)
{
    const std::unique_ptr<EskolBoxStudy> study = makeSampleStudy(sample, nullptr);
    // Read before the study is built, because building renames it; this label is restored below
    // and names the file.
    const QString label = study->label();
    // Prefixes the sample's label to each reason and returns the null path writeSample reports
    // failure with.
    const auto fail = [&](const QString &reason) {
        *error = label + QStringLiteral(": ") + reason;
        return QString();
    };
    QString reason;
    if (!queuePicks(label, &reason))
        return fail(reason);
    study->setLogView(&m_statusView);
    bool cancelled = false;
    // A cancelled update counts as a failure even when updateStudy returns true.
    if (!study->updateStudy(&cancelled) || cancelled)
        return fail(QStringLiteral("the study was not built from the picks of the scene"));
    // Leftover picks mean the scene has more numbered containers than the study asked for.
    if (m_host.script().pendingPicks() > 0)
        return fail(QStringLiteral("the study did not take every pick of the scene"));
    // Any question asked during the build fails the sample, quoting the first one asked.
    if (!MessageBoxSeam::asked().isEmpty())
        return fail(QStringLiteral("the study asked \"%1\"").arg(MessageBoxSeam::asked().first().text));
    if (!reloadLibraries(&reason))
        return fail(reason);
    // Must follow reloadLibraries, which fills m_materials.
    study->setMaterials(m_materials, Configuration::instance()->linkMaterialMode());
    study->setSteelSections(m_steelSections);
    study->createDefaultLoads();
    study->createLoadCases();
    // The study names itself after its elements; the sample keeps the name of the menu.
    study->setLabel(label);
    study->setUId(QString());

    // mkpath also creates missing parent folders and succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("cannot create the folder ") + folder);
    const QString path = writeExchangeFile(folder, label, kProjectName, studyVersion, {study.get()}, &reason);
    // A null path from writeExchangeFile carries its reason in reason.
    if (path.isNull())
        return fail(reason);
    return path;
}
