#include "foundation/widgets/QDialogApi.h"

#include "foundation/vocabulary/CTranslate.h"

#include <QShowEvent>

QDialogApi::QDialogApi(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    m_translate = CTranslate::instance();
}

QDialogApi::~QDialogApi() = default;

CTranslate *QDialogApi::catalogue() const
{
    return m_translate;
}

void QDialogApi::showEvent(QShowEvent *event)
{
    Q_UNUSED(event)
    m_translate = CTranslate::instance();
}
