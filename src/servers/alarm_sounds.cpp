/*
 * Holds the short alarm sounds as constant record lists and turns a chosen list into a playable
 * ToneSequence. BuildAlarmSound looks the list up in kSoundsOfKind by kind and variant, then
 * AppendToneRecords walks it to its end record and appends one step object for each record. The
 * longer tunes in the table's third column are defined in alarm_tunes.cpp and take the same path.
 */
#include "servers/alarm_sounds.h"

#include <array>

namespace {

using namespace tone_records;

// Deep alarm (and high fluid): two alternating tones, or a falling sweep.
constexpr ToneRecord kTwoTones[] = {Loop(), Tone(683, 256), Tone(256, 256), Again(), End()};
// One fall lasts 1024, as long as two rounds of the alternating tones.
constexpr ToneRecord kFallingSweep[] = {Loop(), Sweep(683, 256, 1024), Again(), End()};

// Shallow alarm (and low fluid): a rising scale, or a rising sweep.
constexpr ToneRecord kRisingScale[] = {
    Loop(),         Tone(256, 128),  Tone(323, 128),  Tone(384, 128),  Tone(512, 128), Tone(645, 128),
    Tone(767, 128), Tone(1024, 128), Tone(1290, 128), Tone(1534, 128), Again(),        End(),
};
// Covers the range of the scale above, 256 to 1534, in 512 instead of nine notes of 128.
constexpr ToneRecord kRisingSweep[] = {Loop(), Sweep(256, 1534, 512), Again(), End()};

// Zone alarm: a quick figure of sixteen notes, or two swelling sweeps.
constexpr ToneRecord kQuickFigure[] = {
    Loop(),        Tone(256, 64), Tone(192, 64), Tone(323, 64), Tone(256, 64), Tone(384, 64),
    Tone(323, 64), Tone(256, 64), Tone(323, 64), Tone(645, 64), Tone(767, 64), Tone(645, 64),
    Tone(574, 64), Tone(512, 64), Tone(384, 64), Tone(323, 64), Tone(287, 64), Again(),
    End(),
};
// Both sweeps start at 512, so the pitch drops back from 645 before it climbs to 767.
constexpr ToneRecord kSwellingSweeps[] = {Loop(), Sweep(512, 645, 256), Sweep(512, 767, 256), Again(), End()};

// Fish alarms: a short warble around a top note that falls at the end; each
// size class sounds an octave below the next larger one.
constexpr std::array<ToneRecord, 8> FishTones(uint16_t top, uint16_t a, uint16_t b, uint16_t c, uint16_t last) {
  // For kFishTones3 this gives 2048, 1933, 2048, 1825, 2048, 1722, 1534: seven tones of 100, with
  // no loop in the list.
  return {Tone(top, 100), Tone(a, 100), Tone(top, 100), Tone(b, 100),
          Tone(top, 100), Tone(c, 100), Tone(last, 100), End()};
}
// Each sweep starts at the pitch where the one before it ended, so the warble glides without a
// jump. Six sweeps of 100 make it 100 shorter than the tones.
constexpr std::array<ToneRecord, 7> FishSweeps(uint16_t top, uint16_t a, uint16_t b, uint16_t c, uint16_t last) {
  return {Sweep(top, a, 100), Sweep(a, top, 100), Sweep(top, b, 100), Sweep(b, top, 100),
          Sweep(top, c, 100), Sweep(c, last, 100), End()};
}
// The digit in these names is the row of kSoundsOfKind that uses the list. They are constants at
// namespace scope because the table keeps the pointers from data(), which must stay valid for the
// whole run.
constexpr auto kFishTones3 = FishTones(2048, 1933, 1825, 1722, 1534);
constexpr auto kFishSweeps3 = FishSweeps(2048, 1933, 1825, 1722, 1534);
constexpr auto kFishTones4 = FishTones(1024, 967, 912, 861, 767);
constexpr auto kFishSweeps4 = FishSweeps(1024, 967, 912, 861, 767);
constexpr auto kFishTones5 = FishTones(512, 483, 456, 431, 384);
constexpr auto kFishSweeps5 = FishSweeps(512, 483, 456, 431, 384);
constexpr auto kFishTones6 = FishTones(256, 242, 228, 215, 192);
constexpr auto kFishSweeps6 = FishSweeps(256, 242, 228, 215, 192);

// Chart logging running out.
constexpr ToneRecord kTrill[] = {Loop(), Tone(1024, 150), Tone(967, 150), Again(), End()};
// One sweep lasts 300, the same as the two trill tones of 150 together.
constexpr ToneRecord kTrillSweep[] = {Loop(), Sweep(1024, 967, 300), Again(), End()};

// Demo Mode is silent.
constexpr ToneRecord kSilence[] = {Rest(0), End()};

// Device alarms.
constexpr ToneRecord kDoubleBeep[] = {Tone(1024, 128), Tone(1024, 128), End()};

// The rest separates the sweep from the closing tone, which goes on in the sweep's direction: up
// to 1534, then 2048.
constexpr ToneRecord kRiseAndHigh[] = {Sweep(512, 1534, 128), Rest(128), Tone(2048, 128), End()};
constexpr ToneRecord kFallAndLow[] = {Sweep(2048, 1534, 128), Rest(128), Tone(512, 128), End()};

using Variants = std::array<const ToneRecord*, kAlarmSoundVariantCount>;

// The row is the alarm kind and the column the variant, so the rows must keep the order of the
// kind numbers. Kinds without a third sound of their own repeat the first. A row left out would
// still compile but hold null pointers, which AppendToneRecords would dereference.
constexpr Variants kSoundsOfKind[kAlarmKindCount] = {
    {kTwoTones, kFallingSweep, kSlowTune},                      // 0 deep
    {kRisingScale, kRisingSweep, kRunningTune},                 // 1 shallow
    {kQuickFigure, kSwellingSweeps, kLowTune},                  // 2 zone
    {kFishTones3.data(), kFishSweeps3.data(), kFishTones3.data()},  // 3 smallest fish
    {kFishTones4.data(), kFishSweeps4.data(), kFishTones4.data()},  // 4
    {kFishTones5.data(), kFishSweeps5.data(), kFishTones5.data()},  // 5 largest fish
    {kFishTones6.data(), kFishSweeps6.data(), kFishTones6.data()},  // 6
    {kTrill, kTrillSweep, kTrill},                              // 7 ten minutes of logging left
    {kTrill, kTrillSweep, kTrill},                              // 8 five minutes left
    {kSilence, kSilence, kSilence},                             // 9 Demo Mode
    {kDoubleBeep, kDoubleBeep, kDoubleBeep},                    // 10 device alarms
    {kDoubleBeep, kDoubleBeep, kDoubleBeep},                    // 11
    {kDoubleBeep, kDoubleBeep, kDoubleBeep},                    // 12
    {kTwoTones, kFallingSweep, kSlowTune},                      // 13 high fluid
    {kRisingScale, kRisingSweep, kRunningTune},                 // 14 low fluid
    {kRiseAndHigh, kRiseAndHigh, kRiseAndHigh},                 // 15
    {kFallAndLow, kFallAndLow, kFallAndLow},                    // 16
};

// Which fields count depends on the kind: a tone reads a and c, a sweep a, b and c, and a loop end
// only d.
RefPtr<ToneStep> StepOfRecord(const ToneRecord& record) {
  switch (record.kind) {
    case kToneStepTone:
      return MakeRef<ToneStepTone>(record.a, record.c);
    case kToneStepLoopStart:
      return MakeRef<ToneStepLoopStart>();
    case kToneStepLoopEnd:
      return MakeRef<ToneStepLoopEnd>(record.d);
    case kToneStepSweep:
      return MakeRef<ToneStepSweep>(record.a, record.b, record.c);
    default:
      return RefPtr<ToneStep>();
  }
}

}  // namespace

void AppendToneRecords(const ToneRecord* records, ToneSequence* sequence) {
  // Only the end record stops the walk, so a list without End() would be read past its last
  // element. The end record itself adds no step.
  for (const ToneRecord* record = records; record->kind != kToneListEnd; ++record) {
    sequence->Append(StepOfRecord(*record));
  }
}

const ToneRecord* AlarmSoundRecords(uint32_t kind, uint32_t variant) {
  // Kind 20 with variant 5 therefore gives kTwoTones. Both values are unsigned, so these two
  // checks cover the whole range.
  if (kind >= kAlarmKindCount) kind = 0;
  if (variant >= kAlarmSoundVariantCount) variant = 0;
  return kSoundsOfKind[kind][variant];
}

void BuildAlarmSound(uint32_t kind, uint32_t variant, RefPtr<ToneSequence>* out) {
  *out = MakeToneSequence();
  // The caller's pointer has been replaced by now, so when no sequence could be made it is left
  // null.
  if (*out) AppendToneRecords(AlarmSoundRecords(kind, variant), out->get());
}
