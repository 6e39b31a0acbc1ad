/*
 * Test mode makes QStandardPaths give test-specific locations, so settings the code writes stay
 * out of the user's real folders.
 */
#include "support/TemporaryUserFolder.h"

#include <QStandardPaths>

TemporaryUserFolder::TemporaryUserFolder()
{
    QStandardPaths::setTestModeEnabled(true);
}

QString TemporaryUserFolder::path() const
{
    return m_dir.path() + QLatin1Char('/');
}
