#pragma once

// TODO(vocab): temporary palette until the shared style constants land;
// replace every use by the shared constants and delete this header.

#include <QString>

namespace StylePaletteStandIn {
inline const QString textColour = QStringLiteral("rgb(60,60,60)");
inline const QString frameColour = QStringLiteral("rgb(60,60,60)");
inline const QString disabledColour = QStringLiteral("rgb(135,135,135)");
inline const QString handleColour = QStringLiteral("rgb(135,135,135)");
inline const QString accentColour = QStringLiteral("rgb(0,106,149)");
inline const QString buttonAccentColour = QStringLiteral("rgb(0,106,149)");
inline const QString hoverAccentColour = QStringLiteral("rgb(0,106,149)");
inline const QString backgroundColour = QStringLiteral("rgb(212, 208, 200)");
inline const QString lightColour = QStringLiteral("rgb(246,246,246)");
inline const QString whiteColour = QStringLiteral("rgb(255, 255, 255)");
inline const QString greyColour = QStringLiteral("rgb(128,128,128)");
inline const QString hoverBackgroundColour = QStringLiteral("rgb(220, 220, 220)");
inline QString fontFamily = QStringLiteral("\"Lato\"");
} // namespace StylePaletteStandIn
