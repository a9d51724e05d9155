#pragma once
// The "Graphics" message server. It serves no mail: it makes component 10
// known, so that the servers that wait for the display go on with their
// set-up. Mail addressed to it has no effect.

#include "services/message_server.h"

// The server's entry, run once by the start-up walk with the host mailbox.
void GraphicsTask(ServerRegistration* registration);
