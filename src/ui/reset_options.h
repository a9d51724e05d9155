#pragma once
// "Reset Options": the user's options back to their defaults. Run by the
// menu row once confirmed and by the Demo Mode set-up.

#include "kernel/mailbox_address.h"

// Deletes every settings item below 112 but the kept ones (the unit's own
// identity, the stored state and the Demo Mode flag among them), closes the
// menus, reloads the settings, sets language 0 (English), writes the
// default layout again and rebuilds the screen. `owner` is the caller's
// mailbox, on whose behalf the menus are closed.
void ResetOptions(const MailboxAddress& owner);
