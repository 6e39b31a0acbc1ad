#pragma once

#include <QString>

// The image to use for a button image at the display-scale factor `scale`:
// from 1.5 the save, print and quit images have variants marked "150", from
// 2.0 variants marked "200" (":/Param/Save_N" becomes ":/Param/Save150_N").
// Any other path, and every path below 1.5, is returned unchanged.
QString scaledIconPath(const QString &path, double scale);
