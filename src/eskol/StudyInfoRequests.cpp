/*
 * Builds the bracketed command strings of the study-info requests, and the paths of the answer
 * files they name. Each request part has the form "[command:path]" with the path made absolute.
 * Requests with two parts are joined by plain concatenation.
 */
#include "eskol/StudyInfoRequests.h"

#include "foundation/services/PrivateTempFolder.h"

#include <QFileInfo>

namespace {

QString bracketed(const QString &command, const QString &file)
{
    // An empty file name passes through as it is, so btlRequest of an empty name gives
    // "[GetBTL:]".
    const QString path = file.isEmpty() ? file : QFileInfo(file).absoluteFilePath();
    return QLatin1Char('[') + command + QLatin1Char(':') + path + QLatin1Char(']');
}

} // namespace

const QString sectionAnswerFileName = QStringLiteral("WStrSection.xml");
const QString materialAnswerFileName = QStringLiteral("WStrMaterial.xml");
const QString connectionAnswerFileName = QStringLiteral("WStrConnect.xml");
const QString generalHypothesisAnswerFileName = QStringLiteral("GHSnowWindSeism.xml");

QString studyAnswerFilePath(const QString &fileName)
{
    const QString folder = privateTempFolder();
    // Without a usable folder the result is empty, rather than a root path such as
    // "/WStrSection.xml".
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + fileName;
}

QString sectionsAndMaterialsRequest(const QString &sectionFile, const QString &materialFile)
{
    return bracketed(QStringLiteral("GetSections"), sectionFile) + bracketed(QStringLiteral("GetMaterials"), materialFile);
}

QString studyPropertiesRequest(const QString &file)
{
    return bracketed(QStringLiteral("GetStudyXProperties"), file);
}

QString btlRequest(const QString &file)
{
    return bracketed(QStringLiteral("GetBTL"), file);
}
