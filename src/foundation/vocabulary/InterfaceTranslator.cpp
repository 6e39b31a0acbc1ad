/*
 * Returns by reference one function-local QTranslator, created on the first call.
 */
#include "foundation/vocabulary/InterfaceTranslator.h"

#include <QTranslator>

QTranslator &interfaceTranslator()
{
    static QTranslator translator;
    return translator;
}
