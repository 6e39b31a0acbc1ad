#pragma once

// The session owner of the analysis program: it owns the automation client and turns its raw
// calls into what the session needs, telling the user what happens in the main window's status
// view and status label. Every operation answers the client's answer (1 = success), or 0 when
// there is no client.

#include "eskol/IE6BoxMX.h"

#include <QString>
#include <QStringList>

#include <functional>

#include <memory>

class CTranslate;
class QLabel;
class QTextEdit;

class IIE6BoxMain
{
public:
    // Searches for a free study index stop here; past it the search counts as failed.
    static constexpr int maxStudyIndexRounds = 10000;

    // Neither widget is owned; both may be null. Connects at once.
    IIE6BoxMain(QTextEdit *logView, QLabel *statusLabel);
    // Deletes the client, which ends the session with the program.
    ~IIE6BoxMain();
    IIE6BoxMain(const IIE6BoxMain &) = delete;
    IIE6BoxMain &operator=(const IIE6BoxMain &) = delete;

    // Creates a client when there is none, then connects it (0 when already connected). A
    // connection made after the constructor's (the program was started again, or answers only
    // now) is told to the handler before the call that needed it goes on.
    long ensureConnected(long mode);
    // Which connection to the program is the current one: counts every connection made.
    int connectionSerial() const;
    // Whether a connection to the program is open now (a call that broke drops it).
    bool isConnected() const { return m_client && m_client->isConnected(); }
    void setReconnectionHandler(std::function<void()> handler) { m_reconnected = std::move(handler); }
    // The calls whose connection broke since the last take (the program stopped answering).
    bool hasBrokenCalls() const;
    QStringList takeBrokenCalls();
    // False once a call went unanswered (the program runs, but does not answer): no call reaches
    // the program then, nor does a new client connect, until resumeCalls.
    bool isAnswering() const;
    void resumeCalls();
    void refreshTranslations();

    // A file that does not exist ends the session, drops the client and answers 1.
    long openProject(const QString &file);
    long saveProject(const QString &file);
    long removeStudy(const QString &name);
    long changeCurrentStudy(const QString &name);
    long getStudyInfo(const QString &name, const QString &request);
    // The first index i for which the program holds no study prefix + "_" + i; -1 when every
    // index below maxStudyIndexRounds is taken.
    int firstFreeStudyIndex(const QString &prefix);
    // Creates a study from an exchange file; a path holding "@" is sent as a copy in the private
    // temporary folder. The program always receives an absolute path.
    long sendStudyFile(const QString &name, const QString &type, const QString &file);
    // A study the program does not make current is not shown: the answer is then that of the
    // change, as for changeAndShowStudy.
    long createAndShowStudy(const QString &type, const QString &file, const QString &name, bool show,
                            int mode, bool profileUnknown, bool brokenFibres, bool unconnected);
    long showStudy(bool profileUnknown, bool brokenFibres, bool unconnected);
    long changeAndShowStudy(const QString &name);
    // The study type + "_1" from the file, under the wait cursor.
    long createNamedStudy(const QString &type, const QString &file);
    // Ends the session and drops the client; 0 when there is none.
    long endSession();

    bool hasClient() const { return m_client != nullptr; }
    IE6BoxMX *client() const { return m_client.get(); }

    // The name of the copy of an exchange file whose path holds "@".
    static QString atSignCopyName();

private:
    void showStatus(const QString &text, int kind) const;
    QString ongoingStudyText() const;
    void dropClient();
    void deleteClient();
    int brokenCallCount() const;
    // The existence test of a study; one the program stopped answering is asked again of the
    // program started again, which then holds the project again.
    bool holdsStudy(const QString &name);
    // Connects the client, counting a new connection.
    long connectClient(long mode);

    std::unique_ptr<IE6BoxMX> m_client;
    CTranslate *m_translate = nullptr;
    QTextEdit *m_logView = nullptr;
    QLabel *m_statusLabel = nullptr;
    // The connections made by clients already deleted.
    int m_pastConnections = 0;
    std::function<void()> m_reconnected;
    // What clients dropped since their calls broke left untold.
    QStringList m_brokenCalls;
    // A client deleted after a call went unanswered.
    bool m_unansweredBefore = false;
};
