/*
 * Builds the check mode's plain-text report of a scene, one item per line and ending with a
 * newline. It gives the scene name, the project with its data entries, element counts by kind,
 * each material with how many elements use it, and the containers with their sizes.
 */
#include "SceneSummary.h"

#include "simhost/SimHost.h"

#include <QMap>
#include <QStringList>

namespace SceneSummary {

QString text(const SimHost &host, const QString &sceneName)
{
    // Both tallies are filled in one pass over the elements, and QMap lists the kinds in sorted
    // order.
    QMap<QString, int> kinds;
    QMap<SyMaterialId, int> materialUse;
    for (const auto &entry : host.elements()) {
        ++kinds[entry.second.kind];
        ++materialUse[entry.second.material];
    }
    const SimProject &project = host.project();
    QStringList lines;
    lines << QStringLiteral("Scene: %1").arg(sceneName.isEmpty() ? QStringLiteral("(empty)") : sceneName);
    lines << QStringLiteral("Project: %1 (language %2, project data: %3)")
                 .arg(project.currentFilePath, project.language)
                 .arg(project.data.size());
    for (auto it = project.data.begin(); it != project.data.end(); ++it)
        lines << QStringLiteral("  %1 = %2").arg(it.key(), it.value());
    lines << QStringLiteral("Elements: %1").arg(host.elements().size());
    for (auto it = kinds.begin(); it != kinds.end(); ++it)
        lines << QStringLiteral("  %1: %2").arg(it.key()).arg(it.value());
    lines << QStringLiteral("Materials: %1").arg(host.materials().size());
    for (const auto &entry : host.materials()) {
        const SimMaterial &m = entry.second;
        // For example "Oak (code 12, group Wood): 3 elements". A material that no element uses
        // reads 0, because value() defaults to zero.
        lines << QStringLiteral("  %1 (code %2%3): %4 elements")
                     .arg(m.name, m.code, m.group.isEmpty() ? QString() : QStringLiteral(", group ") + m.group)
                     .arg(materialUse.value(m.id));
    }
    // The containers section is left out entirely when there are none.
    if (!host.containers().isEmpty()) {
        lines << QStringLiteral("Containers: %1").arg(host.containers().size());
        for (auto it = host.containers().begin(); it != host.containers().end(); ++it)
            lines << QStringLiteral("  %1: %2 elements").arg(it.key()).arg(it.value().size());
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace SceneSummary
