/*
 * Describes the lines of 18 position formats as rows of segments and loads the row for the chosen
 * format and line into an entry field. Formats 0 to 7 and 17 use constant rows; formats 8 to 16
 * are built at run time from the grid definitions. One Tables object holds them all, and
 * PositionFormatLine hands out pointers into it. The setters of PositionEntry check a number,
 * store it and call Rebuild, which sets segments, caption and visibility together so that they
 * stay in step.
 */
#include "widgets/position_entry.h"

#include "foundation/localized_text.h"
#include "geo/grid_definition.h"
#include "text/position_labels.h"
#include "widgets/entry_char_set.h"

namespace {

constexpr uint32_t kFirstGridFormat = 8;
constexpr uint32_t kMercatorFormat = 17;

constexpr EntrySegment Digits(uint32_t width, int32_t min, int32_t max, char fill) {
  return EntrySegment{kSegmentDigits, width, min, max, SegmentFill(fill)};
}
constexpr EntrySegment Letters(uint32_t kind, uint32_t width, uint32_t fill = 0) {
  return EntrySegment{kind, width, 0, 0, fill};
}
constexpr EntrySegment Lit(uint32_t width, char stands_for) {
  return EntrySegment{kSegmentLiteral, width, 0, 0, SegmentFill(stands_for)};
}
// The literal after the degrees records '!'; the field shows the degree
// sign of the loaded text.
constexpr char kDegree = '!';

// Latitude and longitude in degrees; minutes; minutes and seconds.
constexpr EntrySegment kLatDeg[] = {Letters(kSegmentNorthSouth, 1), Lit(2, ' '), Digits(2, 0, 89, ' '), Lit(1, '.'),
                                    Digits(5, 0, 99999, '0'), Lit(1, kDegree)};
// The blank is one narrower than in the latitude row, as the degrees have one digit more: 1 + 1 +
// 3 + 1 + 5 + 1 and 1 + 2 + 2 + 1 + 5 + 1 both make 12, so the points stand in the same column.
// The minute and second rows match in the same way, at 13 and 14.
constexpr EntrySegment kLonDeg[] = {Letters(kSegmentWestEast, 1), Lit(1, ' '), Digits(3, 0, 180, ' '), Lit(1, '.'),
                                    Digits(5, 0, 99999, '0'), Lit(1, kDegree)};
constexpr EntrySegment kLatMin[] = {Letters(kSegmentNorthSouth, 1), Lit(2, ' '), Digits(2, 0, 89, ' '),
                                    Lit(1, kDegree), Digits(2, 0, 59, '0'), Lit(1, '.'), Digits(3, 0, 999, '0'),
                                    Lit(1, '\'')};
constexpr EntrySegment kLonMin[] = {Letters(kSegmentWestEast, 1), Lit(1, ' '), Digits(3, 0, 180, ' '),
                                    Lit(1, kDegree), Digits(2, 0, 59, '0'), Lit(1, '.'), Digits(3, 0, 999, '0'),
                                    Lit(1, '\'')};
constexpr EntrySegment kLatSec[] = {Letters(kSegmentNorthSouth, 1), Lit(2, ' '), Digits(2, 0, 89, ' '),
                                    Lit(1, kDegree), Digits(2, 0, 59, '0'), Lit(1, '\''), Digits(2, 0, 59, '0'),
                                    Lit(1, '.'), Digits(1, 0, 9, '0'), Lit(1, '"')};
constexpr EntrySegment kLonSec[] = {Letters(kSegmentWestEast, 1), Lit(1, ' '), Digits(3, 0, 180, ' '),
                                    Lit(1, kDegree), Digits(2, 0, 59, '0'), Lit(1, '\''), Digits(2, 0, 59, '0'),
                                    Lit(1, '.'), Digits(1, 0, 9, '0'), Lit(1, '"')};
// UTM: zone, easting, northing.
constexpr EntrySegment kUtmZone[] = {Digits(2, 1, 60, ' ')};
// The leading blank makes up for having one digit fewer than the northing: 1 + 6 + 2 and 7 + 2 are
// both 9 wide.
constexpr EntrySegment kUtmEasting[] = {Lit(1, ' '), Digits(6, 0, 999999, '0'), Lit(2, ' ')};
constexpr EntrySegment kUtmNorthing[] = {Digits(7, 0, 9999999, '0'), Lit(2, ' ')};
// MGRS: zone and the three letters, then the square's easting and northing.
constexpr EntrySegment kMgrsSquare[] = {Digits(2, 0, 69, '0'), Letters(kSegmentZoneLetter, 1, SegmentFill(' ')),
                                        Letters(kSegmentSquareColumn, 1, SegmentFill(' ')),
                                        Letters(kSegmentSquareRow, 1, SegmentFill(' '))};
constexpr EntrySegment kFiveDigits[] = {Digits(5, 0, 99999, '0')};
// Local grid: vertical and horizontal distances.
constexpr EntrySegment kVertical[] = {Letters(kSegmentUpDown, 1), Lit(2, ':'), Digits(3, 0, 999, ' '), Lit(1, '.'),
                                      Digits(2, 0, 99, '0'), Lit(1, '"')};
constexpr EntrySegment kHorizontal[] = {Letters(kSegmentRightLeft, 1), Lit(2, ':'), Digits(3, 0, 999, ' '),
                                        Lit(1, '.'), Digits(2, 0, 99, '0'), Lit(1, '"')};
// Loran-C: the chain shown, two time differences.
constexpr EntrySegment kChain[] = {Lit(6, ' ')};
constexpr EntrySegment kTimeDifference[] = {Digits(5, 0, 99999, '0'), Lit(1, '.'), Digits(2, 0, 99, '0')};
// Lettered grid squares.
constexpr EntrySegment kTwoLetterSquare[] = {Letters(kSegmentGridSquare, 2, SegmentFill('A'))};
constexpr EntrySegment kOneLetterSquare[] = {Letters(kSegmentGridSquare, 1, SegmentFill('A'))};
// Mercator units.
constexpr EntrySegment kMercatorY[] = {Letters(kSegmentSign, 1, SegmentFill('+')), Digits(8, 0, 69999999, '0')};
// The sign has a segment of its own, so the digit ranges start at 0 and hold for either sign.
constexpr EntrySegment kMercatorX[] = {Letters(kSegmentSign, 1, SegmentFill('+')), Digits(8, 0, 19999999, '0')};

// N comes from the array itself, so a count cannot drift from its row. The line keeps only a
// pointer: the array must live as long as the table.
template <size_t N>
constexpr PositionLine LineOf(const EntrySegment (&segments)[N]) {
  return PositionLine{segments, static_cast<uint16_t>(N)};
}
constexpr PositionLine kNoLine = {nullptr, 0};

// The grid lines, whose ranges come from the grid definitions: easting
// and northing of the lettered grids (five digits within the square) and
// of the plain ones (seven digits).
struct GridLines {
  EntrySegment square_easting[2];
  EntrySegment square_northing[2];
  EntrySegment easting[2];
  EntrySegment northing[2];
};

// The grid entries of `lines` point into `grids` of the same object. A copy would still point into
// the old one, so the object must stay where it was built.
struct Tables {
  Tables() {
    const PositionLine fixed[kFirstGridFormat][kPositionLines] = {
        {LineOf(kLatDeg), LineOf(kLonDeg), kNoLine},
        {LineOf(kLatMin), LineOf(kLonMin), kNoLine},
        {LineOf(kLatSec), LineOf(kLonSec), kNoLine},
        {LineOf(kUtmZone), LineOf(kUtmEasting), LineOf(kUtmNorthing)},
        {LineOf(kMgrsSquare), LineOf(kFiveDigits), LineOf(kFiveDigits)},
        {LineOf(kMgrsSquare), LineOf(kFiveDigits), LineOf(kFiveDigits)},
        {LineOf(kVertical), LineOf(kHorizontal), kNoLine},
        {LineOf(kChain), LineOf(kTimeDifference), LineOf(kTimeDifference)},
    };
    // Copies only pointers and counts; the local array may go, since the segment rows behind it
    // have static storage.
    for (uint32_t f = 0; f < kFirstGridFormat; ++f) {
      for (uint16_t l = 0; l < kPositionLines; ++l) lines[f][l] = fixed[f][l];
    }
    for (uint32_t row = 0; row < kGridCount; ++row) {
      const GridDefinition* grid = GridAt(row);
      GridLines& g = grids[row];
      // A row without a definition gets the range 0..0 but keeps its lines, so its format can
      // still be chosen.
      const int32_t e_min = grid ? grid->min_easting : 0;
      const int32_t e_max = grid ? grid->max_easting : 0;
      const int32_t n_min = grid ? grid->min_northing : 0;
      const int32_t n_max = grid ? grid->max_northing : 0;
      g.square_easting[0] = Digits(5, e_min, e_max, '0');
      g.square_northing[0] = Digits(5, n_min, n_max, '0');
      g.easting[0] = Digits(7, e_min, e_max, '0');
      g.northing[0] = Digits(7, n_min, n_max, '0');
      g.square_easting[1] = g.square_northing[1] = g.easting[1] = g.northing[1] = Lit(2, ' ');
      PositionLine* format = lines[kFirstGridFormat + row];
      if (row == kBritishGrid || row == kIrishGrid) {
        format[0] = row == kBritishGrid ? LineOf(kTwoLetterSquare) : LineOf(kOneLetterSquare);
        format[1] = LineOf(g.square_easting);
        format[2] = LineOf(g.square_northing);
      } else {
        format[0] = LineOf(g.easting);
        format[1] = LineOf(g.northing);
        format[2] = kNoLine;
      }
    }
    PositionLine* mercator = lines[kMercatorFormat];
    mercator[0] = LineOf(kMercatorY);
    mercator[1] = LineOf(kMercatorX);
    mercator[2] = kNoLine;
  }
  GridLines grids[kGridCount];
  PositionLine lines[kPositionFormats][kPositionLines];
};

// The first call builds the object and later calls return the same one, so pointers taken from it
// stay valid.
const Tables& TheTables() {
  static const Tables* tables = new Tables();  // built once, kept for the whole run
  return *tables;
}

// Indexed by format and line like `lines`, and must change with it: kLabelNone belongs where
// Tables stores kNoLine. Formats 8 and 9 are labelled as lettered grids, which fits only while
// kBritishGrid and kIrishGrid are grid rows 0 and 1.
constexpr PositionLabel kLabels[kPositionFormats][kPositionLines] = {
    {kLabelLatitude, kLabelLongitude, kLabelNone},
    {kLabelLatitude, kLabelLongitude, kLabelNone},
    {kLabelLatitude, kLabelLongitude, kLabelNone},
    {kLabelZone, kLabelEasting, kLabelNorthing},
    {kLabelGridSquare, kLabelEasting, kLabelNorthing},
    {kLabelGridSquare, kLabelEasting, kLabelNorthing},
    {kLabelVertical, kLabelHorizontal, kLabelNone},
    {kLabelChain, kLabelStation1, kLabelStation2},
    {kLabelGridSquare, kLabelEasting, kLabelNorthing},
    {kLabelGridSquare, kLabelEasting, kLabelNorthing},
    {kLabelEasting, kLabelNorthing, kLabelNone},
    {kLabelEasting, kLabelNorthing, kLabelNone},
    {kLabelEasting, kLabelNorthing, kLabelNone},
    {kLabelEasting, kLabelNorthing, kLabelNone},
    {kLabelEasting, kLabelNorthing, kLabelNone},
    {kLabelEasting, kLabelNorthing, kLabelNone},
    {kLabelEasting, kLabelNorthing, kLabelNone},
    {kLabelLatitude, kLabelLongitude, kLabelNone},
};

}  // namespace

const PositionLine* PositionFormatLine(uint32_t format, uint16_t line) {
  if (format >= kPositionFormats || line >= kPositionLines) return nullptr;
  return &TheTables().lines[format][line];
}

void BuildEntryFieldTables() {
  EntryCharSet::Build();
  TheTables();
}

PositionEntry::PositionEntry(Point pos, uint32_t size, const GraphicsPort& port, uint8_t caption_shown)
    : EntryField(pos, size, port, caption_shown) {
  Rebuild();
}

void PositionEntry::SetLanguage(uint32_t new_language) {
  if (new_language >= LocalizedText::kLanguages) return;
  language = new_language;
  Rebuild();
}

// The check must come before the store: Rebuild dereferences the line and indexes kLabels without
// testing again.
void PositionEntry::SetFormat(uint32_t new_format) {
  if (new_format >= kPositionFormats) return;
  format = new_format;
  Rebuild();
}

void PositionEntry::SetLine(uint16_t new_line) {
  if (new_line >= kPositionLines) return;
  line = new_line;
  Rebuild();
}

void PositionEntry::Rebuild() {
  const PositionLine& segs = *PositionFormatLine(format, line);
  SetSegments(segs.segments, static_cast<int16_t>(segs.count));
  SetCaption(kPositionLabels[kLabels[format][line]].Text(static_cast<int>(language)));
  visible = segs.count > 0 ? 1 : 0;
}
