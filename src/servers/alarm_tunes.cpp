// The three long alarm tunes. Notes are those of the built-in sounds: equal
// temperament with C = 256 Hz, rounded to whole hertz.
//
// The synthesis plays a tone into one buffer of at most 1.25 s, so a longer
// tone sounds as a held note of that length; only the closing notes of the
// slow and running tunes are that long.

#include "servers/tone_records.h"

namespace {

using namespace tone_records;

constexpr uint16_t G3 = 192, A3 = 215, Bb3 = 228, B3 = 242;
constexpr uint16_t C4 = 256, D4 = 287, Eb4 = 304, E4 = 323, F4 = 342, Fs4 = 362, G4 = 384, Gs4 = 406, A4 = 431,
                   B4 = 483;
constexpr uint16_t C5 = 512, D5 = 574, E5 = 645, F5 = 683, Fs5 = 724, G5 = 767, Gs5 = 813, A5 = 861;

// Note lengths of the slow and low tunes.
constexpr uint16_t kEighth = 128, kQuarter = 256, kDotted = 384, kHalf = 512, kDottedHalf = 768, kWhole = 1024;
// The running tune moves in notes of one length.
constexpr uint16_t kRun = 128;

}  // namespace

// A slow hymn in G major, five phrases with a breath after each; the last
// tone is held before the long pause.
const ToneRecord kSlowTune[] = {
    Loop(),
    Tone(D4, kHalf), Tone(G4, kHalf), Tone(A4, kHalf), Tone(B4, kDottedHalf), Tone(A4, kQuarter),
    Tone(G4, kHalf), Tone(B4, kHalf), Tone(D5, kWhole),
    Tone(B4, kHalf), Tone(C5, kHalf), Tone(B4, kHalf), Tone(A4, kWhole),
    Rest(kQuarter),
    Tone(D4, kHalf), Tone(A4, kHalf), Tone(B4, kHalf), Tone(C5, kDottedHalf), Tone(B4, kQuarter),
    Tone(A4, kHalf), Tone(C5, kHalf), Tone(E5, kWhole),
    Tone(D5, kHalf), Tone(C5, kQuarter), Tone(B4, kQuarter), Tone(A4, kHalf), Tone(G4, kWhole),
    Rest(kEighth),
    Tone(B4, kHalf), Tone(D5, kHalf), Tone(G5, kDottedHalf), Tone(Fs5, kQuarter),
    Tone(E5, kHalf), Tone(D5, kHalf), Tone(E5, kQuarter), Tone(Fs5, kQuarter), Tone(G5, kWhole),
    Tone(E5, kHalf), Tone(D5, kWhole),
    Rest(kHalf),
    Tone(B4, kHalf), Tone(C5, kEighth), Tone(B4, kEighth), Tone(A4, kHalf),
    Tone(G4, kHalf), Tone(E4, kHalf), Tone(Fs4, kHalf), Tone(A4, kWhole),
    Rest(kQuarter),
    Tone(D4, kHalf), Tone(G4, kHalf), Tone(B4, kHalf), Tone(D5, kDottedHalf), Tone(C5, kQuarter),
    Tone(B4, kHalf), Tone(A4, kHalf), Tone(D5, kHalf), Tone(Fs4, kHalf), Tone(G4, 4352),
    Rest(1536),
    Again(),
    End(),
};

// A perpetual motion in A minor: eleven bars of running arpeggios and scales
// over A minor, D minor and E major, closing on a long low A.
const ToneRecord kRunningTune[] = {
    Loop(),
    Tone(A3, kRun), Tone(C4, kRun), Tone(E4, kRun), Tone(A4, kRun), Tone(C5, kRun), Tone(A4, kRun), Tone(E4, kRun),
    Tone(C4, kRun), Tone(A3, kRun), Tone(C4, kRun), Tone(E4, kRun), Tone(A4, kRun), Tone(C5, kRun), Tone(E5, kRun),
    Tone(A5, kRun), Tone(E5, kRun),

    Tone(D4, kRun), Tone(F4, kRun), Tone(A4, kRun), Tone(D5, kRun), Tone(F5, kRun), Tone(D5, kRun), Tone(A4, kRun),
    Tone(F4, kRun), Tone(D4, kRun), Tone(F4, kRun), Tone(A4, kRun), Tone(D5, kRun), Tone(F5, kRun), Tone(A5, kRun),
    Tone(F5, kRun), Tone(D5, kRun),

    Tone(E4, kRun), Tone(Gs4, kRun), Tone(B4, kRun), Tone(E5, kRun), Tone(Gs5, kRun), Tone(E5, kRun), Tone(B4, kRun),
    Tone(Gs4, kRun), Tone(E4, kRun), Tone(Gs4, kRun), Tone(B4, kRun), Tone(D5, kRun), Tone(E5, kRun), Tone(D5, kRun),
    Tone(B4, kRun), Tone(Gs4, kRun),

    Tone(A4, kRun), Tone(C5, kRun), Tone(E5, kRun), Tone(C5, kRun), Tone(A4, kRun), Tone(E4, kRun), Tone(C4, kRun),
    Tone(E4, kRun), Tone(A4, kRun), Tone(B4, kRun), Tone(C5, kRun), Tone(D5, kRun), Tone(E5, kRun), Tone(F5, kRun),
    Tone(E5, kRun), Tone(D5, kRun),

    Tone(C5, kRun), Tone(B4, kRun), Tone(A4, kRun), Tone(G4, kRun), Tone(F4, kRun), Tone(E4, kRun), Tone(D4, kRun),
    Tone(C4, kRun), Tone(E4, kRun), Tone(G4, kRun), Tone(C5, kRun), Tone(E5, kRun), Tone(G5, kRun), Tone(E5, kRun),
    Tone(C5, kRun), Tone(G4, kRun),

    Tone(F4, kRun), Tone(A4, kRun), Tone(C5, kRun), Tone(F5, kRun), Tone(C5, kRun), Tone(A4, kRun), Tone(F4, kRun),
    Tone(A4, kRun), Tone(C5, kRun), Tone(F5, kRun), Tone(A5, kRun), Tone(F5, kRun), Tone(C5, kRun), Tone(A4, kRun),
    Tone(F4, kRun), Tone(C4, kRun),

    Tone(D4, kRun), Tone(F4, kRun), Tone(A4, kRun), Tone(F4, kRun), Tone(D4, kRun), Tone(A3, kRun), Tone(D4, kRun),
    Tone(F4, kRun), Tone(A4, kRun), Tone(D5, kRun), Tone(F5, kRun), Tone(D5, kRun), Tone(A4, kRun), Tone(F4, kRun),
    Tone(D4, kRun), Tone(F4, kRun),

    Tone(E4, kRun), Tone(Gs4, kRun), Tone(B4, kRun), Tone(Gs4, kRun), Tone(E4, kRun), Tone(B3, kRun), Tone(E4, kRun),
    Tone(Gs4, kRun), Tone(B4, kRun), Tone(E5, kRun), Tone(Gs5, kRun), Tone(E5, kRun), Tone(B4, kRun), Tone(Gs4, kRun),
    Tone(E4, kRun), Tone(Gs4, kRun),

    Tone(A4, kRun), Tone(E5, kRun), Tone(C5, kRun), Tone(E5, kRun), Tone(A4, kRun), Tone(E5, kRun), Tone(C5, kRun),
    Tone(E5, kRun), Tone(B4, kRun), Tone(E5, kRun), Tone(D5, kRun), Tone(E5, kRun), Tone(B4, kRun), Tone(E5, kRun),
    Tone(D5, kRun), Tone(E5, kRun),

    Tone(C5, kRun), Tone(E5, kRun), Tone(A5, kRun), Tone(E5, kRun), Tone(C5, kRun), Tone(A4, kRun), Tone(E4, kRun),
    Tone(C4, kRun), Tone(B3, kRun), Tone(E4, kRun), Tone(Gs4, kRun), Tone(B4, kRun), Tone(D5, kRun), Tone(B4, kRun),
    Tone(Gs4, kRun), Tone(E4, kRun),

    Tone(A4, kRun), Tone(Gs4, kRun), Tone(A4, kRun), Tone(B4, kRun), Tone(C5, kRun), Tone(B4, kRun), Tone(A4, kRun),
    Tone(Gs4, kRun), Tone(A4, kRun), Tone(E4, kRun), Tone(C4, kRun), Tone(E4, kRun), Tone(A3, kRun), Tone(C4, kRun),
    Tone(E4, kRun), Tone(C4, kRun),

    Tone(A3, 2048),
    Rest(2048),
    Again(),
    End(),
};

// A low, dark air in G minor: four phrases, the first two ending on a breath.
const ToneRecord kLowTune[] = {
    Loop(),
    Tone(G3, kQuarter), Tone(Bb3, kQuarter), Tone(D4, kQuarter), Tone(G4, kHalf), Tone(Fs4, kQuarter),
    Tone(G4, kQuarter), Tone(D4, kHalf), Tone(Eb4, kQuarter), Tone(D4, kQuarter), Tone(C4, kQuarter),
    Tone(Bb3, kQuarter), Tone(A3, kQuarter), Tone(Bb3, kEighth), Tone(A3, kEighth), Tone(G3, kHalf),
    Rest(kEighth),
    Tone(D4, kQuarter), Tone(D4, kEighth), Tone(Eb4, kEighth), Tone(F4, kQuarter), Tone(G4, kQuarter),
    Tone(F4, kQuarter), Tone(Eb4, kQuarter), Tone(D4, kHalf), Tone(C4, kQuarter), Tone(Eb4, kQuarter),
    Tone(D4, kQuarter), Tone(C4, kQuarter), Tone(Bb3, kQuarter), Tone(C4, kQuarter), Tone(A3, kHalf),
    Rest(kQuarter),
    Tone(G3, kQuarter), Tone(A3, kQuarter), Tone(Bb3, kQuarter), Tone(C4, kQuarter), Tone(D4, kHalf),
    Tone(G3, kQuarter), Tone(Eb4, kHalf), Tone(D4, kQuarter), Tone(C4, kQuarter), Tone(Bb3, kQuarter),
    Tone(A3, kQuarter), Tone(D4, kHalf), Tone(C4, kEighth), Tone(Bb3, kEighth), Tone(A3, kHalf),
    Tone(Bb3, kQuarter), Tone(D4, kQuarter), Tone(G4, kHalf), Tone(F4, kQuarter), Tone(Eb4, kQuarter),
    Tone(D4, kQuarter), Tone(C4, kQuarter), Tone(Bb3, kQuarter), Tone(C4, kQuarter), Tone(D4, kDotted),
    Tone(Eb4, kEighth), Tone(C4, kQuarter), Tone(A3, kQuarter), Tone(D4, kQuarter), Tone(Bb3, kQuarter),
    Tone(A3, kQuarter), Tone(G3, kHalf),
    Rest(kQuarter),
    Again(),
    End(),
};
