#pragma once

#include "windows/ComResult.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVector>

// One call through the component-object stand-in: the interface, the operation by its place in
// the interface, and its in-parameters (texts and integers only).
struct ComRequest
{
    quint32 serial = 0;
    QString interfaceId;
    int method = 0;
    QVector<QVariant> arguments; // QString or qint64
};

// The status of a call and the long the operation wrote.
struct ComReply
{
    quint32 serial = 0;
    HResult status = ComResult::ok;
    qint64 answer = 0;
};

// The bytes of calls and replies between a client and a local server: a four-byte length, then
// the fields. Frames are bounded; a frame that is too long or does not decode is malformed.
class ComWire
{
public:
    static constexpr int maxFrameBytes = 1 << 20;

    enum class Take { Incomplete, Complete, Malformed };

    static QByteArray encodeRequest(const ComRequest &request);
    static QByteArray encodeReply(const ComReply &reply);
    // Takes the first whole frame from the front of the buffer.
    static Take takeRequest(QByteArray &buffer, ComRequest &request);
    static Take takeReply(QByteArray &buffer, ComReply &reply);

    // Bytes that no reader accepts as a reply (what a broken server might send).
    static QByteArray garbage();

    // The serial of the reply a server sends each client it takes in, before any call: it
    // answers there. No call has this serial.
    static constexpr quint32 greetingSerial = 0;
    static QByteArray greeting();

private:
    static Take takeFrame(QByteArray &buffer, QByteArray &payload);
};
