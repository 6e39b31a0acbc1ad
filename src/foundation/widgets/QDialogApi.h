#pragma once

#include <QDialog>

class CTranslate;
class QEvent;
class QScrollArea;
class QShowEvent;

// The base of every dialog of the plug-in: a fixed-size dialog window with a
// title bar and a close button only, and the message catalogue at hand for
// the dialog's texts. The catalogue is the process-wide one; it may be
// released and built again (after a language change) while the dialog
// exists, so the dialog fetches it again at every show.
//
// Every dialog meets its texts and its screen in the same way: once its first
// show has set its values, texts and style sheets, it takes the size its form
// and its texts need within its screen (fitToTextsAndScreen). The part of the
// form named as its scrolling body scrolls where the screen is too small.
class QDialogApi : public QDialog
{
    Q_OBJECT

public:
    explicit QDialogApi(QWidget *parent = nullptr);
    ~QDialogApi() override;

    // The catalogue fetched at construction or at the latest show; never owned.
    CTranslate *catalogue() const;

protected:
    // Fetches the catalogue again, and nothing else: the event is not passed
    // on to QDialog::showEvent, so the placement over the parent that QDialog
    // gives a dialog on its first show does not happen.
    void showEvent(QShowEvent *event) override;
    // Fits the dialog after its first show event has run.
    bool event(QEvent *event) override;

    // Runs once after the first show has fitted the dialog, when its parts have their fitted
    // sizes, for what follows them (tab widths shared out of the body's width).
    virtual void fitted();

    // The part of the form above its bottom band, set in a scroll area in its place; the tab bars
    // it holds stay in view while it scrolls.
    void setScrollingBody(QWidget *body);
    // The form's own scroll area as the scrolling body.
    void setScrollingBody(QScrollArea *area);

private:
    CTranslate *m_translate = nullptr;
    QScrollArea *m_bodyArea = nullptr;
    bool m_fitted = false;
};
