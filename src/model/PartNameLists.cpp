/*
 * Builds the part-name lists of the parts-connection rules from the host's visible elements. Both
 * entry points clear the output, collect names through one filter, and finish by sorting. A shared
 * seen-set drops empty names and duplicates, including duplicates among names added later from
 * `listed`.
 */
#include "model/PartNameLists.h"

#include "foundation/host/ElementKinds.h"
#include "syapi3d/SyAPI3D.h"

#include <QSet>

#include <algorithm>
#include <functional>

namespace {

const QString kListedNone = QStringLiteral("NONE");
const QString kListedAll = QStringLiteral("ALL");

using ElementTest = std::function<bool(ISyAPI3DControllerFactory *, SyElementId)>;

void appendDistinct(QStringList &names, QSet<QString> &seen, const QString &name)
{
    // Skips empty names and names already seen, so the list keeps the first occurrence of each
    // name.
    if (name.isEmpty() || seen.contains(name))
        return;
    seen.insert(name);
    names.append(name);
}

void collectNames(QStringList &names, QSet<QString> &seen, ISyAPI3DControllerFactory *factory,
                  const ElementTest &accepts)
{
    // A null element list leaves the names empty without error, since the loop condition checks
    // it.
    const ISyAPI3DElementIDList *elements = factory->getElementController()->getVisibleElementIds();
    for (int i = 0; elements && i < elements->count(); ++i) {
        const SyElementId element = elements->at(i);
        // Supports are rejected after the kind filter, whatever that filter accepts.
        if (accepts(factory, element) && !isSupportElement(factory, element, true))
            appendDistinct(names, seen, elementName(factory, element));
    }
}

bool holdsOnly(const QStringList &list, const QString &word)
{
    return std::all_of(list.cbegin(), list.cend(), [&word](const QString &name) { return name == word; });
}

} // namespace

void structuralPartNames(QStringList &names, ISyAPI3DControllerFactory *factory)
{
    names.clear();
    QSet<QString> seen;
    collectNames(names, seen, factory, [](ISyAPI3DControllerFactory *f, SyElementId element) {
        return isExportableElement(f, element, false, false);
    });
    // QString ordering compares UTF-16 code units, so capitals sort before lower case.
    std::sort(names.begin(), names.end());
}

void partNamesWithListed(QStringList &names, const QStringList &listed,
                         ISyAPI3DControllerFactory *factory)
{
    names.clear();
    QSet<QString> seen;
    collectNames(names, seen, factory, [](ISyAPI3DControllerFactory *f, SyElementId element) {
        return !isNeverExportedElement(f, element);
    });
    // An empty list is checked first, because holdsOnly is true for one. Example: {"NONE", "NONE"}
    // adds nothing, while {"NONE", "B1"} adds both "NONE" and "B1" if they are not already
    // present.
    if (!listed.isEmpty() && !holdsOnly(listed, kListedNone) && !holdsOnly(listed, kListedAll)) {
        for (const QString &name : listed)
            appendDistinct(names, seen, name);
    }
    std::sort(names.begin(), names.end());
}
