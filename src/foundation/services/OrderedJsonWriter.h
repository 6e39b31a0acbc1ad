// JSON text written in one pass, members in the order the caller writes them.
#pragma once

#include <QString>
#include <QVector>

// Builds a JSON text member by member: nothing is sorted, every text is escaped, and no value
// is ever parsed again, so a value holding quotes, backslashes or "%1" cannot change any other
// part of the text. Inside an object every value carries its member name; inside an array the
// name is ignored.
//
//   OrderedJsonWriter json;
//   json.beginObject().number("lat", 45.5, 15).text("idMail", mail).integer("type", 0).endObject();
//   json.toString(); // {"lat" : 45.5, "idMail" : "...", "type" : 0}
class OrderedJsonWriter
{
public:
    // The texts between a member name and its value and between two values.
    explicit OrderedJsonWriter(const QString &nameSeparator = QStringLiteral(" : "),
                               const QString &valueSeparator = QStringLiteral(", "));

    OrderedJsonWriter &beginObject(const QString &name = QString());
    OrderedJsonWriter &endObject();
    OrderedJsonWriter &beginArray(const QString &name = QString());
    OrderedJsonWriter &endArray();

    OrderedJsonWriter &text(const QString &name, const QString &value);
    OrderedJsonWriter &integer(const QString &name, qint64 value);
    // The number in general format with that many significant digits; null when not finite.
    OrderedJsonWriter &number(const QString &name, double value, int significantDigits);
    OrderedJsonWriter &boolean(const QString &name, bool value);
    OrderedJsonWriter &null(const QString &name);
    // A value the caller has already written as JSON text from texts of its own (such as
    // quoted() pieces), inserted as it stands.
    OrderedJsonWriter &json(const QString &name, const QString &jsonText);

    // The text written so far; a complete JSON text once every object and array is closed.
    const QString &toString() const { return m_text; }
    bool isComplete() const { return m_open.isEmpty() && !m_text.isEmpty(); }

    // The number as number() writes it.
    static QString numberText(double value, int significantDigits);
    // The text as a JSON string, quotes included.
    static QString quoted(const QString &text);

private:
    void beginValue(const QString &name);
    OrderedJsonWriter &raw(const QString &name, const QString &json);
    OrderedJsonWriter &close(QChar closing);

    struct Container
    {
        bool object;
        bool empty;
    };

    QString m_nameSeparator;
    QString m_valueSeparator;
    QString m_text;
    QVector<Container> m_open;
};
