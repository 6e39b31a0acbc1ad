/*
 * Forwards construction to EskolBoxStudy and answers updateStudy with the public updated flag,
 * clearing any cancelled flag it is given.
 */
#include "support/PlainStudy.h"

PlainStudy::PlainStudy(EskolBoxProject *project, int type, quint64 id, const QString &label,
                       const QString &version, const QString &uId, const QString &layoutId)
    : EskolBoxStudy(project, type, id, label, version, uId, layoutId)
{
}

bool PlainStudy::updateStudy(bool *cancelled)
{
    if (cancelled)
        *cancelled = false;
    return updated;
}
