/*
 * Registers the embedded font faces, then makes the family stored in the settings the
 * application-wide font. unquotedFontFamily() converts the quoted family used by the style sheets
 * into the bare name that QFont expects.
 */
#include "foundation/widgets/ApplicationFonts.h"

#include "foundation/services/FoundationLogging.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "foundation/vocabulary/StyleConstants.h"
#include "windows/RegistryStore.h"

#include <QFont>
#include <QFontDatabase>
#include <QApplication>

namespace {

const QLatin1String kFontPrefix(":/fonts/");
const char *const kFaces[] = {"Lato", "Lato_bold", "Lato_light", "Lato_black"};

} // namespace

QString loadApplicationFonts()
{
    for (const char *face : kFaces) {
        // addApplicationFont() returns a negative id on failure; a face that fails is only logged,
        // and the remaining faces are still tried.
        if (QFontDatabase::addApplicationFont(kFontPrefix + QLatin1String(face)) < 0)
            qCDebug(lcFoundation).noquote() << QStringLiteral("Font %1 not found").arg(QLatin1String(face));
    }
    const QString family = RegistryStore(registryKeySettings).stringValue(registryValueFont, styleFontFamily);
    QFont font = QApplication::font();
    font.setFamily(unquotedFontFamily(family));
    font.setHintingPreference(QFont::PreferFullHinting);
    // Every widget takes it, those made before included (the host's own).
    QApplication::setFont(font);
    return family;
}

QString unquotedFontFamily(const QString &family)
{
    QString name = family.trimmed();
    // Strips one pair of matching quotes, either double or single. For example, "\"Lato\"" becomes
    // Lato, while a lone quote or a mismatched pair such as "'Lato\"" is kept as it is.
    for (const QChar quote : {QLatin1Char('"'), QLatin1Char('\'')}) {
        if (name.size() >= 2 && name.startsWith(quote) && name.endsWith(quote))
            return name.mid(1, name.size() - 2).trimmed();
    }
    return name;
}
