#pragma once

#include <QString>

// Registers the embedded Lato faces (":/fonts/Lato", "Lato_bold", "Lato_light",
// "Lato_black") with the application's font database; a face that cannot be
// registered only writes "Font <name> not found" to the debug output. Then
// reads the family from the user's registry setting "Font" (group "Settings"),
// the style sheets' quoted "Lato" when missing, and makes it the application
// font's family, with full hinting. Returns the family as read, in the quoted
// form the style sheets insert.
QString loadApplicationFonts();

// A font family as the font classes take it: without the quote marks that
// style sheets put around it.
QString unquotedFontFamily(const QString &family);
