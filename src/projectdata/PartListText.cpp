#include "projectdata/PartListText.h"

namespace {

const QChar kSeparator(QLatin1Char(','));
const QChar kEscape(QLatin1Char('\\'));

// Appends a name: a comma in it is escaped, a run of backslashes before such a comma doubled, and
// so is the name's trailing run when a separator follows it.
void appendEscaped(QString &text, const QString &name, bool separatorFollows)
{
    int run = 0; // backslashes just written
    for (const QChar c : name) {
        if (c == kSeparator) {
            text += QString(run + 1, kEscape);
            run = 0;
        } else {
            run = c == kEscape ? run + 1 : 0;
        }
        text += c;
    }
    if (separatorFollows)
        text += QString(run, kEscape);
}

} // namespace

QString joinPartNames(const QStringList &names)
{
    QString text;
    for (int i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += kSeparator;
        appendEscaped(text, names.at(i), i + 1 < names.size());
    }
    return text;
}

QStringList splitPartNames(const QString &text)
{
    QStringList names;
    QString name;
    int run = 0; // backslashes read and not yet placed
    for (const QChar c : text) {
        if (c == kEscape) {
            ++run;
            continue;
        }
        if (c == kSeparator) {
            name += QString(run / 2, kEscape);
            if (run % 2 == 1) {
                name += c;
            } else {
                names << name;
                name.clear();
            }
        } else {
            name += QString(run, kEscape);
            name += c;
        }
        run = 0;
    }
    name += QString(run, kEscape);
    names << name;
    return names;
}
