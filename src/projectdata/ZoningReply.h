// A reply of the zoning service, read and checked before any of it reaches the record.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

class ZoningReply
{
public:
    enum class Kind {
        Login,        // "Result" and "Type" 5: the answer to a login
        Accepted,     // "Result" "ok": the zoning of the site
        Refused,      // "Result" "ko": the zoning was refused
        Unrecognised  // anything else: no answer, a failed transfer, a body that is not the expected JSON
    };

    // The body of a finished request, whatever its HTTP status; delivered is false for a transfer
    // that failed, whose body is then kept only as text.
    ZoningReply(const QByteArray &body, bool delivered);

    Kind kind() const { return m_kind; }
    // The "Type" member, 0 when absent.
    int type() const { return m_type; }
    // Why an otherwise well-formed reply was not recognised; empty when it was.
    const QString &defect() const { return m_defect; }
    // The body as text, with the value of any "token" member replaced by "***".
    QString printableBody() const;

    // The members, read as the member table says; each is checked to hold its kind before the
    // reply is recognised, so these never meet a value of another kind.
    bool has(const QString &name) const { return m_object.contains(name); }
    // A text without NUL or other control characters (tab and line ends stay), nor the
    // non-characters U+FFFE and U+FFFF: the host keeps texts up to their first NUL, and what is
    // stored must be what was shown.
    QString text(const QString &name) const;
    // A number that is not finite reads as 0.
    double number(const QString &name) const;
    int integer(const QString &name) const { return m_object.value(name).toInt(); }
    bool boolean(const QString &name) const { return m_object.value(name).toBool(); }

private:
    // Empty when every member of that table present in the reply holds its kind; else the first
    // member that does not.
    QString wrongMember(bool accepted) const;
    void recognise();

    QString m_body;
    QJsonObject m_object;
    Kind m_kind = Kind::Unrecognised;
    int m_type = 0;
    QString m_defect;
};
