#pragma once

#include "windows/ComChannel.h"

class ComCallHandler;

// A channel to an object registered in the same process: the call goes straight to its handler,
// which is borrowed. A handler that does not reply makes the call time out at once, whatever its
// wait (a server in this process cannot be waited for); one that drops the connection or answers
// garbage breaks the channel, as a remote one would.
class InProcessChannel : public ComChannel
{
public:
    explicit InProcessChannel(ComCallHandler *handler);

    HResult call(const ComRequest &request, qint64 &answer, CallWait wait) override;
    bool isBroken() const override { return m_broken; }

private:
    ComCallHandler *m_handler = nullptr;
    bool m_broken = false;
};
