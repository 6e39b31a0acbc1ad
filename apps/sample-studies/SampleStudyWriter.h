#pragma once

// Builds the sample studies of the test menu on a simulated host model and writes each as the
// exchange file "<label>.eebox6", the way the study road writes a study: the study reads its
// picks and builds its model, takes the built-in material library and steel-section catalogue,
// the built-in load scheme, and keeps the label and the empty UId the test menu gives it.
//
// The picks come from the scene: the containers "<label> #1", "<label> #2"... are what the user
// picks, in that order. The settings, libraries and registry stand-in live in a private
// temporary folder, so that nothing of the user's own settings is read or written.

#include "eskol/SampleStudies.h"
#include "catalogue/SteelSectionCatalogue.h"
#include "model/Material.h"
#include "simhost/SimHost.h"

#include <QString>
#include <QTemporaryDir>
#include <QTextEdit>

class SampleStudyWriter
{
public:
    SampleStudyWriter();
    ~SampleStudyWriter();
    SampleStudyWriter(const SampleStudyWriter &) = delete;
    SampleStudyWriter &operator=(const SampleStudyWriter &) = delete;

    // Loads the scene; false with the reason when the scene or the private folder is unusable.
    bool loadScene(const QString &scenePath, QString *error);
    // Builds the sample and writes it into the folder; its path, or a null path with the reason.
    QString writeSample(SampleStudy sample, const QString &folder, QString *error);

private:
    bool reloadLibraries(QString *error);
    bool queuePicks(const QString &label, QString *error);

    QTemporaryDir m_work;
    SimHost m_host;
    QTextEdit m_statusView;
    MaterialList m_materials;
    SteelSectionList m_steelSections;
};
