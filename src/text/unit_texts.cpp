/*
 * Turns a unit category and the user's unit choice into the text shown beside a value. Each
 * category has its own array of translated texts, and one table pairs every array with its length.
 * A lookup picks the table row by category, then the text by choice, and yields null when either
 * index is out of range. The order of rows and of texts is therefore the meaning of the indices.
 */
#include "text/unit_texts.h"

#include <iterator>

// Languages in order: English, French, German, Spanish, Italian, Danish,
// Swedish, Russian, Czech, Dutch, Finnish. Unit symbols are the English ones
// unless a language writes its own; the Russian entries use the Cyrillic
// font page, whose lower half holds the same Latin letters.
#define UNIT_TEXT(text) {{text, text, text, text, text, text, text, "|1|" text, text, text, text}}
// "ft" is "fod" in Danish and "vt" in Dutch.
#define FEET_TEXT {{"ft", "ft", "ft", "ft", "ft", "fod", "ft", "|1|ft", "ft", "vt", "ft"}}

namespace {

const LocalizedText kDistance[] = {
    UNIT_TEXT("mi"),
    {{"nm", "Nm", "zm", "nm", "nm", "sm", "nm", "|1|nm", "nm", "zm", "nm"}},
    UNIT_TEXT("km"),
};
// Feet stand twice because the choice has three values: 0 and 1 both give feet, 2 gives metres.
// Without the duplicate, choice 1 would show metres and choice 2 would find nothing.
const LocalizedText kShortDistance[] = {FEET_TEXT, FEET_TEXT, UNIT_TEXT("m")};
const LocalizedText kLength[] = {FEET_TEXT, UNIT_TEXT("m")};
const LocalizedText kSmallLength[] = {UNIT_TEXT("\""), UNIT_TEXT("cm")};
const LocalizedText kHeadingReference[] = {
    {{"true", "vrai", "rwk", "ver", "vero", "sand", "san", "|1|true", "tru", "war", "tosi"}},
    UNIT_TEXT("mag"),
};
const LocalizedText kPressure[] = {UNIT_TEXT("\"Hg"), UNIT_TEXT("mb"), UNIT_TEXT("PSI"), UNIT_TEXT("kPa")};
const LocalizedText kSpeed[] = {
    UNIT_TEXT("mph"),
    {{"kn", "kt", "kn", "kn", "kn", "kn", "kn", "|1|kn", "uz", "kn", "kn"}},
    {{"kph", "km/h", "kph", "kph", "kmh", "kmt", "kmh", "|1|kph", "kmh", "kph", "km/h"}},
};
const LocalizedText kTemperature[] = {UNIT_TEXT("F"), UNIT_TEXT("C")};
const LocalizedText kVoltage[] = {UNIT_TEXT("V")};
const LocalizedText kDepth[] = {
    FEET_TEXT,
    {{"fa", "fa", "fa", "fa", "braccia", "fa", "fa", "|1|fa", "Sa", "va", "fa"}},
    UNIT_TEXT("m"),
};
const LocalizedText kVolume[] = {UNIT_TEXT("L"), UNIT_TEXT("gal")};
const LocalizedText kFlow[] = {UNIT_TEXT("L/hr"), UNIT_TEXT("gal/hr")};
const LocalizedText kEngineSpeed[] = {UNIT_TEXT("RPM"), UNIT_TEXT("rad/s"), UNIT_TEXT("deg/s")};
const LocalizedText kCurrent[] = {UNIT_TEXT("Amps")};
const LocalizedText kEconomy[] = {UNIT_TEXT("mpg"), UNIT_TEXT("nm/gal"), UNIT_TEXT("km/gal")};

// Deduces N from the array itself, so the stored count follows when a text is added or removed.
// Only the pointer is kept, so the array must outlive the table.
template <size_t N>
constexpr UnitTextCategory Category(const LocalizedText (&texts)[N]) {
  return {static_cast<int32_t>(N), texts};
}

}  // namespace

#undef UNIT_TEXT
#undef FEET_TEXT

// Rows are matched to UnitCategory by position alone; swapping two compiles but shows wrong units.
// For example, category 6 with choice 1 reaches the second text of kSpeed, "kn" in English.
const UnitTextCategory kUnitTextCategories[kUnitCategoryCount] = {
    Category(kDistance), Category(kShortDistance), Category(kLength),      Category(kSmallLength),
    Category(kHeadingReference), Category(kPressure), Category(kSpeed),    Category(kTemperature),
    Category(kVoltage),  Category(kDepth),         Category(kVolume),      Category(kFlow),
    Category(kEngineSpeed), Category(kCurrent),    Category(kEconomy),
};

const LocalizedText* UnitText(int32_t category, int32_t choice) {
  if (category < 0 || category >= kUnitCategoryCount) return nullptr;
  const UnitTextCategory& entry = kUnitTextCategories[category];
  // The limit varies by category: choice 2 is "km" for kDistance but null for kLength, which has
  // two texts.
  if (choice < 0 || choice >= entry.count) return nullptr;
  return &entry.texts[choice];
}
