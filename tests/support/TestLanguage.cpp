/*
 * Switches the interface language for a test's lifetime and keeps CTranslate's cached texts in
 * step with the installed translator.
 */
#include "support/TestLanguage.h"

#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/InterfaceLanguage.h"

#include <QCoreApplication>

TestLanguage::TestLanguage(const QString &code)
{
    install(code);
}

TestLanguage::~TestLanguage()
{
    remove();
}

// CTranslate's cache is dropped even when loading fails, so its texts are read again in whatever
// language is then in place.
bool TestLanguage::install(const QString &code)
{
    m_loaded = installInterfaceLanguage(m_translator, code);
    CTranslate::release();
    return m_loaded;
}

// Safe to call more than once; the destructor calls it again after an explicit remove().
void TestLanguage::remove()
{
    QCoreApplication::removeTranslator(&m_translator);
    CTranslate::release();
    m_loaded = false;
}
