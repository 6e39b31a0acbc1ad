#pragma once

#include "windows/ComWire.h"

// The server's end of a component object: it carries out one call and says what goes back.
class ComCallHandler
{
public:
    // Reply: the reply is sent. The others stand for a server gone wrong: NoReply keeps the
    // connection but never answers; Drop closes the connection; Malformed sends bytes that are no
    // reply.
    enum class Outcome { Reply, NoReply, Drop, Malformed };

    virtual ~ComCallHandler() = default;
    virtual Outcome handle(const ComRequest &request, ComReply &reply) = 0;
};
