#include "graphics/display_lock.h"

// Until the kernel's Mutex is wired in, the display is used from one task.
void DisplayMutex::Lock() {}
void DisplayMutex::Unlock() {}
