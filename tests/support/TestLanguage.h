#pragma once

#include <QString>
#include <QTranslator>

// The interface language of a test. install() puts a language's translations in place and drops
// the cached texts of CTranslate, so that they are read again in that language; the destructor
// (or remove()) takes the translations out and drops the cached texts again.
class TestLanguage
{
public:
    TestLanguage() = default;
    explicit TestLanguage(const QString &code);
    ~TestLanguage();
    TestLanguage(const TestLanguage &) = delete;
    TestLanguage &operator=(const TestLanguage &) = delete;

    // False when the language's translations cannot be loaded.
    bool install(const QString &code);
    void remove();
    bool isLoaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};
