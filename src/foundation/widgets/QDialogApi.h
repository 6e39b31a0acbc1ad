#pragma once

#include <QDialog>

class CTranslate;
class QShowEvent;

// The base of every dialog of the plug-in: a fixed-size dialog window with a
// title bar and a close button only, and the message catalogue at hand for
// the dialog's texts. The catalogue is the process-wide one; it may be
// released and built again (after a language change) while the dialog
// exists, so the dialog fetches it again at every show.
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

private:
    CTranslate *m_translate = nullptr;
};
