#pragma once

#include "softwaremanager/UpdateInformation.h"

#include <QObject>
#include <QString>

class QLibrary;
class VersionNumber;

// The plug-in's link to the maker's software-manager library, which checks for, downloads and
// installs updates of the maker's products. The library is loaded only by its absolute path,
// from the folder softwareManagerFolder() chooses (a folder and a file no other user can
// write); without it every call reports failure and the plug-in runs on.
class VLLib_SoftwareManager : public QObject
{
    Q_OBJECT

public:
    static constexpr qint32 statusLoaded = 0;
    static constexpr qint32 statusLoadFailed = -2;

    // receiver: the object the library calls back, borrowed; application: the plug-in module's
    // path, which names the installation.
    VLLib_SoftwareManager(QObject *receiver, const QString &name, const QString &application, bool option1,
                          bool option3);
    ~VLLib_SoftwareManager() override;

    bool isLoaded() const;
    qint32 status() const { return m_status; }
    const QString &libraryFolder() const { return m_libraryFolder; }

    // Writes the request file and lets the library check (mode 1: asked by the user; install:
    // download and install at once). True when the library returned a form; false, with
    // nothing written, when the library is not loaded.
    bool checkUpdate(int mode, bool install);
    // Lets the library fill the record after a check and keeps a copy of it; false, with the
    // record unchanged, without library or check.
    bool readUpdateInformation(UpdateInformation *record);
    UpdateInformation updateInformation() const { return m_info; }

    // The request file "Update.xml" in the private temporary folder, in the iso-8859-1 it
    // declares; a null text when it cannot be written.
    QString writeUpdateRequestFile() const;

    // The request's values. Each setter ignores an empty text and a zero number.
    void setOption2(bool option2) { m_option2 = option2; }
    void setColors(const QString &background, const QString &theme);
    // extra is kept and not written.
    void setForm(const QString &title, const QString &language, const QString &picture, const QString &icon,
                 const QString &extra);
    void setFont(const QString &family, const QString &textColor, const QString &activeColor, int size);
    void setApiVersion(int version, int build);
    void setSetup(const QString &setup);
    void setCheck(const QString &check);
    // The analysis program the plug-in works with; its version is taken only when its code is
    // not 0 (a version whose numbers all end in 0 counts as none).
    void setThirdPartyApplication(const QString &attribute, const QString &message, const VersionNumber &version);

private:
    QString m_libraryFolder;
    QLibrary *m_library = nullptr;
    QObject *m_receiver = nullptr;
    bool m_option1 = false;
    bool m_option3 = false;
    QString m_name;
    QString m_application;
    UpdateInformation m_info;
    bool m_option2 = false;
    void *m_formHandle = nullptr;
    QString m_title;
    QString m_language;
    QString m_fontFamily = QStringLiteral("Arial");
    QString m_textColor = QStringLiteral("rgb(60,60,60)");
    QString m_activeColor = QStringLiteral("rgb(0,106,149)");
    qint32 m_fontSize = 12;
    QString m_background = QStringLiteral("rgb(212, 208, 200)");
    QString m_theme = QStringLiteral("rgb(0,106,149)");
    QString m_picture;
    QString m_icon;
    QString m_formExtra;
    qint32 m_status = statusLoadFailed;
};
