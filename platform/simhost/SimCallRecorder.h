// Records every call the plug-in makes on the simulated host, in order.
#pragma once

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

struct SimCall
{
    QString operation;   // "ISyAPI3DElementController::checkContact"
    QString arguments;   // the arguments as text, "3, 5"
};

class SimCallRecorder
{
public:
    void record(const QString &operation, const QString &arguments = QString());
    void clear();

    // Off: calls are counted by operation but not kept (calls() and operations() stay empty),
    // for long runs. On by default.
    void setKeepCalls(bool keep) { m_keepCalls = keep; }
    // On: the calls of operations on a pair of elements are tallied per unordered pair. Off by
    // default.
    void setTallyPairs(bool tally) { m_tallyPairs = tally; }
    void tallyPair(const QString &operation, std::uint64_t a, std::uint64_t b);
    // The pairs the operation was called for, and the most calls one pair had.
    int pairCount(const QString &operation) const;
    int mostCallsPerPair(const QString &operation) const;

    const QVector<SimCall> &calls() const { return m_calls; }
    // The operations in call order.
    QStringList operations() const;
    // How often the operation was called ("ISyAPI3DElementController::checkContact", or only
    // "checkContact").
    int count(const QString &operation) const;

private:
    using Pair = QPair<std::uint64_t, std::uint64_t>;
    QVector<SimCall> m_calls;
    bool m_keepCalls = true;
    bool m_tallyPairs = false;
    QHash<QString, int> m_counts;
    QHash<QString, QHash<Pair, int>> m_pairs;
};
