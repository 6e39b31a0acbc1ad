#include "foundation/widgets/NestedEvents.h"

#include <QCoreApplication>

namespace {

// How often a long loop lets the events in.
constexpr qint64 kPacedIntervalMs = 100;

// How many of the places are open on the stack (one thread: the host's GUI thread).
int g_depth = 0;

} // namespace

NestedEvents::Scope::Scope()
{
    ++g_depth;
}

NestedEvents::Scope::~Scope()
{
    Q_ASSERT(g_depth > 0);
    --g_depth;
}

bool NestedEvents::isOpen()
{
    return g_depth > 0;
}

void NestedEvents::process()
{
    if (!QCoreApplication::instance())
        return;
    const Scope scope;
    QCoreApplication::processEvents();
}

NestedEvents::Pacer::Pacer()
{
    m_sinceLast.start();
}

void NestedEvents::Pacer::pass()
{
    if (m_sinceLast.elapsed() < kPacedIntervalMs)
        return;
    NestedEvents::process();
    m_sinceLast.restart();
}
