/*
 * Cuts each candidate's export attribute at ";" without copying it, and compares each piece with
 * the key as a whole. Only candidates with a matching piece go into the new list, which keeps
 * their order.
 */
#include "ui/mainwindow/StudyElements.h"

#include "foundation/host/HostText.h"

#include <QStringView>

bool exportKeysContain(const QString &attribute, const QString &key)
{
    // Walks the keys in place: this runs for every element of the model at each hover.
    const QStringView keys(attribute);
    int start = 0;
    // The "<=" also compares the empty piece after a final ";". With "A;B", the pieces are "A" (0
    // to 1) and "B" (2 to 3), then start 4 ends the loop, so key "A" never matches "AB".
    while (start <= keys.size()) {
        int end = attribute.indexOf(QLatin1Char(';'), start);
        if (end < 0)
            end = keys.size();
        if (keys.mid(start, end - start) == key)
            return true;
        start = end + 1;
    }
    return false;
}

ISyAPI3DElementIDList *elementsOfStudy(ISyAPI3DControllerFactory *factory, const ISyAPI3DElementIDList *candidates,
                                       int exportAttribute, const QString &key)
{
    ISyAPI3DElementIDList *found = factory->createElementIdList();
    ISyAPI3DAttributeController *attributes = factory->getAttributeController();
    // Null candidates leave the new list empty.
    for (int i = 0; candidates && i < candidates->count(); ++i) {
        const SyElementId element = candidates->at(i);
        if (exportKeysContain(hostText(attributes->getUserAttribute(element, exportAttribute)), key))
            found->append(element);
    }
    return found;
}
