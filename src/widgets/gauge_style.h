#pragma once
// The look of a dial gauge: its kind, caption and units, the angles its
// scale sweeps, the value range and tick steps, letter labels, needle and
// face styles, colours and up to six coloured bands. Gauge panes, data
// overlays and the gauge setup keep styles in their settings through
// `WriteGaugeStyle` / `ReadGaugeStyle` and build new ones from the table of
// default layouts.
//
// Angles are in degrees, 0 straight up, growing clockwise. Styles come from
// the settings file and the user's setup, so `Check` (run by the reader and
// by `GaugeElement::SetStyle`) brings every field into what the dial can draw.

#include <cstdint>

#include "foundation/string.h"

class Stream;

constexpr int kGaugeBandGroups = 2;  // group 0 the low bands, group 1 the high bands
constexpr int kGaugeBands = 3;       // band j is drawn in logical colour 1, 3 or 4
constexpr uint32_t kGaugeKindNone = 15;
constexpr int kGaugeDefaultKinds = 13;
constexpr uint32_t kGaugeKindTachometer = 2;  // the kind with three needles

// One default layout; rows of `kGaugeDefaults` by kind.
struct GaugeDefault {
  const char* caption;  // null for none
  const char* units;
  int32_t start_angle, end_angle;
  int32_t min_value, max_value;
  int32_t minor_step, major_step;
  int32_t letter_set, reverse, needle_style, face_style;
  uint8_t band_on[kGaugeBandGroups][kGaugeBands];
  int32_t band_low[kGaugeBandGroups][kGaugeBands];
  int32_t band_high[kGaugeBandGroups][kGaugeBands];
  int32_t transparent_face, colour_set, caption_position;
  uint8_t full_dial;
};

extern const GaugeDefault kGaugeDefaults[kGaugeDefaultKinds];

class GaugeStyle {
 public:
  static constexpr int32_t kLetterSets = 6;
  static constexpr int32_t kNeedleStyles = 5;
  // The most ticks a scale draws; a finer minor step is coarsened.
  static constexpr int64_t kMostTicks = 720;

  // The empty style: kind 15, empty texts, every number 0.
  GaugeStyle() = default;

  // The style of a kind from row `kind` of a table of `kGaugeDefaultKinds`
  // rows; the empty style for any other kind.
  static GaugeStyle CreateFromDefaults(uint32_t kind, const GaugeDefault* table = kGaugeDefaults);

  bool IsEmpty() const { return kind == kGaugeKindNone; }
  // Any kind but 0..12 makes the empty style; a letter set outside 0..5
  // becomes 0, a needle style outside 0..4 becomes 0, a colour set other
  // than 0 becomes 1, steps below 1 become 1, and the minor step is raised so
  // that at most `kMostTicks` ticks are drawn.
  void Check();

  uint32_t kind = kGaugeKindNone;
  String caption;
  String units;
  int32_t start_angle = 0;
  int32_t end_angle = 0;
  int32_t min_value = 0;
  int32_t max_value = 0;
  int32_t minor_step = 0;  // a tick every minor_step units
  int32_t major_step = 0;  // a labelled tick at multiples; from 1000 on the labels are in thousands
  uint8_t full_dial = 0;   // 1: a round face; 0: only the scale arc
  int32_t letter_set = 0;  // 0 numbers; 1..5 letters of the letter table
  int32_t reverse = 0;     // non-zero: values grow counter-clockwise
  int32_t needle_style = 0;
  int32_t face_style = 0;        // 1: a digital window and no needles
  int32_t transparent_face = 0;  // > 0: the inner face is transparent, texts outlined
  int32_t colour_set = 0;
  int32_t caption_position = 0;  // 0 above the centre, 1 below, 2 right, 3 left, else the centre
  uint8_t band_on[kGaugeBandGroups][kGaugeBands] = {};
  int32_t band_low[kGaugeBandGroups][kGaugeBands] = {};
  int32_t band_high[kGaugeBandGroups][kGaugeBands] = {};
};

// The stream form: u16 kind; unless 15, u16 face style, transparent face,
// colour set and needle style, the caption and units, u32 start and end
// angle, minimum, maximum, minor and major step, u16 letter set, reverse and
// caption position, bool full dial, and per group and band bool on, u32 low
// and high. The u16 items read back sign-extended. A record of a kind the
// dial does not know is read whole and gives the empty style.
Stream& WriteGaugeStyle(Stream& stream, const GaugeStyle& style);
Stream& ReadGaugeStyle(Stream& stream, GaugeStyle& style);

// The four letters (not NUL-ended) of a letter set (0..5), labelling in order the minimum,
// a quarter of the range, three quarters and the maximum; a blank is no label.
const char* GaugeLetters(int32_t letter_set);
