/*
 * Builds JSON text by appending to one string in the order of the calls, so members come out in
 * the order they were written, not sorted. A stack of open containers records, for each one,
 * whether it is an object and whether it is still empty. beginValue reads the top of that stack to
 * put the value separator before every value but the first, and the quoted name before each value
 * inside an object. Every begin must be matched by its end, and a value outside any container gets
 * neither separator nor name. With ":" and ",", beginObject(""), text("a","x"), integer("n",2),
 * endObject gives {"a":"x","n":2}.
 */
#include "foundation/services/OrderedJsonWriter.h"

#include <cmath>

OrderedJsonWriter::OrderedJsonWriter(const QString &nameSeparator, const QString &valueSeparator)
    : m_nameSeparator(nameSeparator), m_valueSeparator(valueSeparator)
{
}

OrderedJsonWriter &OrderedJsonWriter::beginObject(const QString &name)
{
    beginValue(name);
    m_text += QLatin1Char('{');
    // The new container is an object (true) and starts empty (true); its own name has already been
    // written into its parent.
    m_open.append({true, true});
    return *this;
}

OrderedJsonWriter &OrderedJsonWriter::endObject()
{
    return close(QLatin1Char('}'));
}

OrderedJsonWriter &OrderedJsonWriter::beginArray(const QString &name)
{
    beginValue(name);
    m_text += QLatin1Char('[');
    m_open.append({false, true});
    return *this;
}

OrderedJsonWriter &OrderedJsonWriter::endArray()
{
    return close(QLatin1Char(']'));
}

OrderedJsonWriter &OrderedJsonWriter::text(const QString &name, const QString &value)
{
    return raw(name, quoted(value));
}

OrderedJsonWriter &OrderedJsonWriter::integer(const QString &name, qint64 value)
{
    return raw(name, QString::number(value));
}

OrderedJsonWriter &OrderedJsonWriter::number(const QString &name, double value, int significantDigits)
{
    return raw(name, numberText(value, significantDigits));
}

OrderedJsonWriter &OrderedJsonWriter::boolean(const QString &name, bool value)
{
    return raw(name, value ? QStringLiteral("true") : QStringLiteral("false"));
}

OrderedJsonWriter &OrderedJsonWriter::null(const QString &name)
{
    return raw(name, QStringLiteral("null"));
}

OrderedJsonWriter &OrderedJsonWriter::json(const QString &name, const QString &jsonText)
{
    // jsonText is inserted unchanged and unchecked, so it must already be valid JSON.
    return raw(name, jsonText);
}

QString OrderedJsonWriter::numberText(double value, int significantDigits)
{
    // JSON has no NaN or infinity, so such values are written as null.
    if (!std::isfinite(value))
        return QStringLiteral("null");
    // 'g' keeps significantDigits digits and switches to an exponent for very large or small
    // values: 1234.5678 with 6 digits gives 1234.57.
    return QString::number(value, 'g', significantDigits);
}

QString OrderedJsonWriter::quoted(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': out += QLatin1String("\\\""); break;
        case '\\': out += QLatin1String("\\\\"); break;
        case '\b': out += QLatin1String("\\b"); break;
        case '\f': out += QLatin1String("\\f"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        default:
            // Control characters, and the two line separators that JavaScript does not take
            // inside a string.
            if (c.unicode() < 0x20 || c.unicode() == 0x2028 || c.unicode() == 0x2029)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

void OrderedJsonWriter::beginValue(const QString &name)
{
    if (m_open.isEmpty())
        return;
    Container &current = m_open.last();
    if (!current.empty)
        m_text += m_valueSeparator;
    current.empty = false;
    // Inside an array the name is ignored.
    if (current.object)
        m_text += quoted(name) + m_nameSeparator;
}

OrderedJsonWriter &OrderedJsonWriter::raw(const QString &name, const QString &json)
{
    beginValue(name);
    m_text += json;
    return *this;
}

OrderedJsonWriter &OrderedJsonWriter::close(QChar closing)
{
    // A close with nothing open adds nothing, so an extra end call leaves the text as it is.
    if (!m_open.isEmpty()) {
        m_open.removeLast();
        m_text += closing;
    }
    return *this;
}
