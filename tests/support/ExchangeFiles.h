// Small study exchange files for the tests of the analysis-program session.
#pragma once

#include <QByteArray>
#include <QString>

// A study exchange file holding one study; `body` is placed inside its study element.
QByteArray exchangeFile(const QString &type, const QString &label, const QByteArray &body = QByteArray(),
                        const QString &layoutId = QString());
// The body of a single-element study: a rectangular section b x h (metres) and a material.
QByteArray sectionAndMaterialBody(const QString &width, const QString &height, const QString &material);
