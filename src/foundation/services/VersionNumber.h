#pragma once

#include <QString>

// A four-part version number such as "6.0.7.0": the version of the installed
// analysis program, of a file's version resource, of the software-manager
// library. The four numbers are public so that a reader of a version resource
// can fill them and then call updateText().
class VersionNumber
{
public:
    // Raw state: every number 0, empty text, code 0 (differs from reset()).
    VersionNumber() = default;
    // Parses "a.b.c.d"; any text without exactly three dots gives 0.0.0.0.
    explicit VersionNumber(const QString &text);

    static VersionNumber parse(const QString &text);
    static VersionNumber fromNumbers(qint32 major, qint32 minor, qint32 patch, qint32 build);

    // Sets the four numbers to 0 and rebuilds text ("0.0.0") and code (0).
    void reset();
    // Rebuilds code and text from the four numbers.
    void updateText();

    const QString &text() const { return m_text; }
    qint32 code() const { return m_code; }

    bool operator<(const VersionNumber &other) const;
    bool operator>=(const VersionNumber &other) const;
    // Not less, and the printed texts differ.
    bool operator>(const VersionNumber &other) const;

    qint32 major = 0;
    qint32 minor = 0;
    qint32 patch = 0;
    qint32 build = 0;

private:
    qint32 m_code = 0;
    QString m_text;
};
