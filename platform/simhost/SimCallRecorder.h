// Records every call the plug-in makes on the simulated host, in order.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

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

    const QVector<SimCall> &calls() const { return m_calls; }
    // The operations in call order.
    QStringList operations() const;
    // How often the operation was called ("ISyAPI3DElementController::checkContact", or only
    // "checkContact").
    int count(const QString &operation) const;

private:
    QVector<SimCall> m_calls;
};
