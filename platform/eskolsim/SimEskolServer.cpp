/*
 * Turns each incoming ComRequest into at most one core call. handle checks the interface and
 * reloads the fault plan when a file is set. It then takes a fault keyed by method and first
 * argument, and either acts that fault out or runs dispatch, which checks the argument kinds and
 * calls the matching SimEskolCore method. Each call that reaches handle is logged as one line with
 * its call text and what happened to it.
 */
#include "eskolsim/SimEskolServer.h"

#include "eskolsim/SimEskolCore.h"

#include <QStringList>
#include <QThread>

namespace {

bool hasArguments(const ComRequest &request, const QVector<QVariant::Type> &types)
{
    if (request.arguments.size() != types.size())
        return false;
    for (int i = 0; i < types.size(); ++i) {
        const QVariant::Type type = request.arguments.at(i).type();
        // Only string versus non-string is checked: a string slot needs a string variant, and any
        // other slot takes anything but a string, so an int or a double both fit LongLong.
        if (types.at(i) == QVariant::String ? type != QVariant::String : type == QVariant::String)
            return false;
    }
    return true;
}

QString callText(const ComRequest &request)
{
    QStringList arguments;
    // Strings are quoted in the log and other values shown by toString, as in Init("C:/p", 3); an
    // unnamed method number reads as "Method 12(...)".
    for (const QVariant &argument : request.arguments)
        arguments.append(argument.type() == QVariant::String ? QLatin1Char('"') + argument.toString() + QLatin1Char('"')
                                                             : argument.toString());
    const QString name = boxMethodName(request.method);
    return (name.isEmpty() ? QStringLiteral("Method %1").arg(request.method) : name) + QLatin1Char('(')
        + arguments.join(QStringLiteral(", ")) + QLatin1Char(')');
}

const char16_t *utf16(const QVariant &argument, QString &holder)
{
    // The text lives in the caller's holder so the returned pointer stays valid through the core
    // call; each argument needs its own holder, hence t1 to t3.
    holder = argument.toString();
    return reinterpret_cast<const char16_t *>(holder.utf16());
}

} // namespace

SimEskolServer::SimEskolServer(SimEskolCore *core, const SimEskolLog &log) : m_core(core), m_log(log) {}

ComCallHandler::Outcome SimEskolServer::handle(const ComRequest &request, ComReply &reply)
{
    const QString call = callText(request);
    // A wrong interface gets noInterface and never consults the fault plan.
    if (request.interfaceId.compare(boxServerInterfaceId, Qt::CaseInsensitive) != 0) {
        reply.status = ComResult::noInterface;
        m_log.write(call + QStringLiteral(" -> NO SUCH INTERFACE ") + request.interfaceId);
        return Outcome::Reply;
    }
    QString planError;
    // The plan file is read again on every call, so a test can change it while the program runs.
    if (!m_faultFile.isEmpty() && !m_faults.loadFile(m_faultFile, &planError)) {
        // A plan that reads as no plan is never taken for another: the program does not go on.
        m_log.write(call + QStringLiteral(" -> FAULT FILE REFUSED ") + m_faultFile + QStringLiteral(": ") + planError);
        if (m_planRefused)
            m_planRefused(planError);
        return Outcome::Drop;
    }
    // A method number outside 1 to boxMethodCount takes no fault and goes on to dispatch; the
    // first argument's text is what the plan can match on.
    const SimEskolFaults::Fault fault = request.method >= 1 && request.method <= boxMethodCount
        ? m_faults.take(static_cast<BoxMethod>(request.method),
                        request.arguments.isEmpty() ? QString() : request.arguments.constFirst().toString())
        : SimEskolFaults::Fault();
    switch (fault.kind) {
    case SimEskolFaults::Kind::NoAnswer:
        m_log.write(call + QStringLiteral(" -> NO ANSWER"));
        return Outcome::NoReply;
    case SimEskolFaults::Kind::Drop:
        m_log.write(call + QStringLiteral(" -> DROPPED"));
        return Outcome::Drop;
    case SimEskolFaults::Kind::Killed:
        m_log.write(call + QStringLiteral(" -> KILLED"));
        if (m_kill)
            m_kill();
        return Outcome::Drop;
    case SimEskolFaults::Kind::Malformed:
        m_log.write(call + QStringLiteral(" -> MALFORMED"));
        return Outcome::Malformed;
    case SimEskolFaults::Kind::Answer:
        reply.answer = fault.answer;
        m_log.write(call + QStringLiteral(" -> ") + QString::number(fault.answer) + QStringLiteral(" (planned)"));
        return Outcome::Reply;
    case SimEskolFaults::Kind::Hold:
        // A hold blocks this thread for holdMs and then falls through to the normal call, so the
        // client gets a late but real answer.
        m_log.write(call + QStringLiteral(" HELD %1 ms").arg(fault.holdMs));
        QThread::msleep(static_cast<unsigned long>(fault.holdMs));
        break;
    case SimEskolFaults::Kind::None:
        break;
    }
    long answer = 0;
    // An argument mismatch and a failing core status both come back as invalidArgument, with no
    // answer set.
    if (!dispatch(request, answer)) {
        reply.status = ComResult::invalidArgument;
        m_log.write(call + QStringLiteral(" -> BAD ARGUMENTS"));
        return Outcome::Reply;
    }
    reply.answer = answer;
    m_log.write(call + QStringLiteral(" -> ") + QString::number(answer));
    return Outcome::Reply;
}

bool SimEskolServer::dispatch(const ComRequest &request, long &answer)
{
    const QVector<QVariant> &a = request.arguments;
    QString t1, t2, t3;
    // Status starts as invalidArgument, so a failed argument check, or a method with no case,
    // reports failure without calling the core.
    HResult status = ComResult::invalidArgument;
    switch (static_cast<BoxMethod>(request.method)) {
    case BoxMethod::Init:
        // The second argument is narrowed from long long to long for the core.
        if (hasArguments(request, {QVariant::String, QVariant::LongLong}))
            status = m_core->Init(utf16(a[0], t1), static_cast<long>(a[1].toLongLong()), &answer);
        break;
    case BoxMethod::End:
        if (hasArguments(request, {}))
            status = m_core->End(&answer);
        break;
    case BoxMethod::Show:
        if (hasArguments(request, {}))
            status = m_core->Show(&answer);
        break;
    case BoxMethod::OpenProject:
        if (hasArguments(request, {QVariant::String}))
            status = m_core->OpenProject(utf16(a[0], t1), &answer);
        break;
    case BoxMethod::SaveProject:
        if (hasArguments(request, {QVariant::String}))
            status = m_core->SaveProject(utf16(a[0], t1), &answer);
        break;
    case BoxMethod::CreateStudy:
        if (hasArguments(request, {QVariant::String, QVariant::String, QVariant::String}))
            status = m_core->CreateStudy(utf16(a[0], t1), utf16(a[1], t2), utf16(a[2], t3), &answer);
        break;
    case BoxMethod::ChangeCurrentStudy:
        if (hasArguments(request, {QVariant::String}))
            status = m_core->ChangeCurrentStudy(utf16(a[0], t1), &answer);
        break;
    case BoxMethod::RemoveStudy:
        if (hasArguments(request, {QVariant::String}))
            status = m_core->RemoveStudy(utf16(a[0], t1), &answer);
        break;
    case BoxMethod::GetStudyInfo:
        if (hasArguments(request, {QVariant::String, QVariant::String}))
            status = m_core->GetStudyInfo(utf16(a[0], t1), utf16(a[1], t2), &answer);
        break;
    }
    return ComResult::succeeded(status);
}
