#pragma once

#include <QString>

class ISyAPI3DControllerFactory;

// The customer identity of the host installation: the company, user, address and
// e-mail that the host's start program keeps in its registry key, with the host's
// customer-number file as the fallback for values the key does not hold. The user
// name and the e-mail are written back when the user identifies himself.
class VLClient
{
public:
    // Reads the customer number from the host and every field; hostFactory may be
    // null (no customer number then) and is not owned.
    explicit VLClient(ISyAPI3DControllerFactory *hostFactory);
    virtual ~VLClient();

    // Read again from the start program's key (or the file), kept and returned;
    // the e-mail in lower case.
    QString getEmail();
    QString getCompany();
    QString getUserName();

    // The values read at construction.
    QString getCustomerNumber() const { return m_customerNumber; }
    QString getClientNumber() const { return getCustomerNumber(); }
    QString getCountry() const { return m_country; }
    QString getAddress() const { return m_address; }
    QString getCity() const { return m_city; }
    QString getTelephone() const { return m_telephone; }

    // Keep the text simplified (the e-mail also lower-cased) and write it to the
    // start program's key.
    void setEmail(const QString &email);
    void setUserName(const QString &userName);

    // The value `key` of the start program's key, simplified, when the key holds
    // it (an empty value counts); otherwise that line of the customer-number file.
    QString readCustomerField(const QString &key, int line) const;
    // Line `line` (from 1) of the customer-number file, simplified; empty when the
    // host's executable folder is unknown, the file is missing or shorter.
    QString readClientNumberFile(int line) const;
    // Writes the text, simplified, as the value `key` of the start program's key.
    void writeCustomerField(const QString &key, const QString &text) const;

private:
    ISyAPI3DControllerFactory *m_hostFactory;
    QString m_customerNumber;
    QString m_company;
    QString m_userName;
    QString m_address;
    QString m_city;
    QString m_country;
    QString m_telephone;
    QString m_email;
};
