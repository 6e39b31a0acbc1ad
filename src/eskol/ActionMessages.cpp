/*
 * Collects one action's confirmations and failures in two lists; addOnce drops empty and repeated
 * texts, so each message appears once, in arrival order.
 */
#include "eskol/ActionMessages.h"

void ActionMessages::confirm(const QString &text)
{
    addOnce(m_confirmations, text);
}

void ActionMessages::report(const QString &text)
{
    addOnce(m_failures, text);
}

void ActionMessages::clear()
{
    m_confirmations.clear();
    m_failures.clear();
}

void ActionMessages::addOnce(QStringList &texts, const QString &text)
{
    if (!text.isEmpty() && !texts.contains(text))
        texts.append(text);
}
