#pragma once
// The SDL end of the unit's sound output. The shell opens the sound device
// once, on the main thread, at 8000 Hz with two channels of 16 bits (SDL
// converts to what the device plays) and keeps it open; the output's Open
// and Close only start and stop taking buffers. So no firmware task makes an
// SDL call, and none waits for the main thread.
//
// SDL's audio callback copies queued buffers, marks the ones it finished
// done and posts their notices, under a lock of its own that nothing else
// is taken under.

#include <string>

namespace sound {

// Opens the device through SDL's audio driver (SDL_AUDIODRIVER, or SDL's
// own choice); when none opens, through the "dummy" driver, which plays
// into nothing at the same pace. Until then the output queues what it is
// given. Returns the driver's name, or "" when even the dummy driver failed
// (the output then refuses to open, and sounds are dropped). Later calls
// change nothing.
std::string StartSystemOutput();

// What the device plays, as SDL gave it: "8000 Hz, 2 channels, 16 bits".
std::string SystemOutputFormat();

}  // namespace sound
