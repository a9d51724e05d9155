/*
 * Turns tone steps into short text. A sequence is walked from its first step along the links, and
 * each step is tested against the step classes until one matches; a kind without a notation comes
 * out as ? and its number.
 */
#include "servers/tone_notation.h"

#include <cstdio>

namespace {

template <class... Args>
std::string Format(const char* format, Args... args) {
  // The longest text, an envelope like E(65535,-32768,65535,-32768,65535), has 34 characters, so
  // nothing is cut.
  char text[64];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

}  // namespace

std::string DescribeToneStep(const ToneStep& step) {
  if (const auto* tone = step.As<ToneStepTone>()) {
    if (tone->frequency == 0) return Format("R%u", unsigned{tone->duration});
    return Format("T%u/%u", unsigned{tone->frequency}, unsigned{tone->duration});
  }
  if (step.Kind() == kToneStepLoopStart) return "L";
  if (const auto* end = step.As<ToneStepLoopEnd>()) {
    // Counts 0 and 1 repeat for ever too, but print as J0 and J1 so that the text shows the actual
    // count.
    return end->count == kLoopForEver ? std::string("J") : Format("J%u", unsigned{end->count});
  }
  if (const auto* envelope = step.As<ToneStepEnvelope>()) {
    return Format("E(%u,%d,%u,%d,%u)", unsigned{envelope->attack}, int{envelope->peak}, unsigned{envelope->decay},
                  int{envelope->sustain}, unsigned{envelope->release});
  }
  if (const auto* sweep = step.As<ToneStepSweep>()) {
    return Format("S%u-%u/%u", unsigned{sweep->start}, unsigned{sweep->end}, unsigned{sweep->duration});
  }
  return Format("?%u", unsigned{step.Kind()});
}

std::string DescribeToneSequence(const ToneSequence& sequence) {
  std::string text;
  for (const ToneStep* step = sequence.First(); step; step = step->NextStep()) {
    if (!text.empty()) text += ' ';
    text += DescribeToneStep(*step);
  }
  return text;
}
