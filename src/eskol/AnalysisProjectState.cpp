#include "eskol/AnalysisProjectState.h"

namespace {

// The answers of the program to opening a project (1 opened, -1 opened in an older format that
// needs a new name, -10 opened read-only); any other is a refusal.
constexpr long kOpened = 1;
constexpr long kOpenedNeedsNewName = -1;
constexpr long kOpenedReadOnly = -10;

} // namespace

void AnalysisProjectState::opened(long answer, bool fileExists, int connection)
{
    m_access = answer == kOpenedNeedsNewName ? Access::NeedsNewName
        : answer == kOpenedReadOnly          ? Access::ReadOnly
                                             : Access::Saveable;
    m_opened = true;
    const bool held = answer == kOpened || answer == kOpenedNeedsNewName || answer == kOpenedReadOnly;
    if (!fileExists)
        m_holder = Holder::NewProject;
    else
        m_holder = held ? Holder::Connection : Holder::Nobody;
    m_connection = connection;
}

void AnalysisProjectState::sessionEnded(bool fileExists)
{
    m_holder = fileExists ? Holder::Nobody : Holder::NewProject;
}

void AnalysisProjectState::saved(int connection)
{
    m_holder = Holder::Connection;
    m_connection = connection;
}

bool AnalysisProjectState::isHeldBy(int connection, bool fileExists) const
{
    switch (m_holder) {
    case Holder::NewProject:
        return !fileExists;
    case Holder::Connection:
        return m_connection == connection;
    case Holder::Nobody:
        break;
    }
    return false;
}
