/*
 * Turns each server operation into a request on the owned channel: the interface id, the method's
 * place in the interface and its arguments as variants, with text arguments converted from wide
 * text. One private call sends every request, chooses how long to wait, and copies the channel's
 * 64-bit answer into the caller's long only when the status reports success.
 */
#include "eskol/BoxServerProxy.h"

#include "windows/ComChannel.h"
#include "windows/WideText.h"

namespace {

// A text argument as it goes on the wire: a null one as the empty text.
QVariant text(const char16_t *value)
{
    // A null pointer becomes the empty text, so it never reaches wideText and each method always
    // sends the same number of arguments.
    return value ? wideText(value) : QString(QLatin1String(""));
}

} // namespace

BoxServerProxy::BoxServerProxy(std::unique_ptr<ComChannel> channel) : m_channel(std::move(channel)) {}

BoxServerProxy::~BoxServerProxy() = default;

HResult BoxServerProxy::call(BoxMethod method, const QVector<QVariant> &arguments, long *answer)
{
    // Without somewhere to put the answer, the call is refused before anything is sent.
    if (!answer)
        return ComResult::invalidArgument;
    ComRequest request;
    request.interfaceId = boxServerInterfaceId;
    request.method = static_cast<int>(method);
    request.arguments = arguments;
    qint64 value = 0;
    // Show returns only once the user is done in the program, so it waits for as long as the
    // server lives; a timeout would cut the user's work short.
    const CallWait wait = method == BoxMethod::Show ? CallWait::WhileServerLives : CallWait::UntilTimeout;
    // A proxy without a channel reports itself disconnected instead of calling.
    const HResult status = m_channel ? m_channel->call(request, value, wait) : ComResult::disconnected;
    // On failure *answer keeps whatever it held, so callers must test the status before reading
    // it; the 64-bit value is narrowed to long.
    if (ComResult::succeeded(status))
        *answer = static_cast<long>(value);
    return status;
}

HResult BoxServerProxy::Init(const char16_t *application, long mode, long *answer)
{
    // The mode travels as qint64, the width the channel uses for integers.
    return call(BoxMethod::Init, {text(application), static_cast<qint64>(mode)}, answer);
}

HResult BoxServerProxy::End(long *answer)
{
    return call(BoxMethod::End, {}, answer);
}

HResult BoxServerProxy::Show(long *answer)
{
    return call(BoxMethod::Show, {}, answer);
}

HResult BoxServerProxy::OpenProject(const char16_t *file, long *answer)
{
    return call(BoxMethod::OpenProject, {text(file)}, answer);
}

HResult BoxServerProxy::SaveProject(const char16_t *file, long *answer)
{
    return call(BoxMethod::SaveProject, {text(file)}, answer);
}

HResult BoxServerProxy::CreateStudy(const char16_t *name, const char16_t *type, const char16_t *file, long *answer)
{
    return call(BoxMethod::CreateStudy, {text(name), text(type), text(file)}, answer);
}

HResult BoxServerProxy::ChangeCurrentStudy(const char16_t *name, long *answer)
{
    return call(BoxMethod::ChangeCurrentStudy, {text(name)}, answer);
}

HResult BoxServerProxy::RemoveStudy(const char16_t *name, long *answer)
{
    return call(BoxMethod::RemoveStudy, {text(name)}, answer);
}

HResult BoxServerProxy::GetStudyInfo(const char16_t *name, const char16_t *request, long *answer)
{
    return call(BoxMethod::GetStudyInfo, {text(name), text(request)}, answer);
}
