// Records every call the plug-in makes on the simulated host, in order.
#pragma once

#include "simhost/SimPairTally.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <utility>
#include <vector>

struct SimCall
{
    QString operation;   // "ISyAPI3DElementController::checkContact"
    QString arguments;   // the arguments as text, "3, 5"
};

class SimCallRecorder
{
public:
    void record(const QString &operation, const QString &arguments = QString());
    // Counts a call of controller::operation without keeping it, as record does when calls are not
    // kept. Both are string literals: the recorder keeps them by their address, and reads their
    // text only when it is asked for a count.
    void countCall(const char *controller, const char *operation);
    void clear();

    // Off: calls are counted by operation but not kept (calls() and operations() stay empty),
    // for long runs. On by default.
    void setKeepCalls(bool keep) { m_keepCalls = keep; }
    bool keepsCalls() const { return m_keepCalls; }
    // On: the calls of operations on a pair of elements are tallied per unordered pair. Off by
    // default.
    void setTallyPairs(bool tally) { m_tallyPairs = tally; }
    // The operation a string literal, as for countCall.
    void tallyPair(const char *operation, std::uint64_t a, std::uint64_t b);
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
    // The calls of one operation per pair.
    struct PairTally
    {
        QString operation;
        SimPairTally pairs;
    };
    PairTally &pairTally(const char *operation);
    const PairTally *pairTally(const QString &operation) const;

    QVector<SimCall> m_calls;
    bool m_keepCalls = true;
    bool m_tallyPairs = false;
    QHash<QString, int> m_counts;
    // The calls counted by countCall, by the addresses of their controller and operation names.
    QHash<QPair<const char *, const char *>, int> m_literalCounts;
    std::vector<PairTally> m_pairTallies;
    // The tally of each operation literal seen (a few: a look through them is quickest).
    std::vector<std::pair<const char *, std::size_t>> m_pairLiterals;
};
