#pragma once

// The sample studies of the test menu: five small studies, one of each kind the menu offers,
// shipped as exchange files in the plug-in folder "Exemple" and sent to the analysis program
// from there.

#include <QString>
#include <QVector>

#include <memory>

class EskolBoxProject;
class EskolBoxStudy;

enum class SampleStudy { Rafter, Purlin, Bracing, Frame2D, Frame3D };

// The plug-in folder's sub-folder of the sample files, "Exemple".
extern const QString sampleStudiesFolder;

// Every sample, in the order of the menu.
const QVector<SampleStudy> &sampleStudies();

// A new study of the sample's class with its id and label ("Chevron (1)" ...), version "6.0",
// no UId, the 3D frame with the layout "3DMembers". The project may be null.
std::unique_ptr<EskolBoxStudy> makeSampleStudy(SampleStudy sample, EskolBoxProject *project);

// The sample's exchange file name: its label and ".eebox6".
QString sampleStudyFileName(SampleStudy sample);
