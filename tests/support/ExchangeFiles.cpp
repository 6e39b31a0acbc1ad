/*
 * Builds study exchange files as text: a fixed project element around one study element whose
 * name, type and optional layout attribute come from the arguments. The body bytes are spliced in
 * as they are, and the arguments are placed in without XML escaping.
 */
#include "ExchangeFiles.h"

QByteArray exchangeFile(const QString &type, const QString &label, const QByteArray &body, const QString &layoutId)
{
    // An empty layout id leaves the LayoutId attribute out altogether. The type also forms the
    // UId: type T gives UId T_1234.
    const QString layout = layoutId.isEmpty() ? QString() : QStringLiteral(" LayoutId=\"%1\"").arg(layoutId);
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
                          "<ExpressBoxProject Name=\"house\" Version=\"6.0\">\n"
                          " <VizarudAveRevir Name=\"%1\" Version=\"6.0\" Type=\"%2\" Id=\"1234\" UId=\"%2_1234\"%3>\n")
               .arg(label, type, layout)
               .toUtf8()
        + body + QByteArrayLiteral(" </VizarudAveRevir>\n</ExpressBoxProject>\n");
}

QByteArray sectionAndMaterialBody(const QString &width, const QString &height, const QString &material)
{
    // Width, height and material go in as given, so the caller chooses how the numbers are
    // written.
    return QStringLiteral("  <PropTable Id=\"0\" Type=\"Section\"><iProp Name=\"SectionType\">3</iProp>"
                          "<dProp Name=\"b\">%1</dProp><dProp Name=\"h\">%2</dProp></PropTable>\n"
                          "  <PropTable Id=\"1\" Type=\"Material\"><sProp Name=\"UniqueId\">%3</sProp></PropTable>\n")
        .arg(width, height, material)
        .toUtf8();
}
