/*
 * Records calls of the simulated host so that tests can inspect them. With m_keepCalls, each call
 * is kept in order with its arguments; otherwise only a count per operation name is kept.
 * countCall tallies calls by their pair of literal pointers without building strings, and count
 * adds up all three stores. tallyPair groups value pairs by operation text and caches each
 * literal's address, so repeated calls find their tally without comparing strings.
 */
#include "simhost/SimCallRecorder.h"

#include <algorithm>

void SimCallRecorder::record(const QString &operation, const QString &arguments)
{
    if (m_keepCalls)
        m_calls.append({operation, arguments});
    else
        ++m_counts[operation];
}

void SimCallRecorder::countCall(const char *controller, const char *operation)
{
    // The key compares the pointers, not their text, so the same text at another address gets its
    // own entry; count joins the texts, so both entries are counted.
    ++m_literalCounts[qMakePair(controller, operation)];
}

void SimCallRecorder::clear()
{
    m_calls.clear();
    m_counts.clear();
    m_literalCounts.clear();
    m_pairTallies.clear();
    m_pairLiterals.clear();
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
    // A name containing "::" must match whole, while a bare name matches any controller; e.g.
    // "getName" counts every entry ending in "::getName".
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
    for (auto it = m_literalCounts.cbegin(); it != m_literalCounts.cend(); ++it) {
        if (matches(QLatin1String(it.key().first) + QLatin1String("::") + QLatin1String(it.key().second)))
            n += it.value();
    }
    return n;
}

// The same text under another address (the same literal in another source) shares its tally.
SimCallRecorder::PairTally &SimCallRecorder::pairTally(const char *operation)
{
    // Known addresses are found by pointer comparison alone. A new address falls through to the
    // text comparison, and its index is stored rather than a reference because push_back may move
    // the tallies.
    for (const auto &literal : m_pairLiterals) {
        if (literal.first == operation)
            return m_pairTallies[literal.second];
    }
    const QString name = QLatin1String(operation);
    std::size_t index = 0;
    while (index < m_pairTallies.size() && m_pairTallies[index].operation != name)
        ++index;
    if (index == m_pairTallies.size())
        m_pairTallies.push_back(PairTally{name, {}});
    m_pairLiterals.emplace_back(operation, index);
    return m_pairTallies[index];
}

const SimCallRecorder::PairTally *SimCallRecorder::pairTally(const QString &operation) const
{
    for (const PairTally &tally : m_pairTallies) {
        if (tally.operation == operation)
            return &tally;
    }
    return nullptr;
}

void SimCallRecorder::tallyPair(const char *operation, std::uint64_t a, std::uint64_t b)
{
    // Nothing is tallied unless m_tallyPairs is set.
    if (m_tallyPairs)
        pairTally(operation).pairs.add(a, b);
}

int SimCallRecorder::pairCount(const QString &operation) const
{
    const PairTally *tally = pairTally(operation);
    // An operation that was never tallied answers 0.
    return tally ? tally->pairs.pairCount() : 0;
}

int SimCallRecorder::mostCallsPerPair(const QString &operation) const
{
    const PairTally *tally = pairTally(operation);
    return tally ? tally->pairs.mostCalls() : 0;
}
