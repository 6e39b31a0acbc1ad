/*
 * Encodes requests and replies as length-prefixed frames and takes them back out of a receive
 * buffer. Every encoder writes its payload with QDataStream at one fixed stream version and lets
 * framed prefix the byte count. The readers go through takeFrame, which consumes a frame only once
 * it is whole, and then decode the payload with the same version. A wrong magic, a short read or a
 * trailing byte rejects the frame.
 */
#include "windows/ComWire.h"

#include <QDataStream>
#include <QIODevice>

namespace {

constexpr quint32 kRequestMagic = 0x56434F52; // "VCOR"
constexpr quint32 kReplyMagic = 0x56434F41;   // "VCOA"
// A request that claims more arguments than this is malformed, even when its frame is within the
// size bound.
constexpr int kMaxArguments = 16;
constexpr quint8 kTextArgument = 1;
constexpr quint8 kIntegerArgument = 2;

QByteArray framed(const QByteArray &payload)
{
    QByteArray frame;
    QDataStream out(&frame, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    // QDataStream writes the length big-endian, and takeFrame reads it back the same way.
    out << static_cast<quint32>(payload.size());
    frame.append(payload);
    return frame;
}

QDataStream &reading(QDataStream &in)
{
    in.setVersion(QDataStream::Qt_5_15);
    return in;
}

} // namespace

QByteArray ComWire::encodeRequest(const ComRequest &request)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << kRequestMagic << request.serial << request.interfaceId << static_cast<qint32>(request.method)
        << static_cast<quint32>(request.arguments.size());
    for (const QVariant &argument : request.arguments) {
        // Every argument that is not a QString goes out as a 64-bit integer; a value that does not
        // convert becomes 0.
        if (argument.type() == QVariant::String)
            out << kTextArgument << argument.toString();
        else
            out << kIntegerArgument << argument.toLongLong();
    }
    return framed(payload);
}

QByteArray ComWire::encodeReply(const ComReply &reply)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << kReplyMagic << reply.serial << static_cast<qint32>(reply.status) << reply.answer;
    return framed(payload);
}

ComWire::Take ComWire::takeFrame(QByteArray &buffer, QByteArray &payload)
{
    if (buffer.size() < 4)
        return Take::Incomplete;
    QDataStream in(buffer);
    quint32 length = 0;
    reading(in) >> length;
    // Rejecting an oversized length here stops a reader from buffering toward a frame that the
    // bound would refuse anyway.
    if (length > static_cast<quint32>(maxFrameBytes))
        return Take::Malformed;
    // Example: a buffer of 10 bytes declaring length 4 yields payload bytes 4 to 7 and leaves 2
    // bytes for the next frame; with only 7 bytes it stays Incomplete and untouched.
    if (buffer.size() < 4 + static_cast<int>(length))
        return Take::Incomplete;
    payload = buffer.mid(4, static_cast<int>(length));
    buffer.remove(0, 4 + static_cast<int>(length));
    return Take::Complete;
}

ComWire::Take ComWire::takeRequest(QByteArray &buffer, ComRequest &request)
{
    QByteArray payload;
    const Take take = takeFrame(buffer, payload);
    if (take != Take::Complete)
        return take;
    QDataStream in(payload);
    quint32 magic = 0;
    qint32 method = 0;
    quint32 count = 0;
    reading(in) >> magic >> request.serial >> request.interfaceId >> method >> count;
    if (in.status() != QDataStream::Ok || magic != kRequestMagic || count > kMaxArguments)
        return Take::Malformed;
    request.method = method;
    request.arguments.clear();
    for (quint32 i = 0; i < count; ++i) {
        quint8 kind = 0;
        in >> kind;
        if (kind == kTextArgument) {
            QString text;
            in >> text;
            request.arguments.append(text);
        } else if (kind == kIntegerArgument) {
            qint64 value = 0;
            in >> value;
            request.arguments.append(value);
        } else {
            return Take::Malformed;
        }
    }
    // Any bytes left after the declared arguments also make the request malformed.
    return in.status() == QDataStream::Ok && in.atEnd() ? Take::Complete : Take::Malformed;
}

ComWire::Take ComWire::takeReply(QByteArray &buffer, ComReply &reply)
{
    QByteArray payload;
    const Take take = takeFrame(buffer, payload);
    if (take != Take::Complete)
        return take;
    QDataStream in(payload);
    quint32 magic = 0;
    qint32 status = 0;
    reading(in) >> magic >> reply.serial >> status >> reply.answer;
    reply.status = status;
    // The magic is checked after reading, so a short payload and a wrong magic both end as
    // Malformed.
    return in.status() == QDataStream::Ok && in.atEnd() && magic == kReplyMagic ? Take::Complete
                                                                                : Take::Malformed;
}

QByteArray ComWire::garbage()
{
    // Eleven payload bytes are fewer than the 20 a reply needs, so takeReply hits a short read and
    // rejects the frame.
    return framed(QByteArrayLiteral("not a reply"));
}

QByteArray ComWire::greeting()
{
    ComReply reply;
    reply.serial = greetingSerial;
    // Status ok and answer 0 come from ComReply's defaults.
    return encodeReply(reply);
}
