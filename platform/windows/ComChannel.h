#pragma once

#include "windows/ComWire.h"

// The client's end of a connection to a component object: one synchronous call at a time.
// A channel whose call failed for want of a connection or of a whole answer is broken: every
// later call on it answers ComResult::disconnected at once.
class ComChannel
{
public:
    virtual ~ComChannel() = default;

    // The call's status: the server's status when its reply came back (answer filled in), or the
    // failure of the call itself.
    virtual HResult call(const ComRequest &request, qint64 &answer) = 0;
    virtual bool isBroken() const = 0;
};
