// The entry-field sheets as whole frames: every position format line by
// line, the languages' labels and letters, times, numbers and text fields,
// and frames of a latitude edited key by key.

#include <gtest/gtest.h>

#include "widgets/entry_sheets.h"
#include "widgets/widget_fixture.h"

namespace {

using widget_test::ExpectSheet;

TEST(EntrySheets, PositionFormats0To8) {
  ExpectSheet(&DrawPositionEntrySheet1, "entry_positions_1", 0x2f24e39c4d9eb053ull);
}

TEST(EntrySheets, PositionFormats9To17) {
  ExpectSheet(&DrawPositionEntrySheet2, "entry_positions_2", 0xab4eb81d768dd503ull);
}

TEST(EntrySheets, PositionLanguages) { ExpectSheet(&DrawPositionLanguageSheet, "entry_languages", 0xa6b077a3ca3907d8ull); }

TEST(EntrySheets, TimesNumbersAndText) { ExpectSheet(&DrawTimeAndNumberSheet, "entry_times_numbers", 0xf9fde9813921aebdull); }

template <int kFrame>
void LatitudeFrame(GraphicsPort& port) {
  DrawLatitudeEditFrame(port, kFrame);
}

TEST(EntrySheets, LatitudeEditedKeyByKey) {
  ExpectSheet(&LatitudeFrame<0>, "entry_edit_00", 0x400aa14f05bc438aull);
  ExpectSheet(&LatitudeFrame<4>, "entry_edit_04", 0x43525f4ef7acad06ull);
  ExpectSheet(&LatitudeFrame<10>, "entry_edit_10", 0x74e9c075d9b5922full);
  ExpectSheet(&LatitudeFrame<11>, "entry_edit_11", 0xc8313b1c4312ea2full);
}

}  // namespace
