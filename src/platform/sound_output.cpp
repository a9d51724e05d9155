/*
 * Checks a sound format against the accepted ones; both rate limits are included.
 */
#include "platform/sound_output.h"

namespace sound {

bool FormatSupported(uint32_t rate, uint16_t channels, uint16_t bits) {
  return (channels == 1 || channels == 2) && (bits == 8 || bits == 16) && rate >= 4000 && rate <= 48000;
}

}  // namespace sound
