/*
 * Turns the session's recorded failures into the plain text the user reads in the status view, one
 * failure a line.
 */
#include "support/ToldToUser.h"

#include "eskol/EskolBoxProject.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"

#include <QStringList>
#include <QTextDocument>

QString failuresToldToUser(EskolBoxProject *session)
{
    if (!session)
        return QString();
    QStringList lines;
    for (const QString &failure : session->actionMessages().failures()) {
        QTextDocument document;
        // Each failure is formatted as an error status the way the view shows it, then its HTML is
        // reduced to plain text; a null session gives an empty string.
        document.setHtml(formatStatusText(failure, StatusError));
        lines << document.toPlainText();
    }
    return lines.join(QLatin1Char('\n'));
}
