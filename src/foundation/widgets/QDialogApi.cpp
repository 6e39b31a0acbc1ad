/*
 * Gives each dialog of the plug-in its window flags and catalogue, and fits it once. event hands
 * the event to QDialog first, so showEvent has fetched the catalogue again before the first Show
 * fits the dialog, and fitted runs later from the event queue.
 */
#include "foundation/widgets/QDialogApi.h"

#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/DialogFitting.h"
#include "foundation/widgets/TabBarsInView.h"

#include <QEvent>
#include <QScrollArea>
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

bool QDialogApi::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    // m_fitted keeps a later show, after a hide, from fitting the dialog again or calling fitted a
    // second time.
    if (event->type() == QEvent::Show && !m_fitted) {
        m_fitted = true;
        fitToTextsAndScreen(this, m_bodyArea);
        // Once the fitted sizes have reached every part of the form.
        QMetaObject::invokeMethod(this, &QDialogApi::fitted, Qt::QueuedConnection);
    }
    return handled;
}

void QDialogApi::fitted() {}

void QDialogApi::setScrollingBody(QWidget *body)
{
    // scrollInPlace may give no area, in which case no TabBarsInView is made.
    m_bodyArea = scrollInPlace(body);
    if (m_bodyArea)
        new TabBarsInView(m_bodyArea);
}

void QDialogApi::setScrollingBody(QScrollArea *area)
{
    m_bodyArea = area;
    if (area)
        keepOutOfTabChain(area);
}
