// Product and maker names.
// They are inline so that the composed constants of the other vocabulary files,
// built from them while the library loads, always find them already built.
#pragma once

#include <QString>

// Application name of the registry settings, root of the settings files, plug-in folder name,
// and the load-case init value when the plug-in generates the load cases itself.
inline const QString productName = QStringLiteral("Vantrel");

// Title of the main window and caption of the message boxes.
inline const QString productTitle = QStringLiteral("vantrel");

// Prefix of the translation resources and of the plug-in's user-attribute names.
inline const QString productPrefix = QStringLiteral("Vantrel_");

// Organisation name of the registry settings; root element of the update request file.
inline const QString makerName = QStringLiteral("Vorlen");
