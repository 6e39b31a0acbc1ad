#pragma once

#include <QByteArray>
#include <QtTest/QTest>

#include <memory>

// A fixture built for the first row of a test function that asks for it and kept for the function's
// other rows; the next function starts without it. For rows that press and read, not for rows
// that leave something behind.
template <typename Fixture>
class PerFunctionFixture
{
public:
    // Called from the test's init(): a function other than the one it was built for drops it.
    void keepForCurrentFunction()
    {
        const QByteArray function = QTest::currentTestFunction();
        if (function == m_function)
            return;
        m_fixture.reset();
        m_function = function;
    }

    Fixture &get()
    {
        if (!m_fixture)
            m_fixture = std::make_unique<Fixture>();
        return *m_fixture;
    }

    void reset() { m_fixture.reset(); }

private:
    std::unique_ptr<Fixture> m_fixture;
    QByteArray m_function;
};
