// Lets a dialog be dismissed without any of its buttons: Escape and the window's close button
// end it at once with no button clicked. A message box would otherwise take them for one of its
// buttons (the toolkit picks a lone No button as the escape one).
#pragma once

#include <QObject>

class QDialog;

class DismissalFilter : public QObject
{
    Q_OBJECT

public:
    // Watches the dialog, which owns the filter.
    explicit DismissalFilter(QDialog *dialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QDialog *m_dialog = nullptr;
};
