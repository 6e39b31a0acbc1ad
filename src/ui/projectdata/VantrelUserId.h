#pragma once

#include "foundation/widgets/QDialogApi.h"

#include <memory>

class QLineEdit;
class QShowEvent;
class Ui_VantrelUserIdClass;
class VLClient;

// The user-identification dialog: shows the installation's company and customer number, lets
// the user enter the user name and e-mail address that identify him to the zoning service,
// checks them as they are typed and writes them to the customer identity on OK.
//
// A stored value that passes the check is shown read-only; one that is missing or fails the
// check stays editable, so OK can always be reached. The dialog answers Accepted when it wrote
// a value and Rejected otherwise (OK with nothing to edit, Escape, the close button).
class VantrelUserId : public QDialogApi
{
    Q_OBJECT

public:
    // The client is read and written, not owned, and must outlive the dialog.
    VantrelUserId(QWidget *parent, VLClient *client);
    ~VantrelUserId() override;

    static bool isValidUserName(const QString &userName);
    static bool isValidEmail(const QString &email);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void changeInformation(const QString &lInfo);
    void validInformation();

private:
    void scaleToDisplay();
    void applyStyleSheets();

    std::unique_ptr<Ui_VantrelUserIdClass> m_ui;
    VLClient *m_client;
};
