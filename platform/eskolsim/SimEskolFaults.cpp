#include "eskolsim/SimEskolFaults.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

bool kindFromText(const QString &text, SimEskolFaults::Kind &kind)
{
    if (text == QLatin1String("noAnswer"))
        kind = SimEskolFaults::Kind::NoAnswer;
    else if (text == QLatin1String("drop"))
        kind = SimEskolFaults::Kind::Drop;
    else if (text == QLatin1String("malformed"))
        kind = SimEskolFaults::Kind::Malformed;
    else if (text == QLatin1String("killed"))
        kind = SimEskolFaults::Kind::Killed;
    else
        return false;
    return true;
}

int methodFromName(const QString &name)
{
    for (int method = 1; method <= boxMethodCount; ++method) {
        if (boxMethodName(method) == name)
            return method;
    }
    return 0;
}

} // namespace

void SimEskolFaults::set(BoxMethod method, const Fault &fault)
{
    m_faults.insert(static_cast<int>(method), fault);
}

void SimEskolFaults::clear()
{
    m_faults.clear();
}

SimEskolFaults::Fault SimEskolFaults::take(BoxMethod method, const QString &firstArgument)
{
    auto found = m_faults.find(static_cast<int>(method));
    if (found == m_faults.end() || found->times == 0 || (!found->first.isEmpty() && found->first != firstArgument))
        return Fault();
    const Fault fault = *found;
    if (found->times > 0)
        --found->times;
    return fault;
}

bool SimEskolFaults::loadFile(const QString &path)
{
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (m_fileRead && content == m_fileContent)
        return true;
    QHash<int, Fault> faults;
    if (!content.isEmpty()) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(content, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            return false;
        const QJsonObject plan = document.object();
        for (auto entry = plan.begin(); entry != plan.end(); ++entry) {
            const int method = methodFromName(entry.key());
            const QJsonObject rule = entry.value().toObject();
            Fault fault;
            fault.times = rule.value(QLatin1String("times")).toInt(-1);
            fault.first = rule.value(QLatin1String("first")).toString();
            if (rule.contains(QLatin1String("answer"))) {
                fault.kind = Kind::Answer;
                fault.answer = rule.value(QLatin1String("answer")).toInt();
            } else if (!kindFromText(rule.value(QLatin1String("fault")).toString(), fault.kind)) {
                return false;
            }
            if (method == 0)
                return false;
            faults.insert(method, fault);
        }
    }
    m_faults = faults;
    m_fileContent = content;
    m_fileRead = true;
    return true;
}

bool SimEskolFaults::removeFromFile(const QString &path, BoxMethod method)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonObject plan = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    plan.remove(boxMethodName(static_cast<int>(method)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(QJsonDocument(plan).toJson()) >= 0;
}
