#pragma once
// The ISO 11783-3 transport protocol: messages of up to 500 bytes,
// broadcast (BAM) and connection mode (RTS/CTS), both directions.

#include <cstdint>

#include "nmea/n2k/n2k_message.h"

// Queues a kind-3 message for `destination` (255: broadcast). The status
// word, when given, reads N2kTransferPending until the transfer is done (0)
// or failed (N2kTransferFailed); it must outlive the transfer. While the
// node may not send (-255 / -254) the message stays with the caller.
int16_t N2kSendTransport(uint8_t handle, N2kMessage** inout, uint8_t destination, int16_t* status);
