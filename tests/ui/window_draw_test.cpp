// The window's frame and title bar as pixel pictures, and whole windows with
// one widget of every kind as golden frames in each draw state.

#include <gtest/gtest.h>

#include "graphics/box_draw.h"
#include "graphics/font.h"
#include "graphics/sheet_fixture.h"
#include "ui/window_fixture.h"
#include "widgets/list_box.h"
#include "widgets/drop_down.h"
#include "widgets/standard_colours.h"

namespace {

using graphics_test::Pic;
using ui_test::TestWindow;
using widget_test::WidgetCanvas;

// A window of w x h at (1, 1) on a canvas one pixel wider on each side.
struct SmallScreen {
  // The window keeps a port made from the canvas's port. What it draws and sets there is read back
  // through canvas.port, so both must lead to the same context.
  SmallScreen(int w, int h) : canvas(w + 2, h + 2), port(MakeRef<GraphicsPort>(canvas.port)) {
    window = MakeRef<TestWindow>(ui_test::Key{1, 5}, 1, 1, w, h, 0, &mutex, port);
  }
  // Takes canvas coordinates, so callers add 1 to an offset within the window.
  uint8_t Pixel(int x, int y) const { return canvas.port.context()->target().PixelAt(x, y); }
  // Gives the colour value held in a register, which lets a test compare a pixel with a register
  // instead of with a fixed colour.
  uint8_t Register(int slot) const { return canvas.port.context()->colour(slot); }

  // Members are built in this order and destroyed in reverse: the port needs the canvas, and the
  // window, which uses the mutex and the port, must go first.
  WidgetCanvas canvas;
  RefPtr<GraphicsPort> port;
  Mutex mutex;
  RefPtr<TestWindow> window;
};

TEST(WindowFrame, PlainAndFramed) {
  SmallScreen plain(10, 8);
  // The first argument 1 draws the plain face. The second is the frame's bottom line, and -1 lies
  // above the window's top, so the frame runs to the window's own bottom.
  plain.window->DrawFrame(1, -1);
  EXPECT_EQ(plain.canvas.Picture(), Pic(R"(
      666666666666
      6BBBBBBBBB.6
      6BFFFFFFF4.6
      6BFBBBBBB4.6
      6BFBBBBBB4.6
      6BFBBBBBB4.6
      6BFBBBBBB4.6
      6B44444444.6
      6..........6
      666666666666
  )"));
  SmallScreen framed(10, 8);
  // With 0 the face is only a border: the inner 4 x 2 block shows 6, the same as the margin round
  // the window.
  framed.window->DrawFrame(0, -1);
  EXPECT_EQ(framed.canvas.Picture(), Pic(R"(
      666666666666
      6BBBBBBBBB.6
      6BFFFFFFF4.6
      6BFBBBBBB4.6
      6BFB6666B4.6
      6BFB6666B4.6
      6BFBBBBBB4.6
      6B44444444.6
      6..........6
      666666666666
  )"));
}

TEST(WindowFrame, ABottomAboveTheTopMeansTheWindowsBottomAndTheClipEndsOnTheFrame) {
  SmallScreen screen(10, 8);
  screen.window->DrawFrame(1, 4);
  EXPECT_EQ(screen.canvas.Rows(3, 6), Pic(R"(
      6B44444444.6
      6..........6
      666666666666
      666666666666
  )")) << "bottom 4 ends the frame there";
  const Rect& clip = screen.canvas.port.context()->state().clip;
  EXPECT_EQ(clip.x1, 1);
  EXPECT_EQ(clip.y2, 4);
  SmallScreen whole(10, 8);
  whole.window->DrawFrame(1, -1);
  EXPECT_EQ(whole.canvas.port.context()->state().clip.y2, 8);
}

TEST(WindowFrame, TitleBarStyleByState) {
  struct Case {
    const char* name;
    uint8_t selecting, blink_on, active, focusable;
    int slot;  // the register the bar is filled from
  };
  // Selection comes before the active flag: the first row is inactive yet gets fill 11, the second
  // is active yet gets the plain fill. Without a selection, only an inactive window that is
  // focusable gets fill 13.
  const Case cases[] = {
      {"selection, blink on", 1, 1, 0, 1, kSlotBoxFill11},
      {"selection, blink off", 1, 0, 1, 1, kSlotFill},
      {"inactive focusable", 0, 0, 0, 1, kSlotBoxFill13},
      {"active", 0, 0, 1, 1, kSlotBoxFill11},
      {"inactive, not focusable", 0, 0, 0, 0, kSlotBoxFill11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SmallScreen screen(120, 60);
    TestWindow& window = *screen.window;
    window.title = String("Sounds");
    window.selecting = c.selecting;
    window.blink_on = c.blink_on;
    window.active = c.active;
    window.focusable = c.focusable;
    window.SetTitleFont(12);
    window.DrawFrame(0, -1);
    // The bar starts 4 pixels in from the left and top. Its far corner is 4 pixels short of the
    // last column, offset 119, and reaches down to offset 22, which makes it 22 - 4 + 1 = 19 lines
    // high.
    EXPECT_EQ(screen.Pixel(1 + 4, 1 + 4), screen.Register(c.slot)) << "the bar's corner";
    EXPECT_EQ(screen.Pixel(1 + 119 - 4, 1 + 22), screen.Register(c.slot)) << "the bar's far corner";
    // The title's font stays set in the context after the frame is drawn.
    EXPECT_EQ(screen.canvas.port.context()->state().font, FontAt(12));
  }
}

// The bar spans offsets 4 to 22 across and ends 4 pixels above the last line, offset 99. Offset 23
// is the first column outside it.
TEST(WindowFrame, VerticalTitleRunsDownTheLeftSideAndFont12FollowsAnyTitle) {
  SmallScreen screen(120, 100);
  TestWindow& window = *screen.window;
  window.title = String("Depth");
  window.vertical_title = 1;
  // An active window without a selection fills its bar from register 11, which the pixel checks
  // below rely on.
  window.active = 1;
  window.DrawFrame(1, -1);
  EXPECT_EQ(screen.Pixel(1 + 4, 1 + 4), screen.Register(kSlotBoxFill11));
  EXPECT_EQ(screen.Pixel(1 + 22, 1 + 99 - 4), screen.Register(kSlotBoxFill11));
  EXPECT_NE(screen.Pixel(1 + 23, 1 + 50), screen.Register(kSlotBoxFill11)) << "the bar is 19 pixels wide";
  EXPECT_EQ(screen.canvas.port.context()->state().font, FontAt(12)) << "font 10 of the title, then 12 again";
}

// One record of every kind the builder makes, in a titled full-screen window.
const LocalizedText kTitle = {{"Every widget"}};
// Only the first text is given and the rest are null, so the window has to be opened in language
// 0.
const LocalizedText kGroup = {{"Group"}};
const LocalizedText kName = {{"Name"}};
const LocalizedText kHelp = {{"The help of the focused control"}};

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
const WidgetDescriptor kEveryKind[] = {
    {kKindWindowTitle, 0, -1, -1, -1, -1, 0, 12, 0, 0, 0, 0, 0, &kTitle, nullptr},
    {kKindGroupBox, 0, -1, -1, -1, -1, 0, 12, 0, 8, 30, 464, 442, &kGroup, nullptr},
    {kKindLabel, 1, -1, -1, -1, -1, 1, 12, 0, 16, 50, 140, 24, &kName, nullptr},
    {kKindProgressBar, 2, -1, -1, -1, -1, 0, 12, 0, 16, 80, 140, 24, nullptr, nullptr},
    {kKindScrollBar, 3, -1, -1, -1, -1, 1, 12, 0, 440, 50, 16, 140, nullptr, nullptr},
    {kKindPushButton, 4, 22, 5, -1, -1, 0, 12, 0, 16, 110, 140, 30, &kName, &kHelp},
    {kKindCheckBox, 5, 4, 6, -1, -1, 0, 12, 0, 16, 146, 140, 24, &kName, &kHelp},
    {kKindRadioButton, 6, 5, 7, -1, -1, 1, 12, 0, 16, 176, 140, 24, &kName, &kHelp},
    {kKindDropDown, 7, 6, 8, -1, -1, 0, 12, 0, 16, 206, 140, 44, &kName, &kHelp},
    {kKindListBox, 8, 7, 9, -1, -1, 0, 12, 0, 16, 256, 140, 90, &kName, &kHelp},
    {kKindColumnList, 9, 8, 10, -1, -1, 0, 12, 0, 16, 352, 140, 90, &kName, &kHelp},
    {kKindStepSlider, 10, 9, 11, -1, -1, 0, 12, 0, 230, 50, 200, 40, &kName, &kHelp},
    {kKindOptionSelector, 11, 10, 12, -1, -1, 0, 12, 0, 230, 96, 200, 40, &kName, &kHelp},
    {kKindTextBox, 12, 11, 13, -1, -1, 0, 12, 0, 230, 142, 200, 50, &kName, &kHelp},
    {kKindKnobSlider, 13, 12, 14, -1, -1, 0, 12, 0, 230, 198, 96, 60, &kName, &kHelp},
    {kKindValueBox, 14, 13, 15, -1, -1, 0, 12, 0, 334, 198, 96, 60, &kName, &kHelp},
    {kKindTextEntry, 15, 14, 16, -1, -1, 0, 12, 0, 230, 264, 200, 24, &kName, &kHelp},
    {kKindNumberEdit, 16, 15, 18, -1, -1, 0, 12, 40, 230, 294, 200, 24, &kName, &kHelp},
    {kKindTimeEntry, 18, 16, 19, -1, -1, 0, 12, 0, 230, 324, 200, 24, &kName, &kHelp},
    {kKindTextField, 19, 18, 22, -1, -1, 0, 12, 0, 230, 354, 200, 24, &kName, &kHelp},
    {kKindCategoryPicker, 22, 19, 4, -1, -1, 0, 12, 0, 230, 384, 200, 60, &kName, &kHelp},
};
// Taken from the table, so adding a record also enlarges the slots, the rows and the widget count.
constexpr int16_t kEveryKindRecords = sizeof(kEveryKind) / sizeof(kEveryKind[0]);

// Derives from Window directly because its table has more records than the eight slots of
// TestWindow.
class EveryKindWindow : public Window {
 public:
  using Window::Window;
  void CreateWidgets() override {
    // The slots, the rows and the count must be set before BuildWidgets, which is given only the
    // table and finds the rest in the window.
    widgets = slots;
    navigation = rows;
    widget_count = kEveryKindRecords;
    BuildWidgets(kEveryKind);
    // Id 4 is the push button, the first control in the chain of neighbours. It also has a help
    // text for the help state to show.
    focus = 4;
  }
  void Populate() override {
    // A slot is null when no widget was made for it, so each list is filled only if it exists.
    if (auto* list = static_cast<ListBox*>(slots[8].get())) {
      for (const char* entry : {"Off", "Shallow", "Deep"}) list->AddItem(String(entry), 1);
    }
    if (auto* drop_down = static_cast<DropDown*>(slots[7].get())) {
      for (const char* entry : {"Feet", "Metres"}) drop_down->AddItem(String(entry));
    }
  }
  RefPtr<Widget> slots[kEveryKindRecords];
  NavigationRow rows[kEveryKindRecords] = {};
};

// The sheet function takes nothing but a port, so the event to draw travels through this global.
uint32_t g_event = 0;

void DrawEveryKindWindow(GraphicsPort& screen) {
  SetStandardColours(screen);
  // Declared before the window, so it is still there when the window is destroyed.
  Mutex mutex;
  const uint32_t key[2] = {1, 5};
  RefPtr<EveryKindWindow> window = MakeRef<EveryKindWindow>(key, 0, PackSize(480, 480), 0, &kNoMailbox, &mutex,
                                                            MakeRef<GraphicsPort>(screen), &SonarLayout::Active(), 0);
  // Opening builds the widgets. Only then can the second event draw them in the state under test.
  window->HandleEvent(kEventOpen, 0, 0);
  window->HandleEvent(g_event, 0, 0);
}

TEST(WindowGolden, EveryKindInEachDrawState) {
  struct Case {
    uint32_t event;
    const char* name;
    uint64_t golden;
  };
  // Two pairs share a hash: covered looks like inactive, and selecting with the blink on looks
  // like active. The second pair agrees with the title bar colours in TitleBarStyleByState. A
  // change that separates either pair needs a new value for one of them only.
  const Case cases[] = {
      {kEventDrawInactive, "window_inactive", 0xb09f90162415233aull},
      {kEventDrawActive, "window_active", 0xfb899d3d1b7f817eull},
      {kEventDrawCovered, "window_covered", 0xb09f90162415233aull},
      {kEventDrawHelp, "window_help", 0x62fddbb1a0e6f687ull},
      {kEventDrawSelectBlinkOn, "window_selecting", 0xfb899d3d1b7f817eull},
  };
  for (const Case& c : cases) {
    // Has to be set before ExpectSheet, which runs the draw function that reads it.
    g_event = c.event;
    graphics_test::ExpectSheet(&DrawEveryKindWindow, c.name, c.golden);
  }
}

}  // namespace
