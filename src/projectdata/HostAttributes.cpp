/*
 * Reads and writes text values of the host project through the factory's utility controller,
 * converting between QString and host characters. Without a factory, a read returns the default
 * and a write does nothing.
 */
#include "projectdata/HostAttributes.h"

#include "foundation/host/HostText.h"

QString readHostAttribute(ISyAPI3DControllerFactory *hostFactory, const QString &key,
                          const QString &defaultValue)
{
    if (!hostFactory)
        return defaultValue;
    const QString text = hostText(hostFactory->getUtilityController()->getProjectData(hostChars(key)));
    return text.isEmpty() ? defaultValue : text;
}

void writeHostAttribute(ISyAPI3DControllerFactory *hostFactory, const QString &key, const QString &text)
{
    if (hostFactory)
        hostFactory->getUtilityController()->setProjectData(hostChars(key), hostChars(text));
}
