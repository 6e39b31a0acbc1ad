// The translator of the interface language, shared by the whole plug-in.
#pragma once

class QTranslator;

// The process-wide translator that the plug-in entry loads with the interface language and
// installs. It has no parent and is empty until loaded; it lives until the library unloads.
QTranslator &interfaceTranslator();
