/*
 * Plays scripted PC key, mouse and focus events into shell::ShellKeyInput and compares the
 * firmware calls that come out. Apply turns an event into an input call, and RecordingFirmware
 * writes down each key call as text along with whether it came between EnterInterrupt and
 * LeaveInterrupt. After a script the bracket must be closed again, and the rows still pressed must
 * be those of the keys still held. The second test looks at the return values, which Apply drops.
 */
#include "platform/shell_key_input.h"

#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>

#include <string>
#include <vector>

namespace {

// Records the key calls, each marked when it came outside the bracket.
class RecordingFirmware final : public shell::KeyFirmware {
 public:
  void EnterInterrupt() override { ++depth; }
  // The depth is tested before it is counted down, so an unmatched leave adds a line to calls and
  // fails the list comparison.
  void LeaveInterrupt() override {
    if (depth-- == 0) calls.push_back("leave without enter");
  }
  void KeyDown(int32_t code) override { Record("down", code); }
  void KeyUp(int32_t code) override { Record("up", code); }

  std::vector<std::string> calls;
  int depth = 0;

 private:
  // Inside the bracket this gives "down 6", outside it "down 6 outside the bracket", so one
  // comparison of the list covers code, order and bracket.
  void Record(const char* what, int32_t code) {
    calls.push_back(std::string(what) + " " + std::to_string(code) + (depth > 0 ? "" : " outside the bracket"));
  }
};

enum class Do { kKeyDown, kKeyRepeat, kKeyUp, kMouseDown, kMouseMove, kMouseUp, kFocusLost };
struct Event {
  Do what;
  int a = 0, b = 0;  // a PC key, or a bezel point
};

struct Case {
  const char* name;
  uint32_t product_type;
  std::vector<Event> events;
  std::vector<std::string> calls;
  // Listed in the row order of the layout, not in the order of the presses.
  std::vector<int32_t> drawn_pressed;  // key codes drawn pressed at the end
};

void Apply(shell::ShellKeyInput& input, const Event& e) {
  switch (e.what) {
    case Do::kKeyDown: input.PcKeyDown(e.a, false); break;
    case Do::kKeyRepeat: input.PcKeyDown(e.a, true); break;
    case Do::kKeyUp: input.PcKeyUp(e.a); break;
    case Do::kMouseDown: input.MouseDown(e.a, e.b); break;
    case Do::kMouseMove: input.MouseMove(e.a, e.b); break;
    case Do::kMouseUp: input.MouseUp(); break;
    case Do::kFocusLost: input.ReleaseAll(); break;
  }
}

// Layout A: PWR at (789, 510) 95 x 84, ENT at (693, 510), the rocker's left
// part at (693, 64) 55 x 134 inside the up part's row. Layout B: ENT at
// (727, 530) 94 x 84, and nothing where layout A has ZOUT.
TEST(ShellKeyInputTest, EventSequencesGiveKeyDownsAndUpsInsideTheBracket) {
  // PWR covers x 789 to 883, so a move to 884 is the first one off the key and sends the up at
  // once. On lost focus the mouse key goes up before the PC key, and a later repeat or release
  // sends nothing. ENT pressed by keyboard and mouse gives two downs, and the mouse's up leaves it
  // drawn pressed because the keyboard still holds it.
  const Case cases[] = {
      {"held PC key with auto-repeat", 0,
       {{Do::kKeyDown, SDLK_RETURN}, {Do::kKeyRepeat, SDLK_RETURN}, {Do::kKeyRepeat, SDLK_RETURN}, {Do::kKeyUp, SDLK_RETURN}},
       {"down 6", "up 6"}, {}},
      {"A and keypad minus are both ZOUT, Z is ZIN", 0,
       {{Do::kKeyDown, SDLK_a}, {Do::kKeyUp, SDLK_a}, {Do::kKeyDown, SDLK_KP_MINUS}, {Do::kKeyDown, SDLK_z}},
       {"down 9", "up 9", "down 9", "down 10"}, {9, 10}},
      {"a key that is no unit key", 0, {{Do::kKeyDown, SDLK_b}, {Do::kKeyUp, SDLK_b}}, {}, {}},
      {"up without a down", 0, {{Do::kKeyUp, SDLK_F1}}, {}, {}},
      {"mouse press and release on PWR", 0,
       {{Do::kMouseDown, 830, 550}, {Do::kMouseMove, 870, 590}, {Do::kMouseUp}},
       {"down 11", "up 11"}, {}},
      {"mouse press held", 0, {{Do::kMouseDown, 830, 550}, {Do::kMouseMove, 789, 510}}, {"down 11"}, {11}},
      {"sliding off releases at once, coming back does not press again", 0,
       {{Do::kMouseDown, 830, 550}, {Do::kMouseMove, 884, 550}, {Do::kMouseMove, 830, 550}, {Do::kMouseUp}},
       {"down 11", "up 11"}, {}},
      {"sliding from the rocker's left part onto its up part", 0,
       {{Do::kMouseDown, 700, 130}, {Do::kMouseMove, 790, 70}, {Do::kMouseUp}},
       {"down 2", "up 2"}, {}},
      {"press beside the keys", 0, {{Do::kMouseDown, 300, 300}, {Do::kMouseMove, 830, 550}, {Do::kMouseUp}}, {}, {}},
      {"focus lost with a PC key and a mouse key held", 0,
       {{Do::kKeyDown, SDLK_RETURN}, {Do::kMouseDown, 830, 550}, {Do::kFocusLost}, {Do::kKeyRepeat, SDLK_RETURN},
        {Do::kKeyUp, SDLK_RETURN}, {Do::kMouseUp}},
       {"down 6", "down 11", "up 11", "up 6"}, {}},
      {"focus lost with nothing held", 0, {{Do::kFocusLost}}, {}, {}},
      {"keyboard and mouse on the same key", 0,
       {{Do::kKeyDown, SDLK_RETURN}, {Do::kMouseDown, 740, 550}, {Do::kMouseUp}},
       {"down 6", "down 6", "up 6"}, {6}},
      {"layout B key positions", 1,
       {{Do::kMouseDown, 760, 560}, {Do::kMouseUp}, {Do::kMouseDown, 700, 260}, {Do::kMouseUp}},
       {"down 6", "up 6"}, {}},
  };
  for (const Case& c : cases) {
    const bezel::Layout& layout = bezel::LayoutForProductType(c.product_type);
    // A new firmware and input for each case keep held keys from carrying over; the firmware is
    // declared first so that it outlives the input calling it.
    RecordingFirmware firmware;
    shell::ShellKeyInput input(layout, firmware);
    for (const Event& e : c.events) Apply(input, e);
    EXPECT_EQ(firmware.calls, c.calls) << c.name;
    // A missing leave adds nothing to calls and shows only here.
    EXPECT_EQ(firmware.depth, 0) << c.name << ": bracket left open";
    std::vector<int32_t> pressed;
    for (int row = 0; row < static_cast<int>(layout.keys.size()); ++row) {
      if (input.Pressed(row)) pressed.push_back(layout.keys[row].code);
    }
    EXPECT_EQ(pressed, c.drawn_pressed) << c.name;
  }
}

TEST(ShellKeyInputTest, EachChangeReportsWhetherTheBezelLookChanged) {
  RecordingFirmware firmware;
  shell::ShellKeyInput input(bezel::LayoutForProductType(0), firmware);
  EXPECT_TRUE(input.PcKeyDown(SDLK_F2, false));
  EXPECT_FALSE(input.PcKeyDown(SDLK_F2, false)) << "already down";
  EXPECT_FALSE(input.MouseDown(300, 300));
  // The press on (300, 300) found no key, so this one on PWR is the first mouse press to change
  // the look. The move to (831, 551) stays on PWR and changes nothing.
  EXPECT_TRUE(input.MouseDown(830, 550));
  EXPECT_TRUE(input.MouseHoldsKey());
  EXPECT_FALSE(input.MouseMove(831, 551));
  // F2 and PWR are both held here; the second call finds nothing left to release.
  EXPECT_TRUE(input.ReleaseAll());
  EXPECT_FALSE(input.MouseHoldsKey());
  EXPECT_FALSE(input.ReleaseAll());
}

}  // namespace
