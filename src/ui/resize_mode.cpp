/*
 * Starts at 0, so no resize is under way at start-up.
 */
#include "ui/resize_mode.h"

uint8_t resizeMode = 0;
