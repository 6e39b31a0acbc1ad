// The customer identity of the Sylvor installation's owner, as the zoning requests send it.
#pragma once

#include <QString>

class ISyAPI3DControllerFactory;

// Reads the customer values that Sylvor's start program keeps in its registry key, and the
// installation's customer number from the host. Each getter of a registry value reads it again.
class VLClient
{
public:
    explicit VLClient(ISyAPI3DControllerFactory *hostFactory);
    virtual ~VLClient();
    VLClient(const VLClient &) = delete;
    VLClient &operator=(const VLClient &) = delete;

    // "Kunden_Mail", simplified and lower-cased.
    QString getEmail();
    // "Kunden_Company", simplified.
    QString getCompany();
    // "Kunden_User", simplified.
    QString getUserName();
    // The host's customer number read at construction, simplified.
    QString getCustomerNumber() const { return m_customerNumber; }

private:
    // The value named key of the start program's key, simplified; empty when absent.
    static QString readCustomerField(const QString &key);

    ISyAPI3DControllerFactory *m_hostFactory;
    QString m_customerNumber;
    QString m_company;
    QString m_userName;
    QString m_email;
};
