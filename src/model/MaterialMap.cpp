/*
 * Builds the material list shown in the settings, binds list entries to a library, and merges map
 * choices into a target list. Rebuilding collects distinct non-empty names, either from the
 * visible, exportable, non-support elements of the model or from every material of the host, and
 * then sorts them by name. Merging indexes the target's bound entries by name and its unbound
 * entries as grade names. It then updates matching entries in place and appends new bound ones
 * only where they carry a choice.
 */
#include "model/MaterialMap.h"

#include "foundation/host/ElementKinds.h"
#include "foundation/host/HostText.h"
#include "model/MaterialLibrary.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

void appendName(MaterialList &list, QSet<QString> &seen, const QString &name)
{
    // Deduplication is per call of the two collectors, since each starts with a fresh seen set.
    if (name.isEmpty() || seen.contains(name))
        return;
    seen.insert(name);
    list.push_back(std::make_unique<Material>(name, QString(), QString(), 0));
}

void appendModelMaterials(MaterialList &list, ISyAPI3DControllerFactory *factory, bool withSurfaces,
                          bool withEnvelopes)
{
    QSet<QString> seen;
    const ISyAPI3DElementIDList *elements = factory->getElementController()->getVisibleElementIds();
    // A null id list from the host is treated as empty.
    for (int i = 0; elements && i < elements->count(); ++i) {
        const SyElementId element = elements->at(i);
        if (isExportableElement(factory, element, withSurfaces, withEnvelopes)
            && !isSupportElement(factory, element, true))
            appendName(list, seen, elementMaterialName(factory, element));
    }
}

void appendHostMaterials(MaterialList &list, ISyAPI3DControllerFactory *factory)
{
    QSet<QString> seen;
    ISyAPI3DMaterialController *materials = factory->getMaterialController();
    const ISyAPI3DElementIDList *ids = materials->getMaterialIds();
    for (int i = 0; ids && i < ids->count(); ++i)
        appendName(list, seen, hostText(materials->getMaterialName(ids->at(i))));
}

} // namespace

void rebuildMaterialMap(MaterialList &list, int mode, ISyAPI3DControllerFactory *factory,
                        bool withSurfaces, bool withEnvelopes)
{
    // The factory is dereferenced in both non-empty modes, so it must be non-null unless mode is
    // nothing.
    list.clear();
    if (mode == MaterialMapMode::modelMaterials)
        appendModelMaterials(list, factory, withSurfaces, withEnvelopes);
    else if (mode != MaterialMapMode::nothing)
        appendHostMaterials(list, factory);
    // Names are already distinct through appendName, so the sort only orders them.
    std::stable_sort(list.begin(), list.end(), [](const auto &a, const auto &b) {
        return a->userName() < b->userName();
    });
}

void bindMaterialsToLibrary(const MaterialList &list, const MaterialList &source)
{
    for (const auto &entry : list)
        entry->bindToLibrary(source, MaterialLinkMode::byMap);
}

void bindMaterialsToLibrary(const MaterialList &list, const MaterialRefs &source)
{
    for (const auto &entry : list)
        entry->bindToLibrary(source, MaterialLinkMode::byMap);
}

void mergeMaterialMap(const MaterialList &source, MaterialList &target)
{
    // Merges through a reference view so the new entries are owned by added first, then moved into
    // target in the order they were created.
    MaterialRefs refs = materialRefs(target);
    MaterialList added;
    mergeMaterialMap(source, refs, added);
    for (auto &entry : added)
        target.push_back(std::move(entry));
}

void mergeMaterialMap(const MaterialList &source, MaterialRefs &target, MaterialList &added)
{
    // The choices land on the map entries only: a grade named like a host material is the
    // library's and stays as it is, and the host material gets a map entry of its own.
    QHash<QString, Material *> byName; // the first map entry of each name
    QSet<QString> gradeNames;
    for (Material *entry : target) {
        if (!entry->isBound())
            gradeNames.insert(entry->userName());
        else if (!byName.contains(entry->userName()))
            byName.insert(entry->userName(), entry);
    }
    for (const auto &entry : source) {
        // With repeated source names, the later source entry wins: the first one finds or creates
        // the entry through byName, and each later one overwrites its grade and flag.
        if (Material *existing = byName.value(entry->userName())) {
            existing->setUniqueId(entry->uniqueId());
            existing->setExported(entry->isExported());
        } else if (!entry->uniqueId().isEmpty() || !entry->isExported() || gradeNames.contains(entry->userName())) {
            auto created = std::make_unique<Material>(entry->userName(), entry->uniqueId(), QString(), 0);
            created->setExported(entry->isExported());
            created->setBound(true);
            target.append(created.get());
            byName.insert(created->userName(), created.get());
            added.push_back(std::move(created));
        }
    }
}
