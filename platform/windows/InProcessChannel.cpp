/*
 * Hands each call straight to a borrowed handler and turns its outcome into a result. Every
 * outcome other than a reply marks the channel broken for good.
 */
#include "windows/InProcessChannel.h"

#include "windows/ComCallHandler.h"

InProcessChannel::InProcessChannel(ComCallHandler *handler) : m_handler(handler) {}

HResult InProcessChannel::call(const ComRequest &request, qint64 &answer, CallWait)
{
    // Once broken, every later call returns disconnected without reaching the handler.
    if (m_broken || !m_handler)
        return ComResult::disconnected;
    ComReply reply;
    reply.serial = request.serial;
    switch (m_handler->handle(request, reply)) {
    case ComCallHandler::Outcome::Reply:
        // On a failure status, answer keeps whatever the caller put in it.
        if (ComResult::succeeded(reply.status))
            answer = reply.answer;
        return reply.status;
    case ComCallHandler::Outcome::NoReply:
        m_broken = true;
        return ComResult::timedOut;
    case ComCallHandler::Outcome::Drop:
        m_broken = true;
        return ComResult::disconnected;
    case ComCallHandler::Outcome::Malformed:
        m_broken = true;
        return ComResult::invalidData;
    }
    // Reached only for an outcome value that the switch does not name.
    return ComResult::failed;
}
