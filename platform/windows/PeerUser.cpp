/*
 * Compares the peer credentials the kernel records for a connected Unix socket with this process's
 * real user id.
 */
#include "windows/PeerUser.h"

#include <sys/socket.h>
#include <unistd.h>

bool isPeerCurrentUser(qintptr socketDescriptor)
{
    if (socketDescriptor < 0)
        return false;
    struct ucred credentials {};
    socklen_t length = sizeof(credentials);
    if (::getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == ::getuid();
}
