#pragma once

#include <QtGlobal>

// True when the process at the other end of a connected local socket runs as the current user.
// False when that cannot be established.
bool isPeerCurrentUser(qintptr socketDescriptor);
