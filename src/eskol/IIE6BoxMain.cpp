/*
 * Keeps one automation client of the analysis program and passes each project and study operation
 * to it as UTF-16 paths and names. Most operations first call ensureConnected and return 0 when no
 * client is left. They then show a translated status and return the client's answer. When a client
 * is deleted, its connection count, broken calls and unanswered state move into this object's
 * fields. This lets connectionSerial, brokenCallCount and isAnswering keep counting across
 * replaced clients. The reconnection handler runs whenever connectClient sees the connection
 * serial change.
 */
#include "eskol/IIE6BoxMain.h"

#include "eskol/EskolLogging.h"
#include "foundation/widgets/WaitCursor.h"
#include "foundation/services/LogWriter.h"
#include "foundation/services/PrivateTempFolder.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTextEdit>

#include <utility>

namespace {

// The pointer is only valid while the QString lives. A temporary such as absolute(file) lasts
// until the end of the full expression, so the client call must sit in that same expression.
const char16_t *utf16(const QString &text)
{
    return reinterpret_cast<const char16_t *>(text.utf16());
}

// The path the program receives: absolute, and empty stays empty.
QString absolute(const QString &file)
{
    return file.isEmpty() ? file : QFileInfo(file).absoluteFilePath();
}

} // namespace

IIE6BoxMain::IIE6BoxMain(QTextEdit *logView, QLabel *statusLabel)
    : m_translate(CTranslate::instance()), m_logView(logView), m_statusLabel(statusLabel)
{
    writeLog(QStringLiteral("new (ESKOL IIE6BoxMain)"), this);
    // The status is shown before the client exists, so the user sees the load message while the
    // connection is being made.
    showStatus(m_translate->loadInProgress, StatusError);
    m_client = std::make_unique<IE6BoxMX>(m_logView);
    // m_reconnected is still empty here, so the handler is never called for the constructor's own
    // connection.
    connectClient(0);
}

IIE6BoxMain::~IIE6BoxMain()
{
    // The client is released before the log line, so its teardown comes before the delete entry in
    // the log.
    m_client.reset();
    writeLog(QStringLiteral("delete (ESKOL IIE6BoxMain)"), this);
}

QString IIE6BoxMain::atSignCopyName()
{
    return QStringLiteral("temp.eebox6");
}

void IIE6BoxMain::showStatus(const QString &text, int kind) const
{
    showStatusMessage(text, m_logView, kind);
}

void IIE6BoxMain::dropClient()
{
    if (!m_client)
        return;
    // The session is ended on the client before deleteClient carries its counts over; without a
    // client this is a no-op.
    m_client->EndESKOL();
    deleteClient();
}

// Needs a client, which it dereferences. The unanswered flag is OR-ed in, so once set it stays set
// until resumeCalls, even across several deleted clients.
void IIE6BoxMain::deleteClient()
{
    m_brokenCalls += m_client->takeBrokenCalls();
    m_unansweredBefore = m_unansweredBefore || !m_client->isAnswering();
    m_pastConnections += m_client->connectionCount();
    m_client.reset();
}

int IIE6BoxMain::connectionSerial() const
{
    // For example, two connections from deleted clients plus one from the current client give
    // serial 3.
    return m_pastConnections + (m_client ? m_client->connectionCount() : 0);
}

long IIE6BoxMain::connectClient(long mode)
{
    const int before = connectionSerial();
    const long answer = m_client->InitESKOL(mode);
    // Also the first connection, when the constructor's could not be made: the program that
    // answers only now does not hold the project the session opened meanwhile.
    if (connectionSerial() != before && m_reconnected)
        m_reconnected();
    return answer;
}

bool IIE6BoxMain::isAnswering() const
{
    // Without a client this is true unless a deleted client went unanswered, so ensureConnected
    // may still build a new one.
    return !m_unansweredBefore && (!m_client || m_client->isAnswering());
}

void IIE6BoxMain::resumeCalls()
{
    m_unansweredBefore = false;
    if (m_client)
        m_client->resumeCalls();
}

long IIE6BoxMain::ensureConnected(long mode)
{
    // While not answering, no client is created, so m_client may still be null on return; every
    // caller tests it afterwards.
    if (!isAnswering())
        return 0;
    if (!m_client) {
        showStatus(m_translate->loadInProgress, StatusError);
        m_client = std::make_unique<IE6BoxMX>(m_logView);
    }
    return connectClient(mode);
}

bool IIE6BoxMain::hasBrokenCalls() const
{
    return !m_brokenCalls.isEmpty() || (m_client && m_client->hasBrokenCalls());
}

int IIE6BoxMain::brokenCallCount() const
{
    return m_brokenCalls.size() + (m_client ? m_client->brokenCallCount() : 0);
}

bool IIE6BoxMain::holdsStudy(const QString &name)
{
    const int broken = brokenCallCount();
    if (getStudyInfo(name, QString()) == 1)
        return true;
    // A false answer is trusted only if no call broke while asking. For example, with 2 broken
    // calls before and 3 after, the question is asked once more through ensureConnected.
    return brokenCallCount() > broken && getStudyInfo(name, QString()) == 1;
}

QStringList IIE6BoxMain::takeBrokenCalls()
{
    // The calls kept from deleted clients come first, followed by those of the current client;
    // both sources are left empty.
    QStringList calls = std::exchange(m_brokenCalls, {});
    if (m_client)
        calls += m_client->takeBrokenCalls();
    return calls;
}

void IIE6BoxMain::refreshTranslations()
{
    m_translate = CTranslate::instance();
}

long IIE6BoxMain::openProject(const QString &file)
{
    // Existence is tested on the path as given, so a relative path is resolved against the current
    // directory.
    if (!QFileInfo::exists(file)) {
        dropClient();
        return 1;
    }
    ensureConnected(0);
    if (!m_client)
        return 0;
    showStatus(m_translate->openingEskolProject, StatusInformation);
    return m_client->OpenProject(utf16(absolute(file)));
}

long IIE6BoxMain::saveProject(const QString &file)
{
    ensureConnected(0);
    if (!m_client)
        return 0;
    showStatus(m_translate->savingEskolProject, StatusInformation);
    return m_client->SaveProject(utf16(absolute(file)));
}

long IIE6BoxMain::removeStudy(const QString &name)
{
    ensureConnected(0);
    if (!m_client)
        return 0;
    showStatus(m_translate->deletingUpdatingEskolStudy, StatusPlain);
    return m_client->RemoveStudy(utf16(name));
}

long IIE6BoxMain::changeCurrentStudy(const QString &name)
{
    ensureConnected(0);
    if (!m_client)
        return 0;
    showStatus(m_translate->selectingEskolStudy, StatusInformation);
    return m_client->ChangeCurrentStudy(utf16(name));
}

long IIE6BoxMain::getStudyInfo(const QString &name, const QString &request)
{
    ensureConnected(0);
    if (!m_client)
        return 0;
    return m_client->GetStudyInfo(utf16(name), utf16(request));
}

int IIE6BoxMain::firstFreeStudyIndex(const QString &prefix)
{
    for (int index = 0; index < maxStudyIndexRounds; ++index) {
        if (!holdsStudy(prefix + QLatin1Char('_') + QString::number(index)))
            return index;
    }
    writeLog(QStringLiteral("     ESKOL firstFreeStudyIndex (IIE6BoxMain) - NO FREE INDEX BELOW ")
                 + QString::number(maxStudyIndexRounds) + QStringLiteral(" : ") + prefix,
             this);
    qCWarning(lcEskol).noquote() << "no free study index for" << prefix;
    return -1;
}

long IIE6BoxMain::sendStudyFile(const QString &name, const QString &type, const QString &file)
{
    ensureConnected(0);
    if (!m_client)
        return 0;
    // The log view's HTML is kept so it can be passed back to showStatusMessage once the study is
    // created, instead of leaving the creating message in place.
    const QString kept = m_logView ? m_logView->toHtml() : QString();
    showStatus(m_translate->creatingEskolStudy, StatusInformation);
    QString sent = absolute(file);
    // The copy always gets the same name, so the old copy is removed first; QFile::copy does not
    // overwrite an existing file. If the folder is empty or the copy fails, the original absolute
    // path is sent.
    if (file.contains(QLatin1Char('@'))) {
        const QString folder = privateTempFolder();
        const QString copy = folder + QLatin1Char('/') + atSignCopyName();
        if (!folder.isEmpty()) {
            QFile::remove(copy);
            if (QFile::copy(file, copy))
                sent = copy;
        }
    }
    const long answer = m_client->CreateStudy(utf16(name), utf16(type), utf16(sent));
    if (m_logView)
        showStatusMessage(kept, m_logView, StatusInformation);
    return answer;
}

long IIE6BoxMain::createAndShowStudy(const QString &type, const QString &file, const QString &name, bool show,
                                     int mode, bool profileUnknown, bool brokenFibres, bool unconnected)
{
    // The status and wait cursor come before the client check, so they are also shown when the
    // call returns 0.
    showStatus(m_translate->creatingUpdatingEskolProject, StatusPlain);
    const WaitCursor waiting;
    if (!m_client)
        return 0;
    // Starts at 1 so that a call that only shows the study (mode other than 1, or an empty file)
    // goes on to the selection.
    long answer = 1;
    if (mode == 1 && !file.isEmpty()) {
        answer = sendStudyFile(name, type, file);
        // For example, mode 1 with a failed send answering 0 returns 0 without selecting or
        // showing.
        if (answer < 1)
            return answer;
    }
    if (show) {
        const long selected = changeCurrentStudy(name);
        if (selected != 1)
            return selected;
        answer = showStudy(profileUnknown, brokenFibres, unconnected);
    }
    return answer;
}

QString IIE6BoxMain::ongoingStudyText() const
{
    return m_translate->ongoingEskolStudy;
}

long IIE6BoxMain::showStudy(bool profileUnknown, bool brokenFibres, bool unconnected)
{
    ensureConnected(0);
    if (!m_client)
        return 0;
    if (m_statusLabel)
        m_statusLabel->setText(m_translate->waitingForEskolToClose);
    QString text = ongoingStudyText();
    // Only one caution is added, in the order broken fibres, unrecognised profiles, unconnected
    // elements. With both brokenFibres and profileUnknown set, only the broken-fibres caution
    // appears.
    if (brokenFibres)
        text += m_translate->cautionBrokenFibres;
    else if (profileUnknown)
        text += m_translate->cautionUnrecognisedProfiles;
    else if (unconnected)
        text += m_translate->cautionUnconnectedElements;
    showStatus(text, StatusError);
    return m_client->ShowESKOL();
}

long IIE6BoxMain::changeAndShowStudy(const QString &name)
{
    showStatus(m_translate->creatingUpdatingEskolProject, StatusPlain);
    const WaitCursor waiting;
    if (!m_client)
        return 0;
    // A study the program does not make current is not shown: the program would show another.
    const long selected = changeCurrentStudy(name);
    if (selected != 1)
        return selected;
    ensureConnected(0);
    if (!m_client)
        return 0;
    if (m_statusLabel)
        m_statusLabel->setText(m_translate->waitingForEskolToClose);
    // Unlike showStudy, no caution text is appended here.
    showStatus(ongoingStudyText(), StatusError);
    return m_client->ShowESKOL();
}

long IIE6BoxMain::createNamedStudy(const QString &type, const QString &file)
{
    const WaitCursor waiting;
    return sendStudyFile(type + QStringLiteral("_1"), type, file);
}

long IIE6BoxMain::endSession()
{
    if (!m_client)
        return 0;
    // The client's answer to ending the session is returned after its counts are carried over by
    // deleteClient.
    const long answer = m_client->EndESKOL();
    deleteClient();
    return answer;
}
