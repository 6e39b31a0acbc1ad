/*
 * Rebuilds a name list from the host's active elements. Each element is filtered by type and by
 * the support test, then named. Its name is kept unless a list of real part names leaves it out.
 * The result is sorted and made distinct.
 */
#include "foundation/host/SelectedConnectors.h"

#include "foundation/host/ElementKinds.h"
#include "foundation/vocabulary/SettingsKeys.h"

#include <QSet>

namespace {

bool mayBeConnector(ISyAPI3DControllerFactory *factory, SyElementId id)
{
    const ISyAPI3DElementType *type = factory->getAttributeController()->getElementType(id);
    return type && !type->test(2) && !type->test(11) && !isSupportElement(factory, id, true);
}

} // namespace

void restrictToSelectedElements(QStringList &partNames, ISyAPI3DControllerFactory *factory)
{
    // NONE and ALL do not restrict, so either one lets every candidate name through. Given A and
    // B, a selection named B, C and B gives just B.
    const bool namesParts = !partNames.isEmpty() && partNames.first() != partsListNone
        && partNames.first() != partsListAll;
    const QSet<QString> given(partNames.cbegin(), partNames.cend());
    QStringList selected;
    const ISyAPI3DElementIDList *active = factory->getElementController()->getActiveElementIds();
    for (int i = 0; active && i < active->count(); ++i) {
        const SyElementId id = active->at(i);
        if (!mayBeConnector(factory, id))
            continue;
        const QString name = elementName(factory, id);
        if (!name.isEmpty() && (!namesParts || given.contains(name)))
            selected << name;
    }
    selected.sort();
    selected.removeDuplicates();
    partNames = selected;
}
