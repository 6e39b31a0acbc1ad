/*
 * Fills a Qt data-driven test table with rows of value texts that must be refused, grouped by kind
 * as counts, sizes and offsets, each kind with its own list of texts. addUnbuildableValueRows adds
 * the three columns before any row, so it is called once per table, from a test's data function.
 */
#include "support/UnbuildableValues.h"

#include <QTest>

namespace {

void addUnbuildableRows(const QStringList &names, const QStringList &texts, const char *kind)
{
    for (const QString &name : names) {
        for (const QString &text : texts) {
            // An empty text would vanish from the row's name and from the refusal, so it is
            // written as "" there. The row's text column still holds the empty text.
            const QString shown = text.isEmpty() ? QStringLiteral("\"\"") : text;
            QString refusal = name + QStringLiteral(" = ") + shown + QStringLiteral(" does not fit");
            // A size of nothing, or of less than any part, is told as a size, never as lying in
            // a range from 0.
            const bool belowAnyPart = text == QLatin1String("0") || text == QLatin1String("-0")
                || text.startsWith(QLatin1String("1e-300")) || text.startsWith(QLatin1String("4.9e-324"));
            // Only sizes get the added clause. For the name n, the count "0" reads n = 0 does not
            // fit, while the size "0" adds ": a size must be above 0.0001".
            if (QLatin1String(kind) == QLatin1String("size") && belowAnyPart)
                refusal += QStringLiteral(": a size must be above 0.0001");
            // The row name joins kind, name and shown text, for example "size w 1e-300". Two equal
            // names in one list would give duplicate row names.
            QTest::addRow("%s %s %s", kind, qPrintable(name), qPrintable(shown))
                << name << text.toLatin1() << refusal;
        }
    }
}

} // namespace

void addUnbuildableValueRows(const QStringList &counts, const QStringList &sizes, const QStringList &offsets)
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("refusal");
    // These six texts are refused as counts and as sizes alike. Offsets take a list of their own,
    // without 0 and -0.
    const QStringList notBuilt{QStringLiteral("0"), QStringLiteral("-0"), QStringLiteral(""), QStringLiteral("0x10"),
                               QStringLiteral("99999999999"), QStringLiteral("1e306")};
    // 2.5 m is a size, but no count.
    addUnbuildableRows(counts, notBuilt + QStringList{QStringLiteral("2.5"), QStringLiteral("201")}, "count");
    addUnbuildableRows(sizes,
                       notBuilt + QStringList{QStringLiteral("100.001"), QStringLiteral("1e-300"),
                                              QStringLiteral("4.9e-324")},
                       "size");
    addUnbuildableRows(offsets,
                       {QStringLiteral(""), QStringLiteral("0x10"), QStringLiteral("99999999999"),
                        QStringLiteral("1e306"), QStringLiteral("-100.001")},
                       "offset");
}
