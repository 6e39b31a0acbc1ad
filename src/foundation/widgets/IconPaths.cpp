#include "foundation/widgets/IconPaths.h"

namespace {

QString resolutionMark(double scale)
{
    if (scale >= 2.0)
        return QStringLiteral("200");
    if (scale >= 1.5)
        return QStringLiteral("150");
    return QString();
}

// The variant of `path` for the image family `stem` ("...Save_"): the stem
// without its trailing "_", the mark, "_" and the state letter of the path.
QString markedVariant(const QString &path, const QString &stem, const QString &mark)
{
    return stem.left(stem.size() - 1) + mark + QLatin1Char('_') + path.right(1);
}

} // namespace

QString scaledIconPath(const QString &path, double scale)
{
    const QString mark = resolutionMark(scale);
    if (mark.isEmpty())
        return path;

    QString result = path;
    const QString save = QStringLiteral(":/Param/Save_");
    const QString print = QStringLiteral(":/Param/Print_");
    const QString quit = QStringLiteral(":/Main/Quit_");
    if (path.contains(save))
        result = markedVariant(path, save, mark);
    else if (path.contains(print))
        result = markedVariant(path, print, mark);
    if (path.contains(quit))
        result = markedVariant(path, quit, mark);
    return result;
}
