/*
 * Holds built-in pictures as text drawings, decoded at compile time, and hands most of them to
 * image list 0. Two decoders turn characters into one byte per pixel, one giving logical colours
 * and the other palette indices; the tables `kListZero` and `kFish` then join each array to its
 * size, list index and encoding. `RegisterBuiltinImages` reserves the list, sets every picture of
 * `kListZero` by the call that suits its encoding, and adds the aliases. The fish are not
 * registered there and are reached through `FishImages`. The arrays and tables are static
 * constants, so pointers and spans to them stay valid for the whole run.
 */
#include "graphics/builtin_images.h"

#include <array>
#include <cstddef>

#include "graphics/display_api.h"
#include "graphics/image_list.h"

namespace {

// Decodes a drawing in logical colours. W and H are given by the caller and N is deduced from the
// literal, whose quoted rows the compiler joins into one string without separators. The result
// runs row by row from the top, one byte per pixel, so pixel (x, y) is element y x W + x: in
// `kSliderTick`, 5 wide, the bottom row starts at element 10. Being constexpr, it lets the arrays
// be built during compilation, and a drawing with the wrong number of characters stops the build.
template <int W, int H, size_t N>
constexpr std::array<uint8_t, W * H> LogicalPicture(const char (&rows)[N]) {
  // The + 1 is the string's closing zero: a 15 x 15 picture has 225 characters and N = 226. Only
  // the total is compared, so rows must be kept equally long by hand, and 6 x 11 and 11 x 6 both
  // accept the same 66 characters.
  static_assert(N == W * H + 1, "the picture's rows do not match its size");
  // Gives each element a value from the start; the loop then writes each of the W x H elements
  // exactly once.
  std::array<uint8_t, W * H> pixels{};
  // Stops before the string's closing zero, which is element W x H of `rows` and is no pixel.
  for (int i = 0; i < W * H; ++i) {
    char c = rows[i];
    // The test for '.' must come first: its code lies below that of '0', so the digit branch would
    // give -2, which wraps to 254 as a byte. Digits give their value and capital letters go on
    // from 10, so 'D' gives 13. A '0' would also give 0, the same as '.'. The range is not
    // checked: a small 'a' would give 42, so drawings must keep to '.', digits and 'A' to 'F'.
    pixels[i] = static_cast<uint8_t>(c == '.' ? 0 : (c <= '9' ? c - '0' : c - 'A' + 10));
  }
  return pixels;
}

// Maps one drawing character to its palette index, for `PalettePicture`. Digits have no meaning
// here: a '7' carried over from a logical-colour drawing would come out as 255, while palette
// index 7 is written as the small letter 'o'. A drawing can therefore not be moved from one
// decoder to the other without changing its characters.
constexpr uint8_t PaletteOfCode(char c) {
  switch (c) {
    case '#':
      // Index 0 is a visible black here, whereas 0 is transparent in the logical-colour pictures;
      // a table entry therefore has to name its encoding.
      return 0;
    case 'o':
      return 7;
    case '+':
      return 8;
    case 'W':
      return 15;
    default:
      // Takes in '.' and also every character without a case above, so a mistyped one leaves a
      // transparent hole and does not stop the build. A new colour needs its own case here before
      // a drawing can use it. The value 255 lies apart from the four indices returned above, the
      // highest of which is 15, and so cannot be mistaken for one of them.
      return 255;
  }
}

// Uses the same layout and size check as `LogicalPicture`, but looks each character up with
// `PaletteOfCode`. The row .##oooo##. of `kLampOff` becomes 255, 0, 0, 7, 7, 7, 7, 0, 0, 255. For
// one size both functions return the same type, so the compiler cannot tell their arrays apart;
// the table entry must carry the encoding that matches the decoder used.
template <int W, int H, size_t N>
constexpr std::array<uint8_t, W * H> PalettePicture(const char (&rows)[N]) {
  // A 31 x 31 icon needs 961 characters, so N = 962. A row lost or added while a drawing is edited
  // changes the total and is caught here.
  static_assert(N == W * H + 1, "the picture's rows do not match its size");
  std::array<uint8_t, W * H> pixels{};
  // Each byte depends on its own character alone, so changing one character of a drawing changes
  // one pixel and nothing around it.
  for (int i = 0; i < W * H; ++i) pixels[i] = PaletteOfCode(rows[i]);
  return pixels;
}

// ---- Logical-colour images: '.' is 0 (transparent), digits and 'A'..'F' the
// logical colours 1..15.

// Check box, ticked (15 x 15).
constexpr auto kCheckBoxOn = LogicalPicture<15, 15>(
    "444444444444441"
    "422222222222231"
    "425555555555531"
    "425555555555731"
    "425555555557731"
    "425555555577531"
    "425575555775531"
    "425577557755531"
    "425557777555531"
    "425555775555531"
    "425555555555531"
    "425555555555531"
    "425555555555531"
    "433333333333331"
    "111111111111111");

// Check box, empty (15 x 15).
constexpr auto kCheckBoxOff = LogicalPicture<15, 15>(
    "444444444444441"
    "422222222222231"
    "425555555555531"
    "425555555555531"
    "425555555555531"
    "425555555555531"
    "425555555555531"
    "425555555555531"
    "425555555555531"
    "425555555555531"
    "425555555555531"
    "425555555555531"
    "425555555555531"
    "433333333333331"
    "111111111111111");

// Radio button, chosen (15 x 15).
constexpr auto kRadioOn = LogicalPicture<15, 15>(
    ".....44444....."
    "...442222244..."
    "..42255555221.."
    ".4225555555331."
    ".4255555555531."
    "425555777555531"
    "425557777755531"
    "425557777755531"
    "425557777755531"
    "425555777555531"
    ".4255555555531."
    ".4225555555331."
    "..43355555331.."
    "...113333311..."
    ".....11111.....");

// Radio button, not chosen (15 x 15).
constexpr auto kRadioOff = LogicalPicture<15, 15>(
    ".....44444....."
    "...442222244..."
    "..42255555221.."
    ".4225555555331."
    ".4255555555531."
    "425555555555531"
    "425555555555531"
    "425555555555531"
    "425555555555531"
    "425555555555531"
    ".4255555555531."
    ".4225555555331."
    "..43355555331.."
    "...113333311..."
    ".....11111.....");

// Fill pattern of scroll-bar tracks (2 x 2).
constexpr auto kFillChecker = LogicalPicture<2, 2>(
    "13"
    "31");

// Fill pattern of empty panes (4 x 4).
constexpr auto kFillDots = LogicalPicture<4, 4>(
    "3333"
    "3323"
    "3333"
    "2333");

// Arrow up (11 x 6).
constexpr auto kArrowUp = LogicalPicture<11, 6>(
    ".....7....."
    "....777...."
    "...77777..."
    "..7777777.."
    ".777777777."
    "77777777777");

// Arrow down (11 x 6).
constexpr auto kArrowDown = LogicalPicture<11, 6>(
    "77777777777"
    ".777777777."
    "..7777777.."
    "...77777..."
    "....777...."
    ".....7.....");

// Arrow left (6 x 11).
constexpr auto kArrowLeft = LogicalPicture<6, 11>(
    ".....7"
    "....77"
    "...777"
    "..7777"
    ".77777"
    "777777"
    ".77777"
    "..7777"
    "...777"
    "....77"
    ".....7");

// Arrow right (6 x 11).
constexpr auto kArrowRight = LogicalPicture<6, 11>(
    "7....."
    "77...."
    "777..."
    "7777.."
    "77777."
    "777777"
    "77777."
    "7777.."
    "777..."
    "77...."
    "7.....");

// Submenu arrow of the current row, window active (6 x 11).
constexpr auto kArrowRightActive = LogicalPicture<6, 11>(
    "9....."
    "99...."
    "999..."
    "9999.."
    "99999."
    "999999"
    "99999."
    "9999.."
    "999..."
    "99...."
    "9.....");

// Submenu arrow of the current row, window not active (6 x 11).
constexpr auto kArrowRightInactive = LogicalPicture<6, 11>(
    "D....."
    "DD...."
    "DDD..."
    "DDDD.."
    "DDDDD."
    "DDDDDD"
    "DDDDD."
    "DDDD.."
    "DDD..."
    "DD...."
    "D.....");

// Slider thumb while editing (11 x 19).
constexpr auto kSliderThumbEditing = LogicalPicture<11, 19>(
    "AAAAAAAAAAA"
    "A333333333A"
    "A344444442A"
    "A344444442A"
    "A349494942A"
    "A349494942A"
    "A349494942A"
    "A349494942A"
    "A349494942A"
    "A349494942A"
    "A344444442A"
    "A344444442A"
    "A344444442A"
    ".A3444442A."
    "..A24442A.."
    "...A242A..."
    "....A2A...."
    ".....A....."
    ".....A.....");

// Slider thumb (11 x 19).
constexpr auto kSliderThumb = LogicalPicture<11, 19>(
    "22222222222"
    "21111111112"
    "21333333342"
    "21333333342"
    "21343434342"
    "21343434342"
    "21343434342"
    "21343434342"
    "21343434342"
    "21343434342"
    "21333333342"
    "21333333342"
    "21333333342"
    ".213333342."
    "..2433342.."
    "...24342..."
    "....242...."
    ".....2....."
    ".....2.....");

// Slider scale tick (5 x 3).
constexpr auto kSliderTick = LogicalPicture<5, 3>(
    "..7.."
    ".777."
    "77777");

// Minor tick of a gauge scale (7 x 3).
constexpr auto kScaleTick = LogicalPicture<7, 3>(
    "8888888"
    "7777777"
    "8888888");

// ---- Palette images: '#' palette 0 (black), '+' 8 (dark grey), 'o' 7 (light
// grey), 'W' 15 (white), '.' 255 (transparent).

// Message box icon: warning (31 x 31).
constexpr auto kWarningIcon = PalettePicture<31, 31>(
    "...............#..............."
    "...............#..............."
    "..............###.............."
    "..............###.............."
    ".............#####............."
    ".............#####............."
    "............###W###............"
    "............###W###............"
    "...........###WWW###..........."
    "...........###WWW###..........."
    "..........###WWWWW###.........."
    "..........###WWWWW###.........."
    ".........###WW###WW###........."
    ".........###WW###WW###........."
    "........###WWW###WWW###........"
    ".......####WWW###WWW####......."
    ".......###WWWW###WWWW###......."
    "......####WWWW###WWWW####......"
    "......###WWWWW###WWWWW###......"
    ".....####WWWWW###WWWWW####....."
    ".....###WWWWWW###WWWWWW###....."
    "....####WWWWWW###WWWWWW####...."
    "....###WWWWWWWWWWWWWWWWW###...."
    "...####WWWWWWWWWWWWWWWWW####..."
    "...###WWWWWWWW###WWWWWWWW###..."
    "..####WWWWWWWW###WWWWWWWW####.."
    "..###WWWWWWWWW###WWWWWWWWW###.."
    ".###WWWWWWWWWWWWWWWWWWWWWWW###."
    ".#############################."
    "###############################"
    "###############################");

// Message box icon: information (31 x 31).
constexpr auto kInformationIcon = PalettePicture<31, 31>(
    "............#######............"
    ".........#############........."
    ".......#################......."
    "......######WWWWWWW######......"
    ".....####WWWWWWWWWWWWW####....."
    "....####WWWWWWWWWWWWWWW####...."
    "...####WWWWWWW###WWWWWWW####..."
    "..####WWWWWWWW###WWWWWWWW####.."
    "..###WWWWWWWWW###WWWWWWWWW###.."
    ".###WWWWWWWWWWWWWWWWWWWWWWW###."
    ".###WWWWWWWWWWWWWWWWWWWWWWW###."
    ".###WWWWWWWWWWWWWWWWWWWWWWW###."
    "###WWWWWWWWWW####WWWWWWWWWWW###"
    "###WWWWWWWWWW####WWWWWWWWWWW###"
    "###WWWWWWWWWWW###WWWWWWWWWWW###"
    "###WWWWWWWWWWW###WWWWWWWWWWW###"
    "###WWWWWWWWWWW###WWWWWWWWWWW###"
    "###WWWWWWWWWWW###WWWWWWWWWWW###"
    "###WWWWWWWWWWW###WWWWWWWWWWW###"
    ".###WWWWWWWWWW###WWWWWWWWWW###."
    ".###WWWWWWWWWW###WWWWWWWWWW###."
    ".###WWWWWWWWWW###WWWWWWWWWW###."
    "..###WWWWWWWWW###WWWWWWWWW###.."
    "..####WWWWWW#######WWWWWW####.."
    "...####WWWWW#######WWWWW####..."
    "....####WWWWWWWWWWWWWWW####...."
    ".....####WWWWWWWWWWWWW####....."
    "......######WWWWWWW######......"
    ".......#################......."
    ".........#############........."
    "............#######............");

// Message box icon: error (31 x 31).
constexpr auto kErrorIcon = PalettePicture<31, 31>(
    "............#######............"
    ".........#############........."
    ".......#################......."
    "......###################......"
    ".....#####################....."
    "....#######################...."
    "...#########################..."
    "..###########################.."
    "..######WWW#########WWW######.."
    ".#######WWWW#######WWWW#######."
    ".#######WWWWW#####WWWWW#######."
    ".########WWWWW###WWWWW########."
    "##########WWWWW#WWWWW##########"
    "###########WWWWWWWWW###########"
    "############WWWWWWW############"
    "#############WWWWW#############"
    "############WWWWWWW############"
    "###########WWWWWWWWW###########"
    "##########WWWWW#WWWWW##########"
    ".########WWWWW###WWWWW########."
    ".#######WWWWW#####WWWWW#######."
    ".#######WWWW#######WWWW#######."
    "..######WWW#########WWW######.."
    "..###########################.."
    "...#########################..."
    "....#######################...."
    ".....#####################....."
    "......###################......"
    ".......#################......."
    ".........#############........."
    "............#######............");

// Message box icon: question (31 x 31).
constexpr auto kQuestionIcon = PalettePicture<31, 31>(
    "............#######............"
    ".........#############........."
    ".......#################......."
    "......######WWWWWWW######......"
    ".....####WWWWWWWWWWWWW####....."
    "....####WWWWWWWWWWWWWWW####...."
    "...####WWWWWWWWWWWWWWWWW####..."
    "..####WWWWWWWWWWWWWWWWWWW####.."
    "..###WWWWWWWW#####WWWWWWWW###.."
    ".###WWWWWWWW#######WWWWWWWW###."
    ".###WWWWWWW###WWW###WWWWWWW###."
    ".###WWWWWWW##WWWWW##WWWWWWW###."
    "###WWWWWWWWWWWWWW###WWWWWWWW###"
    "###WWWWWWWWWWWWW###WWWWWWWWW###"
    "###WWWWWWWWWWWW###WWWWWWWWWW###"
    "###WWWWWWWWWWW###WWWWWWWWWWW###"
    "###WWWWWWWWWWW###WWWWWWWWWWW###"
    "###WWWWWWWWWWW###WWWWWWWWWWW###"
    "###WWWWWWWWWWWWWWWWWWWWWWWWW###"
    ".###WWWWWWWWWW###WWWWWWWWWW###."
    ".###WWWWWWWWWW###WWWWWWWWWW###."
    ".###WWWWWWWWWW###WWWWWWWWWW###."
    "..###WWWWWWWWWWWWWWWWWWWWW###.."
    "..####WWWWWWWWWWWWWWWWWWW####.."
    "...####WWWWWWWWWWWWWWWWW####..."
    "....####WWWWWWWWWWWWWWW####...."
    ".....####WWWWWWWWWWWWW####....."
    "......######WWWWWWW######......"
    ".......#################......."
    ".........#############........."
    "............#######............");

// Tree category, collapsed (14 x 14).
constexpr auto kTreeCollapsed = PalettePicture<14, 14>(
    "##############"
    "#WWWWWWWWWWWW#"
    "#WWWWWWWWWWWW#"
    "#WWWWW##WWWWW#"
    "#WWWWW##WWWWW#"
    "#WWWWW##WWWWW#"
    "#WW########WW#"
    "#WW########WW#"
    "#WWWWW##WWWWW#"
    "#WWWWW##WWWWW#"
    "#WWWWW##WWWWW#"
    "#WWWWWWWWWWWW#"
    "#WWWWWWWWWWWW#"
    "##############");

// Tree category, expanded (14 x 14).
constexpr auto kTreeExpanded = PalettePicture<14, 14>(
    "##############"
    "#WWWWWWWWWWWW#"
    "#WWWWWWWWWWWW#"
    "#WWWWWWWWWWWW#"
    "#WWWWWWWWWWWW#"
    "#WWWWWWWWWWWW#"
    "#WW########WW#"
    "#WW########WW#"
    "#WWWWWWWWWWWW#"
    "#WWWWWWWWWWWW#"
    "#WWWWWWWWWWWW#"
    "#WWWWWWWWWWWW#"
    "#WWWWWWWWWWWW#"
    "##############");

// Row can move up (15 x 8).
constexpr auto kMarkerUp = PalettePicture<15, 8>(
    ".......#......."
    "......###......"
    ".....#####....."
    "....#######...."
    "...#########..."
    "..###########.."
    ".#############."
    "###############");

// Row can move down (15 x 8).
constexpr auto kMarkerDown = PalettePicture<15, 8>(
    "###############"
    ".#############."
    "..###########.."
    "...#########..."
    "....#######...."
    ".....#####....."
    "......###......"
    ".......#.......");

// Tree check box, partly ticked (21 x 21).
constexpr auto kTreeBoxPartial = PalettePicture<21, 21>(
    "....................."
    "....................."
    "..#################.."
    "..#################.."
    "..##WWWWWWWWWWWWW##++"
    "..##WWWWWWWWWWWWW##++"
    "..##WWWWWWWWWWWWW##++"
    "..##WWW+++++++WWW##++"
    "..##WWW+++++++WWW##++"
    "..##WWW+++++++WWW##++"
    "..##WWW+++++++WWW##++"
    "..##WWW+++++++WWW##++"
    "..##WWW+++++++WWW##++"
    "..##WWW+++++++WWW##++"
    "..##WWWWWWWWWWWWW##++"
    "..##WWWWWWWWWWWWW##++"
    "..##WWWWWWWWWWWWW##++"
    "..#################++"
    "..#################++"
    "....+++++++++++++++++"
    "....+++++++++++++++++");

// Tree check box, empty (21 x 21).
constexpr auto kTreeBoxEmpty = PalettePicture<21, 21>(
    "....................."
    "....................."
    "..#################.."
    "..#################.."
    "..##WWWWWWWWWWWWW##++"
    "..##WWWWWWWWWWWWW##++"
    "..##WWWWWWWWWWWWW##++"
    "..##WWWWWWWWWWWWW##++"
    "..##WWWWWWWWWWWWW##++"
    "..##WWWWWWWWWWWWW##++"
    "..##WWWWWWWWWWWWW##++"
    "..##WWWWWWWWWWWWW##++"
    "..##WWWWWWWWWWWWW##++"
    "..##WWWWWWWWWWWWW##++"
    "..##WWWWWWWWWWWWW##++"
    "..##WWWWWWWWWWWWW##++"
    "..##WWWWWWWWWWWWW##++"
    "..#################++"
    "..#################++"
    "....+++++++++++++++++"
    "....+++++++++++++++++");

// Tree check box, ticked (21 x 21).
constexpr auto kTreeBoxChecked = PalettePicture<21, 21>(
    "....................."
    "....................."
    "..#################.."
    "..#################.."
    "..##WWWWWWWWWWW#W##++"
    "..##WWWWWWWWWW##W##++"
    "..##WWWWWWWWW###W##++"
    "..##WWWWWWWW###WW##++"
    "..##W#WWWWW###WWW##++"
    "..##W##WWW###WWWW##++"
    "..##W###W###WWWWW##++"
    "..##WW#####WWWWWW##++"
    "..##WWW###WWWWWWW##++"
    "..##WWWW#WWWWWWWW##++"
    "..##WWWWWWWWWWWWW##++"
    "..##WWWWWWWWWWWWW##++"
    "..##WWWWWWWWWWWWW##++"
    "..#################++"
    "..#################++"
    "....+++++++++++++++++"
    "....+++++++++++++++++");

// Lamp, off (10 x 10).
constexpr auto kLampOff = PalettePicture<10, 10>(
    "...####..."
    "..######.."
    ".##oooo##."
    "##oooooo##"
    "##oooooo##"
    "##oooooo##"
    "##oooooo##"
    ".##oooo##."
    "..######.."
    "...####...");

// Lamp, on (10 x 10).
constexpr auto kLampOn = PalettePicture<10, 10>(
    "...####..."
    "..######.."
    ".##WWWW##."
    "##WW##WW##"
    "##W####W##"
    "##W####W##"
    "##WW##WW##"
    ".##WWWW##."
    "..######.."
    "...####...");

// Square bullet, empty (10 x 10).
constexpr auto kSquareEmpty = PalettePicture<10, 10>(
    "##########"
    "##########"
    "##WWWWWW##"
    "##WWWWWW##"
    "##WWWWWW##"
    "##WWWWWW##"
    "##WWWWWW##"
    "##WWWWWW##"
    "##########"
    "##########");

// Square bullet, filled (10 x 10).
constexpr auto kSquareFilled = PalettePicture<10, 10>(
    "##########"
    "##########"
    "##oooooo##"
    "##oooooo##"
    "##oooooo##"
    "##oooooo##"
    "##oooooo##"
    "##oooooo##"
    "##########"
    "##########");

// Cross mark (10 x 10).
constexpr auto kCrossMark = PalettePicture<10, 10>(
    "##......##"
    "###....###"
    ".###..###."
    "..######.."
    "...####..."
    "...####..."
    "..######.."
    ".###..###."
    "###....###"
    "##......##");

// Tick mark (10 x 10).
constexpr auto kTickMark = PalettePicture<10, 10>(
    ".........."
    "........##"
    ".......###"
    "......###."
    "##...###.."
    "###.###..."
    ".#####...."
    "..###....."
    "...#......"
    "..........");

// Fish, size 0 (11 x 7).
constexpr auto kFish11x7 = PalettePicture<11, 7>(
    "..####....#"
    ".##WW##.###"
    "##WWWW#####"
    "#WWWWW#####"
    "##WWWW#####"
    ".##WW##.###"
    "..####....#");

// Fish, size 1 (15 x 9).
constexpr auto kFish15x9 = PalettePicture<15, 9>(
    "...#####......#"
    ".###WWW##...###"
    ".#WWWWWWW#.####"
    "##WWWWWWW######"
    "#WWWWWWWW######"
    "##WWWWWWW######"
    ".#WWWWWWW#.####"
    ".###WWW##...###"
    "...#####......#");

// Fish, size 2 (21 x 13).
constexpr auto kFish21x13 = PalettePicture<21, 13>(
    ".....#####..........#"
    "...###WWW###.......##"
    "..##WWWWWWWW##...####"
    ".#WWWWWWWWWWW#..#####"
    "##W##WWWWWWWW########"
    "#WW##WWWWWWWWW#######"
    "#WWWWWWWWWWWWW#######"
    "#WWWWWWWWWWWWW#######"
    "##WWWWWWWWWWW########"
    ".#WWWWWWWWWWW#..#####"
    "..##WWWWWWWW##...####"
    "...###WWW###.......##"
    ".....#####..........#");

// Fish, size 3 (29 x 17).
constexpr auto kFish29x17 = PalettePicture<29, 17>(
    ".......#######..............#"
    ".....###WWWWW###...........##"
    "...##WWWWWWWWWW###.......####"
    "..##WWWWWWWWWWWWW##.....#####"
    ".##WWWWWWWWWWWWWWW##...######"
    ".#WWWWWWWWWWWWWWWWW#.########"
    "##WWW##WWWWWWWWWWWW##########"
    "#WWWW##WWWWWWWWWWWW##########"
    "#WWWWWWWWWWWWWWWWWW##########"
    "#WWWWWWWWWWWWWWWWWW##########"
    "##WWWWWWWWWWWWWWWWW##########"
    ".#WWWWWWWWWWWWWWWWW#.########"
    ".##WWWWWWWWWWWWWWW##...######"
    "..##WWWWWWWWWWWWW##.....#####"
    "...##WWWWWWWWWW###.......####"
    ".....###WWWWW###...........##"
    ".......#######..............#");

// Fish, size 4 (35 x 21).
constexpr auto kFish35x21 = PalettePicture<35, 21>(
    ".........#######..................#"
    "......####WWWWW####..............##"
    "....###WWWWWWWWWWW###...........###"
    "...##WWWWWWWWWWWWWWW##........#####"
    "..##WWWWWWWWWWWWWWWWW##......######"
    "..#WWWWWWWWWWWWWWWWWWW##....#######"
    ".#WWWWWWWWWWWWWWWWWWWWW#...########"
    ".#WWWW##WWWWWWWWWWWWWWW##.#########"
    "##WWWW##WWWWWWWWWWWWWWWW###########"
    "#WWWWWWWWWWWWWWWWWWWWWWW###########"
    "#WWWWWWWWWWWWWWWWWWWWWWW###########"
    "#WWWWWWWWWWWWWWWWWWWWWWW###########"
    "##WWWWWWWWWWWWWWWWWWWWWW###########"
    ".#WWWWWWWWWWWWWWWWWWWWW##.#########"
    ".#WWWWWWWWWWWWWWWWWWWWW#...########"
    "..#WWWWWWWWWWWWWWWWWWW##....#######"
    "..##WWWWWWWWWWWWWWWWW##......######"
    "...##WWWWWWWWWWWWWWW##........#####"
    "....###WWWWWWWWWWW###...........###"
    "......####WWWWW####..............##"
    ".........#######..................#");

// Fish, size 5 (43 x 25).
constexpr auto kFish43x25 = PalettePicture<43, 25>(
    "...........#########......................#"
    "........#####WWWWW#####..................##"
    "......###WWWWWWWWWWWWW###..............####"
    ".....##WWWWWWWWWWWWWWWWW##............#####"
    "....##WWWWWWWWWWWWWWWWWWW##..........######"
    "...#WWWWWWWWWWWWWWWWWWWWWWW#........#######"
    "..##WWWWWWWWWWWWWWWWWWWWWWW##......########"
    ".##WWWWWWWWWWWWWWWWWWWWWWWWW##...##########"
    ".#WWWWWWWWWWWWWWWWWWWWWWWWWWW#..###########"
    "##WWWWW##WWWWWWWWWWWWWWWWWWWW##############"
    "##WWWWW##WWWWWWWWWWWWWWWWWWWW##############"
    "#WWWWWWWWWWWWWWWWWWWWWWWWWWWW##############"
    "#WWWWWWWWWWWWWWWWWWWWWWWWWWWW##############"
    "#WWWWWWWWWWWWWWWWWWWWWWWWWWWW##############"
    "##WWWWWWWWWWWWWWWWWWWWWWWWWWW##############"
    "##WWWWWWWWWWWWWWWWWWWWWWWWWWW##############"
    ".#WWWWWWWWWWWWWWWWWWWWWWWWWWW#..###########"
    ".##WWWWWWWWWWWWWWWWWWWWWWWWW##...##########"
    "..##WWWWWWWWWWWWWWWWWWWWWWW##......########"
    "...#WWWWWWWWWWWWWWWWWWWWWWW#........#######"
    "....##WWWWWWWWWWWWWWWWWWW##..........######"
    ".....##WWWWWWWWWWWWWWWWW##............#####"
    "......###WWWWWWWWWWWWW###..............####"
    "........#####WWWWW#####..................##"
    "...........#########......................#");

// In the order they are registered.
constexpr BuiltinImage kListZero[] = {
    {kCheckBoxOn.data(), 15, 15, kImageCheckBoxOn, ImageEncoding::kLogicalColours},
    {kCheckBoxOff.data(), 15, 15, kImageCheckBoxOff, ImageEncoding::kLogicalColours},
    {kRadioOn.data(), 15, 15, kImageRadioOn, ImageEncoding::kLogicalColours},
    {kRadioOff.data(), 15, 15, kImageRadioOff, ImageEncoding::kLogicalColours},
    {kFillChecker.data(), 2, 2, kImageFillChecker, ImageEncoding::kLogicalColours},
    {kFillDots.data(), 4, 4, kImageFillDots, ImageEncoding::kLogicalColours},
    {kArrowUp.data(), 11, 6, kImageArrowUp, ImageEncoding::kLogicalColours},
    {kArrowDown.data(), 11, 6, kImageArrowDown, ImageEncoding::kLogicalColours},
    {kArrowLeft.data(), 6, 11, kImageArrowLeft, ImageEncoding::kLogicalColours},
    {kArrowRight.data(), 6, 11, kImageArrowRight, ImageEncoding::kLogicalColours},
    {kArrowRightActive.data(), 6, 11, kImageArrowRightActive, ImageEncoding::kLogicalColours},
    {kArrowRightInactive.data(), 6, 11, kImageArrowRightInactive, ImageEncoding::kLogicalColours},
    {kSliderThumbEditing.data(), 11, 19, kImageSliderThumbEditing, ImageEncoding::kLogicalColours},
    {kSliderThumb.data(), 11, 19, kImageSliderThumb, ImageEncoding::kLogicalColours},
    {kSliderTick.data(), 5, 3, kImageSliderTick, ImageEncoding::kLogicalColours},
    {kScaleTick.data(), 7, 3, kImageScaleTick, ImageEncoding::kLogicalColours},
    {kWarningIcon.data(), 31, 31, kImageWarningIcon, ImageEncoding::kPaletteIndices},
    {kInformationIcon.data(), 31, 31, kImageInformationIcon, ImageEncoding::kPaletteIndices},
    {kErrorIcon.data(), 31, 31, kImageErrorIcon, ImageEncoding::kPaletteIndices},
    {kQuestionIcon.data(), 31, 31, kImageQuestionIcon, ImageEncoding::kPaletteIndices},
    {kTreeCollapsed.data(), 14, 14, kImageTreeCollapsed, ImageEncoding::kPaletteIndices},
    {kTreeExpanded.data(), 14, 14, kImageTreeExpanded, ImageEncoding::kPaletteIndices},
    {kMarkerUp.data(), 15, 8, kImageMarkerUp, ImageEncoding::kPaletteIndices},
    {kMarkerDown.data(), 15, 8, kImageMarkerDown, ImageEncoding::kPaletteIndices},
    {kTreeBoxPartial.data(), 21, 21, kImageTreeBoxPartial, ImageEncoding::kPaletteIndices},
    {kTreeBoxEmpty.data(), 21, 21, kImageTreeBoxEmpty, ImageEncoding::kPaletteIndices},
    {kTreeBoxChecked.data(), 21, 21, kImageTreeBoxChecked, ImageEncoding::kPaletteIndices},
    {kLampOff.data(), 10, 10, kImageLampOff, ImageEncoding::kPaletteIndices},
    {kLampOn.data(), 10, 10, kImageLampOn, ImageEncoding::kPaletteIndices},
    {kSquareEmpty.data(), 10, 10, kImageSquareEmpty, ImageEncoding::kPaletteIndices},
    {kSquareFilled.data(), 10, 10, kImageSquareFilled, ImageEncoding::kPaletteIndices},
    {kCrossMark.data(), 10, 10, kImageCrossMark, ImageEncoding::kPaletteIndices},
    {kTickMark.data(), 10, 10, kImageTickMark, ImageEncoding::kPaletteIndices},
};

// The fish in rising size, from 11 x 7 to 43 x 25, so that the position in the table is the size
// number given above each drawing: entry 2 is the 21 x 13 one. Each has -1 where the `kListZero`
// entries have their list index, since the registration below leaves them out. Width and height
// are typed again in both tables and are not compared with the array's template arguments, so a
// picture that changes size must be changed in both places.
constexpr BuiltinImage kFish[] = {
    {kFish11x7.data(), 11, 7, -1, ImageEncoding::kPaletteIndices},
    {kFish15x9.data(), 15, 9, -1, ImageEncoding::kPaletteIndices},
    {kFish21x13.data(), 21, 13, -1, ImageEncoding::kPaletteIndices},
    {kFish29x17.data(), 29, 17, -1, ImageEncoding::kPaletteIndices},
    {kFish35x21.data(), 35, 21, -1, ImageEncoding::kPaletteIndices},
    {kFish43x25.data(), 43, 25, -1, ImageEncoding::kPaletteIndices},
};

}  // namespace

// A view of the table itself, in the order of registration, with no copy made. The table is
// static, so the span and the pixel pointers in its entries stay good after the return. A position
// in the span is not to be taken for a list index; that is in the entry's `list_index`.
std::span<const BuiltinImage> ListZeroImages() { return kListZero; }

// The smallest comes first and both width and height grow with the position, so a caller can walk
// the span and stop at the size that fits. The entries carry -1 as their list index, so they are
// of use through their pixels and size and not by a number in list 0.
std::span<const BuiltinImage> FishImages() { return kFish; }

// Fills list 0 in three steps: room is reserved, the pictures go in, and the aliases follow, which
// refer to images by number. The pictures come from `kListZero` alone, so a new one takes a
// drawing, a table entry and a list index of its own; two entries with the same index would both
// be set at it, one after the other. Nothing here records that the function has run, so a second
// call goes through all the steps again.
void RegisterBuiltinImages() {
  // The list number sits in a variable because the calls below take its address and not its value;
  // they all share this one.
  int32_t list = 0;
  // Comes before the first image is set. Both amounts are constants that do not follow the length
  // of `kListZero`, so whoever adds an entry or an alias has to look at them too.
  ReserveImageList(&list, kListZeroImages, kListZeroAliases);
  // Taken by reference, so that `&image.list_index` points into the static table and not into a
  // copy that would end with each turn of the loop.
  for (const BuiltinImage& image : kListZero) {
    // The encoding is the only sign of what the bytes mean. Byte 7 in `kArrowUp` is logical colour
    // 7, but in `kLampOff` it is the palette's light grey; byte 0 is transparent in the first and
    // black in the second. An entry with the wrong encoding would compile and then take the wrong
    // branch here.
    if (image.encoding == ImageEncoding::kLogicalColours) {
      // The bytes of these pictures are already logical colours, 0 to 15, so they take the call
      // without conversion.
      SetImage(&list, &image.list_index, image.Bitmap(), image.Origin());
    } else {
      // Reached for every encoding other than `kLogicalColours`, which in this table means
      // `kPaletteIndices`. A third encoding would need a branch of its own, or its pictures would
      // be converted as if they held palette indices.
      SetImageConverted(&list, &image.list_index, image.Bitmap(), image.Origin());
    }
  }
  // The cast makes both sides of the comparison signed and of one type, and k can then be added to
  // the image numbers as it is. With a count of 0 the loop does nothing.
  for (int32_t k = 0; k < static_cast<int32_t>(kListZeroAliases); ++k) {
    // Images and aliases run in step: k = 0 pairs `kFirstAliasedImage` with `kImageAliasBase`, and
    // k = 3 pairs the numbers 3 above them. The aliased images must therefore have consecutive
    // list indices; renumbering one of them changes what its alias stands for.
    int32_t image = kFirstAliasedImage + k;
    int32_t alias = kImageAliasBase + k;
    // Both numbers are passed by address, which is why they are named variables; each turn of the
    // loop has its own pair.
    SetImageAlias(&list, &image, &alias);
  }
}
