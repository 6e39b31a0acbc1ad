#pragma once

// The requests of GetStudyInfo and the files the analysis program writes for them. Answer files
// live in the program's private temporary folder, and every path in a request is absolute.

#include <QString>

// The answer file of that name in the private temporary folder; empty when the folder is unusable.
QString studyAnswerFilePath(const QString &fileName);

// "[GetSections:<section file>][GetMaterials:<material file>]"
QString sectionsAndMaterialsRequest(const QString &sectionFile, const QString &materialFile);
// "[GetStudyXProperties:<file>]"
QString studyPropertiesRequest(const QString &file);
// "[GetBTL:<file>]"
QString btlRequest(const QString &file);

// The answer files' names.
extern const QString sectionAnswerFileName;           // "WStrSection.xml"
extern const QString materialAnswerFileName;          // "WStrMaterial.xml"
extern const QString connectionAnswerFileName;        // "WStrConnect.xml"
extern const QString generalHypothesisAnswerFileName; // "GHSnowWindSeism.xml"
