#pragma once

#include "windows/ComWire.h"

// How long a call waits for its reply: at most the runtime's call timeout, or for as long as the
// server lives (a call that hands the user over to the server's own window, which answers when
// the user is done there); either fails at once when the connection drops.
enum class CallWait { UntilTimeout, WhileServerLives };

// The client's end of a connection to a component object: one synchronous call at a time.
// A channel whose call failed for want of a connection or of a whole answer is broken: every
// later call on it answers ComResult::disconnected at once.
class ComChannel
{
public:
    virtual ~ComChannel() = default;

    // The call's status: the server's status when its reply came back (answer filled in), or the
    // failure of the call itself.
    virtual HResult call(const ComRequest &request, qint64 &answer, CallWait wait) = 0;
    virtual bool isBroken() const = 0;
};
