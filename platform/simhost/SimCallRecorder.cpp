#include "simhost/SimCallRecorder.h"

#include <algorithm>

void SimCallRecorder::record(const QString &operation, const QString &arguments)
{
    if (m_keepCalls)
        m_calls.append({operation, arguments});
    else
        ++m_counts[operation];
}

void SimCallRecorder::clear()
{
    m_calls.clear();
    m_counts.clear();
    m_pairs.clear();
}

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
    const auto matches = [&](const QString &name) {
        return qualified ? name == operation : name.endsWith(suffix);
    };
    int n = 0;
    for (const SimCall &call : m_calls) {
        if (matches(call.operation))
            ++n;
    }
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it) {
        if (matches(it.key()))
            n += it.value();
    }
    return n;
}

void SimCallRecorder::tallyPair(const QString &operation, std::uint64_t a, std::uint64_t b)
{
    if (m_tallyPairs)
        ++m_pairs[operation][Pair(std::min(a, b), std::max(a, b))];
}

int SimCallRecorder::pairCount(const QString &operation) const
{
    return m_pairs.value(operation).size();
}

int SimCallRecorder::mostCallsPerPair(const QString &operation) const
{
    const QHash<Pair, int> pairs = m_pairs.value(operation);
    int most = 0;
    for (const int calls : pairs)
        most = std::max(most, calls);
    return most;
}
