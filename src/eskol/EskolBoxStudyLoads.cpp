// The study's loads: load-map sets of the built-in scheme or of a load-case init file, and the
// basic cases and combination sets the analysis program computes.

#include "eskol/EskolBoxStudy.h"

#include "eskol/EskolLogging.h"
#include "eskol/LoadCaseInitFile.h"
#include "foundation/services/LogWriter.h"
#include "model/BasicCase.h"
#include "model/LinearCombinationCase.h"
#include "model/LinearCombinationCaseELU_ACC.h"
#include "model/LinearCombinationCaseELU_FIRE.h"
#include "model/LinearCombinationCaseELU_SEISM.h"
#include "model/LoadGeneral.h"
#include "model/LoadMapSet.h"
#include "model/LoadNatures.h"
#include "model/LoadVolume.h"
#include "projectdata/DataProject.h"

namespace {

// Above this site altitude (m) snow takes its high-altitude category.
constexpr double kHighSnowAltitude = 1000.0;

// The analysis options the loads read; a study without project data takes the record's
// defaults.
struct LoadOptions
{
    // Each default here is the value a study without project data uses. The Eurocode path is the
    // default, and the accompanying count defaults to 1.
    bool eurocode = true;
    double altitude = 0.0;
    double hostAltitude = 0.0;
    bool deadLoad = true;
    bool handWandS = false;
    bool eskolGenerates = true;
    int accompanying = 1;
    bool elsCr = false;
    bool exceptionalSnow = false;
    bool eluFire = false;
    bool eluSeismic = false;

    explicit LoadOptions(const DataProject *data)
    {
        // With no project data, every field keeps its default.
        if (!data)
            return;
        // Only a Swiss project leaves the Eurocode path. createLoadCases then builds the frequent
        // sets and the full serviceability group.
        eurocode = data->getProjectCountry() != DataProject::Switzerland;
        altitude = data->getAltitude();
        hostAltitude = data->getHostAltitude();
        deadLoad = data->getDeadLoad();
        handWandS = data->getHandWandS();
        eskolGenerates = data->eskolGeneratesCombinations();
        // The accompanying count is passed as the same n to every combination set built below,
        // both the built-in ones and the imported ones.
        accompanying = data->getEffectiveNbQAcc();
        elsCr = data->getElsCr();
        exceptionalSnow = data->useExceptionalSnow();
        eluFire = data->getEluFire();
        eluSeismic = data->getEluSism();
    }
};

} // namespace

// Builds one load-map set of the built-in scheme and appends it to m_loadMapSets. createLoadCases
// later makes one basic case per set in that order, so the call order here fixes the case order.
// m_loadTables keeps every table, and the set holds the same pointers.
LoadMapSet *EskolBoxStudy::addLoadMap(int nature, int category, int variant, double angle)
{
    const LoadOptions options(dataProject());
    auto *set = new LoadMapSet(nature, category, QString(), variant);
    if (nature == LoadNature::permanent) {
        // A permanent set also gets the volume table, built from the study type, the angle and the
        // dead-load option. It is added before the general table.
        m_loadTables.append(new LoadVolume(m_type, angle, options.deadLoad));
        set->addLoadTable(m_loadTables.constLast());
    }
    m_loadTables.append(new LoadGeneral(nature, category, options.eurocode, options.altitude));
    set->addLoadTable(m_loadTables.constLast());
    m_loadMapSets.append(set);
    return set;
}

// Works like addLoadMap, but the set takes its name from the definition and always uses variant 0.
// Its general table is built from the definition rather than from the project's country and
// altitude.
LoadMapSet *EskolBoxStudy::addLoadMapFromDefinition(const LoadCaseDefinition &definition, double angle)
{
    const LoadOptions options(dataProject());
    auto *set = new LoadMapSet(definition.nature, definition.category, definition.name, 0);
    if (definition.nature == LoadNature::permanent) {
        m_loadTables.append(new LoadVolume(m_type, angle, options.deadLoad));
        set->addLoadTable(m_loadTables.constLast());
    }
    m_loadTables.append(new LoadGeneral(definition));
    set->addLoadTable(m_loadTables.constLast());
    m_loadMapSets.append(set);
    return set;
}

void EskolBoxStudy::addClimaticLoadMaps(const DataProject &data)
{
    // The snow sets come first. Their number depends on redistribution and exceptional snow.
    addSnowLoadMaps(data.getSnowR(), data.useExceptionalSnow());
    addLoadMap(2, 0, 1, 0.0);
    addLoadMap(2, 0, 2, 0.0);
    // Only a seismic project adds this fifth set.
    if (data.getEluSism())
        addLoadMap(5, 0, 0, 0.0);
}

void EskolBoxStudy::addSnowLoadMaps(bool redistribution, bool exceptionalSnow)
{
    const LoadOptions options(dataProject());
    // The choice uses the host altitude, not the site altitude, and the comparison is strict. A
    // host at 1200 takes snowAbove1000, while one at exactly 1000 takes snowUpTo1000.
    const int category = options.hostAltitude > kHighSnowAltitude ? LoadCategory::snowAbove1000
                                                                  : LoadCategory::snowUpTo1000;
    addLoadMap(LoadNature::snow, category, 0, 0.0);
    // Without redistribution there is one snow set (variant 0). With it there are three (variants
    // 0, 2 and 3).
    if (redistribution) {
        addLoadMap(LoadNature::snow, category, 2, 0.0);
        addLoadMap(LoadNature::snow, category, 3, 0.0);
    }
    if (!exceptionalSnow)
        return;
    // Exceptional snow adds accidental sets that mirror the snow variants. Their basic cases later
    // enable the accidental combination set.
    addLoadMap(LoadNature::accidental, LoadCategory::none, 0, 0.0);
    if (redistribution) {
        addLoadMap(LoadNature::accidental, LoadCategory::none, 2, 0.0);
        addLoadMap(LoadNature::accidental, LoadCategory::none, 3, 0.0);
    }
}

// Makes one basic case per load-map set, then appends the combination sets to the same list. It
// returns true in every case.
bool EskolBoxStudy::createLoadCases()
{
    const LoadOptions options(dataProject());
    writeLog(QStringLiteral("ETUDE - Creation Cas de Charges (Elementaires)"));
    bool accidentalCase = false;
    for (const LoadMapSet *set : qAsConst(m_loadMapSets)) {
        auto *basic = new BasicCase(set, options.handWandS);
        // Records whether any basic case is accidental. The accidental combination set needs both
        // this and the exceptional-snow option.
        accidentalCase = accidentalCase || basic->getNature() == LoadNature::accidental;
        m_loadCases.append(basic);
    }

    writeLog(QStringLiteral("ETUDE - Creation Cas de Charges (Combinaisons)"));
    const int n = options.accompanying;
    const bool g = options.eskolGenerates;
    const bool eurocode = options.eurocode;
    // Each set sees the cases made before it.
    const auto combine = [&](int type, int reference = -1) {
        m_loadCases.append(new LinearCombinationCase(type, m_loadCases, n, g, eurocode, reference));
        return m_loadCases.constLast()->getId();
    };
    combine(CombinationKind::eluStr);
    combine(CombinationKind::elsUinst);
    const int finalDeformations = combine(CombinationKind::elsUfin);
    // Both quasi-permanent sets refer to the final-deformation set built just before them.
    combine(CombinationKind::elsQpFin, finalDeformations);
    combine(CombinationKind::elsQpInst, finalDeformations);
    // A Swiss project gets the frequent trio (final, then two sets that reference it) plus three
    // more sets. A Eurocode project adds elsCr only when its option asks for it.
    if (!eurocode) {
        const int frequentFinal = combine(CombinationKind::elsUfinFrequent);
        combine(CombinationKind::elsQpFinFrequent, frequentFinal);
        combine(CombinationKind::elsQpInstFrequent, frequentFinal);
        combine(CombinationKind::elsCr);
        combine(CombinationKind::elsFr);
        combine(CombinationKind::elsQp);
    } else if (options.elsCr) {
        combine(CombinationKind::elsCr);
    }
    if (accidentalCase && options.exceptionalSnow)
        m_loadCases.append(new LinearCombinationCaseELU_ACC(m_loadCases, n, g));
    if (options.eluFire)
        m_loadCases.append(new LinearCombinationCaseELU_FIRE(m_loadCases, n, g));
    if (options.eluSeismic)
        m_loadCases.append(new LinearCombinationCaseELU_SEISM(m_loadCases, n, g));
    return true;
}

bool EskolBoxStudy::importLoadCases(const QString &file, double angle)
{
    LoadCaseInitFile initFile;
    // If reading fails, nothing is added and false is returned, which lets the caller build the
    // built-in scheme instead.
    if (!initFile.read(file)) {
        // The built-in scheme takes over; the reason names the file.
        qCWarning(lcEskol).noquote() << "load-case init file not used:" << initFile.error();
        writeLog(QStringLiteral("ETUDE - Fichier des cas de charges ignore : ") + initFile.error(), this);
        return false;
    }
    // Warnings go only to the logging category, not to the study log.
    for (const QString &warning : initFile.warnings())
        qCWarning(lcEskol).noquote() << warning;
    const LoadOptions options(dataProject());

    writeLog(QStringLiteral("ETUDE - Creation Cas de Charges (Elementaires)"));
    // Each basic definition gives one load-map set and one basic case, in file order.
    for (const LoadCaseDefinition &definition : initFile.basicCases()) {
        const LoadMapSet *set = addLoadMapFromDefinition(definition, angle);
        m_loadCases.append(new BasicCase(set, definition));
    }
    writeLog(QStringLiteral("ETUDE - Creation Cas de Charges (Combinaisons)"));
    for (const LoadCombinationDefinition &definition : initFile.combinations())
        m_loadCases.append(new LinearCombinationCase(definition, m_loadCases, options.accompanying));
    return true;
}
