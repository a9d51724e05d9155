// geoconv: a position in every position format, or a position text read back.
//
//   geoconv [options] LATITUDE LONGITUDE
//   geoconv [options] --parse FORMAT LINE1 [LINE2 [LINE3]]
//   geoconv --datums
//
// Latitudes and longitudes are decimal degrees of WGS 84, negative south and
// west. Texts are printed and read as UTF-8.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/string.h"
#include "geo/datum.h"
#include "geo/geo_math.h"
#include "geo/position_format.h"
#include "geo/position_format_settings.h"

namespace {

// Converts a WGS 84 position into the unit's position texts, or reads such a text back into
// degrees. main collects the options into one PositionFormatSettings, builds the context from it
// once the arguments are read, and passes that to PrintPosition or ParseText. Angles are degrees
// at the command line and radians in LatLon. Text crosses between UTF-8 and the unit's two-page
// font characters in ToUtf8 and FromUtf8. The format number is the index into this table, so its
// order must match the format ids.
const char* const kFormatNames[kPositionFormatCount] = {
    "degrees",          "degrees and minutes", "degrees, minutes, seconds", "UTM",
    "MGRS",             "MGRS, alternative",   "local grid",                "Loran-C",
    "British grid",     "Irish grid",          "Finnish grid",              "German grid",
    "New Zealand grid", "Swedish grid",        "Swiss grid",                "Taiwan grid",
    "Greek grid",       "Mercator units",
};

void Usage() {
  std::fputs(
      "usage: geoconv [options] LATITUDE LONGITUDE\n"
      "       geoconv [options] --parse FORMAT LINE1 [LINE2 [LINE3]]\n"
      "       geoconv --datums\n"
      "options:\n"
      "  --datum N          map datum 0..191 for showing and reading (default 0, WGS 84)\n"
      "  --format F         only format F, 0..17 (default every format)\n"
      "  --language L       language of the direction letters, 0..10 (default 0)\n"
      "  --chain GRI XY     Loran-C chain and secondaries (default 9610 XY)\n"
      "  --local Y X DIV    local grid origin (Mercator units) and unit divisor\n"
      "  --south            a UTM entry lies in the southern hemisphere\n",
      stderr);
}

// The whole text must be one decimal number: an empty text leaves end at its start, "12x" leaves
// it on the x, and an overflow sets errno. out is written only on success, so a caller's default
// survives a bad value.
bool ParseLong(const char* text, long low, long high, long& out) {
  char* end = nullptr;
  errno = 0;
  long value = std::strtol(text, &end, 10);
  if (errno != 0 || end == text || *end != 0 || value < low || value > high) return false;
  out = value;
  return true;
}

// The range test is negated as a whole so that "nan", which strtod accepts, is refused: every
// comparison with it is false. The limits themselves are allowed.
bool ParseDegrees(const char* text, double limit, double& out) {
  char* end = nullptr;
  errno = 0;
  double value = std::strtod(text, &end);
  if (errno != 0 || end == text || *end != 0 || !(value >= -limit && value <= limit)) return false;
  out = value;
  return true;
}

// Cyrillic letters of font page 1 sit where Windows-1251 has them.
void AppendUtf8(std::string& out, unsigned code_point) {
  if (code_point < 0x80) {
    out += static_cast<char>(code_point);
  } else {
    // Two bytes reach only to 0x7FF, enough for the callers here, whose highest code point is
    // 0x44F. For example 0x416 becomes 0xD0 0x96.
    out += static_cast<char>(0xC0 | (code_point >> 6));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

std::string ToUtf8(const String& line) {
  std::string out;
  for (int i = 0; i < line.Length(); ++i) {
    FontChar c = *line.At(i);
    if (c.page == 0) {
      AppendUtf8(out, c.code);
    } else if (c.code >= 0xC0) {
      // Codes 0xC0..0xFF map in order to U+0410..U+044F, so code 0xC6 gives 0x416. Lower codes of
      // the page have no mapping here and print as a question mark.
      AppendUtf8(out, 0x410 + (c.code - 0xC0));
    } else {
      out += '?';
    }
  }
  return out;
}

// False for a character the unit's fonts do not have.
bool FromUtf8(const char* text, String& out) {
  // Starts from an empty string; after a false return, out still holds the characters read before
  // the bad one.
  out = String();
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  while (*p != 0) {
    unsigned code_point;
    if (*p < 0x80) {
      code_point = *p++;
    } else if ((*p & 0xE0) == 0xC0 && (p[1] & 0xC0) == 0x80) {
      // Looking at p[1] stays inside the text: at worst it is the closing zero, which fails the
      // continuation test. 0xD0 0x96 gives 0x10 << 6 | 0x16 = 0x416.
      code_point = ((p[0] & 0x1Fu) << 6) | (p[1] & 0x3Fu);
      p += 2;
    } else {
      return false;
    }
    if (code_point <= 0xFF) {
      // Page 0 takes code points up to 0xFF unchanged; the next branch reverses the mapping of
      // ToUtf8, so 0x416 becomes page 1, code 0xC6.
      out += FontChar{0, static_cast<uint8_t>(code_point)};
    } else if (code_point >= 0x410 && code_point <= 0x44F) {
      out += FontChar{1, static_cast<uint8_t>(code_point - 0x410 + 0xC0)};
    } else {
      return false;
    }
  }
  return true;
}

// The context comes by value, so the format and grid row set in the loop never reach the caller's
// copy. A negative only selects every format.
void PrintPosition(PositionFormatContext context, const LatLon& position, int only) {
  for (int format = 0; format < kPositionFormatCount; ++format) {
    if (only >= 0 && format != only) continue;
    context.format_id = format;
    GridIndexForFormat(format, context.grid_row);
    String lines[3];
    uint8_t northern = 0;
    int result = FormatPosition(context, position, lines[0], lines[1], lines[2], northern, '0',
                                kFormatOfContext);
    std::printf("%2d %-26s", format, kFormatNames[format]);
    for (const String& line : lines) {
      if (!line.IsEmpty()) std::printf(" | %s", ToUtf8(line).c_str());
    }
    // A format that fails is marked on its own row and the loop goes on; it does not change the
    // exit status.
    std::printf("%s\n", result == 0 ? "" : "   (cannot show)");
  }
}

// The return value is the exit status of the program: 2 for a character outside the fonts, 1 for a
// text that does not parse, 0 when the position was printed. Lines not given stay empty strings.
int ParseText(PositionFormatContext context, int format, const std::vector<const char*>& texts,
              bool south) {
  context.format_id = format;
  GridIndexForFormat(format, context.grid_row);
  String lines[3];
  for (size_t i = 0; i < texts.size() && i < 3; ++i) {
    if (!FromUtf8(texts[i], lines[i])) {
      std::fprintf(stderr, "geoconv: line %zu has a character the unit cannot show\n", i + 1);
      return 2;
    }
  }
  LatLon position;
  if (ParsePosition(context, position, lines[0], lines[1], lines[2], south ? 0 : 1) != 0) {
    std::fprintf(stderr, "geoconv: the text does not read as a position in format %d\n", format);
    return 1;
  }
  std::printf("%.7f %.7f\n", position.latitude * kDegreesPerRadian,
              position.longitude * kDegreesPerRadian);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  PositionFormatSettings settings;
  // These are long because ParseLong writes a long; the range checks make the later narrowing
  // lossless. An only of -1 means that no single format was asked for.
  long datum = 0, only = -1, language = 0, parse_format = -1;
  bool south = false, parse = false;
  std::vector<const char*> positional;

  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Steps i onto the value before parsing it, so the main loop does not meet that argument again
    // as a coordinate. With no argument left, i stays put and the option is reported as bad.
    auto next = [&](long low, long high, long& out) {
      return i + 1 < argc && ParseLong(argv[++i], low, high, out);
    };
    bool ok = true;
    if (arg == "--datums") {
      for (uint32_t d = 0; d < kDatumCount; ++d) std::printf("%3u %s\n", d, DatumAt(d)->name);
      return 0;
    } else if (arg == "--datum") {
      ok = next(0, kDatumCount - 1, datum);
    } else if (arg == "--format") {
      ok = next(0, kPositionFormatCount - 1, only);
    } else if (arg == "--language") {
      ok = next(0, 10, language);
    } else if (arg == "--parse") {
      parse = true;
      ok = next(0, kPositionFormatCount - 1, parse_format);
    } else if (arg == "--south") {
      south = true;
    } else if (arg == "--chain") {
      long gri;
      // The GRI is consumed first, so argv[i + 1] is then the pair of secondaries, which must be
      // exactly two characters. "--chain 9610 XY" sets 9610, 'X' and 'Y'; i moves only on the
      // first letter, as both come from one argument.
      ok = next(0, 65535, gri) && i + 1 < argc && std::strlen(argv[i + 1]) == 2;
      if (ok) {
        settings.loran_gri = static_cast<uint16_t>(gri);
        settings.secondary1 = argv[++i][0];
        settings.secondary2 = argv[i][1];
      }
    } else if (arg == "--local") {
      long y, x, divisor;
      ok = next(INT32_MIN, INT32_MAX, y) && next(INT32_MIN, INT32_MAX, x) &&
           next(INT32_MIN, INT32_MAX, divisor);
      settings.local_origin_y = static_cast<int32_t>(y);
      settings.local_origin_x = static_cast<int32_t>(x);
      settings.local_divisor = static_cast<int32_t>(divisor);
    } else if (arg == "--help" || arg == "-h") {
      Usage();
      return 0;
    } else if (arg.size() > 2 && arg[0] == '-' && arg[1] == '-') {
      ok = false;
    } else {
      // A single dash does not make an option, because southern and western values are negative:
      // "-33.9" has to arrive here.
      positional.push_back(argv[i]);
    }
    if (!ok) {
      std::fprintf(stderr, "geoconv: bad or missing value for %s\n", arg.c_str());
      Usage();
      return 2;
    }
  }

  // Built only after the loop, so options may stand in any order, even behind the coordinates.
  settings.datum = static_cast<int32_t>(datum);
  PositionFormatContext context =
      MakePositionFormatContext(settings, static_cast<uint32_t>(language));
  if (parse) {
    if (positional.empty() || positional.size() > 3) {
      Usage();
      return 2;
    }
    return ParseText(context, static_cast<int>(parse_format), positional, south);
  }

  double latitude, longitude;
  if (positional.size() != 2 || !ParseDegrees(positional[0], 90.0, latitude) ||
      !ParseDegrees(positional[1], 180.0, longitude)) {
    Usage();
    return 2;
  }
  LatLon position{latitude * kRadiansPerDegree, longitude * kRadiansPerDegree};
  std::printf("WGS 84 %.7f %.7f, shown in datum %ld (%s)\n", latitude, longitude, datum,
              DatumAt(static_cast<uint32_t>(datum))->name);
  PrintPosition(context, position, static_cast<int>(only));
  return 0;
}
