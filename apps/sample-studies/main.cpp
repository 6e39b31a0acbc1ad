// Writes the sample studies of the test menu into <folder>/Exemple:
//     sample-studies <scene.json> <folder>
// Each sample is built on the scene's model and written as "<label>.eebox6". Exits with 1 and a
// message naming the sample when the scene cannot be read or a sample does not build, so that
// no broken sample is shipped.

#include "SampleStudyWriter.h"

#include <QApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // The studies talk to their status view only; no screen is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Only what goes wrong is told.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        err << "usage: sample-studies <scene.json> <folder>\n";
        return 2;
    }
    const QString folder = QDir(arguments.at(2)).filePath(sampleStudiesFolder);
    SampleStudyWriter writer;
    QString error;
    if (!writer.loadScene(arguments.at(1), &error)) {
        err << "sample-studies: " << error << '\n';
        return 1;
    }
    for (const SampleStudy sample : sampleStudies()) {
        if (writer.writeSample(sample, folder, &error).isNull()) {
            err << "sample-studies: " << error << '\n';
            return 1;
        }
    }
    return 0;
}
