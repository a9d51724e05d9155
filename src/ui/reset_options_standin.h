#pragma once
// The least of the menu items that the Demo Mode set-up needs before they
// exist: "Reset Options". Calls are counted for tests; the menu items
// replace it.

// Resets the user's options to their defaults.
void ResetOptions();

// How often `ResetOptions` was called (stand-in only).
int ResetOptionsCalls();
