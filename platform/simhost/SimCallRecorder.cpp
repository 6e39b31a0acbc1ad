#include "simhost/SimCallRecorder.h"

void SimCallRecorder::record(const QString &operation, const QString &arguments)
{
    m_calls.append({operation, arguments});
}

void SimCallRecorder::clear() { m_calls.clear(); }

QStringList SimCallRecorder::operations() const
{
    QStringList result;
    for (const SimCall &call : m_calls)
        result << call.operation;
    return result;
}

int SimCallRecorder::count(const QString &operation) const
{
    const bool qualified = operation.contains(QLatin1String("::"));
    const QString suffix = QLatin1String("::") + operation;
    int n = 0;
    for (const SimCall &call : m_calls) {
        if (qualified ? call.operation == operation : call.operation.endsWith(suffix))
            ++n;
    }
    return n;
}
