/*
 * Maps each sample to a fixed id and label, the concrete study class to build, and an exchange
 * file name derived from the label.
 */
#include "eskol/SampleStudies.h"

#include "eskol/EskolBoxStudy2D_V.h"
#include "eskol/EskolBoxStudy3D.h"
#include "eskol/StudyExpress_BracingCvt.h"
#include "eskol/StudyExpress_Purlin.h"
#include "eskol/StudyExpress_Rafter.h"
#include "foundation/vocabulary/FileNames.h"
#include "foundation/vocabulary/StudyTypes.h"

const QString sampleStudiesFolder = QStringLiteral("Exemple");

namespace {

struct SampleIdentity {
    quint64 id;
    QString label;
};

// Frame3D, and any value outside the enum, falls out of the switch and gets id 5 with the 3D
// label.
SampleIdentity identityOf(SampleStudy sample)
{
    switch (sample) {
    case SampleStudy::Rafter:
        return {1, QStringLiteral("Chevron (1)")};
    case SampleStudy::Purlin:
        return {2, QStringLiteral("Panne (2)")};
    case SampleStudy::Bracing:
        return {3, QStringLiteral("CVT (3)")};
    case SampleStudy::Frame2D:
        return {4, QStringLiteral("2D (4)")};
    case SampleStudy::Frame3D:
        break;
    }
    return {5, QStringLiteral("3D (5)")};
}

} // namespace

// Built once on first call and then shared; the order of this list is the menu order.
const QVector<SampleStudy> &sampleStudies()
{
    static const QVector<SampleStudy> all{SampleStudy::Rafter, SampleStudy::Purlin, SampleStudy::Bracing,
                                          SampleStudy::Frame2D, SampleStudy::Frame3D};
    return all;
}

// The switch picks the class and the number of constructor arguments. As in identityOf, Frame3D
// and any other value fall through to the 3D study built with the layout layout3DMembers.
std::unique_ptr<EskolBoxStudy> makeSampleStudy(SampleStudy sample, EskolBoxProject *project)
{
    const SampleIdentity identity = identityOf(sample);
    switch (sample) {
    case SampleStudy::Rafter:
        return std::make_unique<StudyExpress_Rafter>(project, identity.id, identity.label, studyVersion, QString(), QString());
    case SampleStudy::Purlin:
        return std::make_unique<StudyExpress_Purlin>(project, identity.id, identity.label, studyVersion, QString(), QString());
    case SampleStudy::Bracing:
        return std::make_unique<StudyExpress_BracingCvt>(project, identity.id, identity.label, studyVersion, QString());
    case SampleStudy::Frame2D:
        return std::make_unique<EskolBoxStudy2D_V>(project, identity.id, identity.label, studyVersion, QString());
    case SampleStudy::Frame3D:
        break;
    }
    return std::make_unique<EskolBoxStudy3D>(project, identity.id, identity.label, layout3DMembers, studyVersion, QString());
}

QString sampleStudyFileName(SampleStudy sample)
{
    // The label doubles as the file's base name, so Rafter gives "Chevron (1)" followed by
    // exchangeFileExtension.
    return identityOf(sample).label + exchangeFileExtension;
}
