/*
 * Paints three sheets by building real widgets, bringing them into a state through their own
 * setters and key handlers, and drawing each clipped to itself. Each sheet clears the page and
 * then runs the same setup twice, once per entry of `kHalves`, with only the x position and the
 * `active` flag changed, so the halves can be compared. The widgets are held by local references
 * for one pass. A failed allocation ends the sheet early and leaves what was drawn so far.
 */
#include "widgets/selector_sheets.h"

#include "graphics/builtin_images.h"
#include "widgets/category_picker.h"
#include "widgets/knob_slider.h"
#include "widgets/option_selector.h"
#include "widgets/sheet_widgets.h"
#include "widgets/text_box.h"

namespace {

// Left half: an active window; right half: an inactive one.
constexpr int kHalves[2][2] = {{8, 1}, {248, 0}};
// The halves cover 8..231 and 248..471, which leaves 8 pixels at the outer edges and 16 between
// them.
constexpr int kHalfWidth = 224;

void Show(Widget& widget, uint8_t active) { DrawClipped(widget, active); }

// A negative parent puts the category at the top level. The result is handed on as the parent of
// later items, so a category has to be added before what it holds.
int32_t Category(CategoryPicker& picker, const char* text, int32_t parent, uint8_t expanded) {
  return picker.AddItem(String(text), parent, parent < 0, 0, 0, expanded, 1);
}

// The item's index is dropped, since nothing is placed under an entry.
void Entry(CategoryPicker& picker, const char* text, int32_t parent, uint8_t checked) {
  picker.AddItem(String(text), parent, 0, 0, checked, 0, 1);
}

// Data items by category, two levels deep, some checked, one category
// collapsed.
void FillDataItems(CategoryPicker& picker) {
  const uint32_t limit = 1;
  picker.SetLimitChecked(&limit);
  const int32_t depth = Category(picker, "Depth", -1, 1);
  Entry(picker, "Depth Below Keel", depth, 1);
  Entry(picker, "Depth", depth, 0);
  const int32_t engines = Category(picker, "Engines", -1, 1);
  const int32_t port_engine = Category(picker, "Port Engine", engines, 1);
  Entry(picker, "RPM", port_engine, 1);
  Entry(picker, "Oil Pressure", port_engine, 0);
  Entry(picker, "Coolant Temperature", port_engine, 0);
  const int32_t starboard = Category(picker, "Starboard Engine", engines, 0);
  // RPM stands under both engines: an entry is tied to its place by the parent index, not by its
  // name.
  Entry(picker, "RPM", starboard, 0);
  // Collapsed at the top level, as Starboard Engine is one level down, so both depths show a
  // closed category.
  const int32_t tanks = Category(picker, "Tanks", -1, 0);
  Entry(picker, "Fuel Level 2", tanks, 0);
  Entry(picker, "Fuel Level 10", tanks, 0);
  const int32_t navigation = Category(picker, "Navigation", -1, 1);
  Entry(picker, "Speed Over Ground", navigation, 0);
  Entry(picker, "Heading", navigation, 1);
  Entry(picker, "Water Temp", navigation, 0);
  const int32_t wind = Category(picker, "Wind", -1, 1);
  Entry(picker, "True Wind Speed", wind, 0);
  Entry(picker, "Apparent Wind Angle", wind, 0);
}

void FillFlatList(CategoryPicker& picker) {
  const uint32_t limit = 1;
  const uint16_t maximum = 3;
  picker.SetLimitChecked(&limit);
  picker.SetMaxChecked(&maximum);
  const char* names[] = {"Depth", "Speed", "Water Temp", "Voltage", "Fuel Rate"};
  // Entries 0, 2 and 4 start checked, exactly the three that `maximum` allows.
  for (int i = 0; i < 5; ++i) picker.AddTopLevel(String(names[i]), i % 2 == 0);
}

// A null caption turns the caption off and lowers the box from 52 to 30 pixels. An option whose
// text starts with a bracket is added as disabled, so the option lists themselves choose which
// ones are. The selector comes back focused, or null when it could not be made, which callers test
// before use.
RefPtr<OptionSelector> SelectorAt(GraphicsPort& port, int x, int y, const char* caption, const char* const* options,
                                  int count) {
  const uint8_t caption_shown = caption ? 1 : 0;
  RefPtr<OptionSelector> selector = Place<OptionSelector>(port, x, y, kHalfWidth, caption ? 52 : 30, caption_shown);
  if (!selector) return selector;
  if (caption) Caption(*selector, caption);
  for (int i = 0; i < count; ++i) selector->AddOption(String(options[i]), options[i][0] != '(');
  selector->focused = 1;
  return selector;
}

// An image and a name on each row, the value further right; the last row
// is wider than the box.
void AddReadings(TextBox& box) {
  const char* names[] = {"Depth", "Temp", "Speed", "Volts", "Fuel", "Course", "Wind"};
  const char* values[] = {"12.5 m", "14.2 C", "6.4 kn", "12.8 V", "18 l/h", "274 T", "12 kn from 40 degrees"};
  const int32_t images[] = {kImageTickMark, kImageCrossMark, kImageLampOn, kImageLampOff};
  for (int i = 0; i < 7; ++i) {
    // The pieces of a row go in from left to right at 0, 24 and 116, and only the last passes 1.
    // Seven rows share four images, so rows 4 to 6 repeat the first three.
    box.AddImage(0, images[i % 4], 0, 0);
    box.AddText(String(names[i]), 0, 24);
    box.AddText(String(values[i]), 1, 116);
  }
}

}  // namespace

void DrawCategoryPickerSheet(GraphicsPort& port) {
  StartWidgetSheet(port);
  for (const auto& half : kHalves) {
    const uint8_t active = static_cast<uint8_t>(half[1]);
    RefPtr<CategoryPicker> tree = Place<CategoryPicker>(port, half[0], 8, kHalfWidth, 270, uint8_t{1}, int32_t{8});
    RefPtr<CategoryPicker> flat = Place<CategoryPicker>(port, half[0], 300, kHalfWidth, 150, uint8_t{0}, int32_t{8});
    // Tested before either is drawn, so a failure leaves this half empty rather than half done.
    if (!tree || !flat) return;
    Caption(*tree, "Data Items");
    tree->SetItemFont(10);
    FillDataItems(*tree);
    tree->focused = 1;
    tree->SetEditing(1);
    tree->SelectLine(16, 0);  // the last line: the view scrolls
    // The argument means pressed. No release follows, since the picker lasts only for this pass.
    tree->OnKeyUp(1);
    Show(*tree, active);
    // Unlike the tree, the flat list is given neither focus nor editing here.
    FillFlatList(*flat);
    flat->SelectLine(1, 0);
    Show(*flat, active);
  }
}

void DrawOptionSelectorSheet(GraphicsPort& port) {
  StartWidgetSheet(port);
  const char* const speeds[] = {"Slow", "Medium", "Fast"};
  const char* const sources[] = {"Internal", "(Bus sensor)", "Simulated"};
  const char* const colours[] = {"White on black paper, with a long name"};
  for (const auto& half : kHalves) {
    const uint8_t active = static_cast<uint8_t>(half[1]);
    RefPtr<OptionSelector> plain = SelectorAt(port, half[0], 8, "Ping Speed", speeds, 3);
    RefPtr<OptionSelector> edited = SelectorAt(port, half[0], 66, "Chart Speed", speeds, 3);
    RefPtr<OptionSelector> disabled = SelectorAt(port, half[0], 124, "Temperature Source", sources, 3);
    RefPtr<OptionSelector> bare = SelectorAt(port, half[0], 182, nullptr, colours, 1);
    if (!plain || !edited || !disabled || !bare) return;
    plain->SetSelection(1);
    edited->SetEditing(1);
    edited->OnKeyLeft(1);
    disabled->SetSelection(1);
    // SelectorAt gave it the focus; taking it back adds an unfocused selector to the sheet.
    bare->focused = 0;
    for (Widget* widget : {static_cast<Widget*>(plain.get()), static_cast<Widget*>(edited.get()),
                           static_cast<Widget*>(disabled.get()), static_cast<Widget*>(bare.get())}) {
      Show(*widget, active);
    }
    const int16_t values[] = {0, 6, 10};
    for (int i = 0; i < 3; ++i) {
      // Knobs 70 wide at every 76 pixels leave gaps of 6 and end 222 pixels in, within the half's
      // 224. Each is made and drawn in turn, so a failure here keeps the selectors and the knobs
      // before it.
      RefPtr<KnobSlider> knob = Place<KnobSlider>(port, half[0] + i * 76, 226, 70, 240);
      if (!knob) return;
      knob->SetValue(values[i]);
      // Only the middle knob has the focus, between two without it.
      knob->focused = i == 1;
      Show(*knob, active);
    }
  }
}

void DrawTextBoxSheet(GraphicsPort& port) {
  StartWidgetSheet(port);
  for (const auto& half : kHalves) {
    const uint8_t active = static_cast<uint8_t>(half[1]);
    // The three boxes stand at 8..187, 200..369 and 382..461, with 12 pixels between them.
    RefPtr<TextBox> readings = Place<TextBox>(port, half[0], 8, kHalfWidth, 180, uint8_t{1});
    RefPtr<TextBox> wrapped = Place<TextBox>(port, half[0], 200, kHalfWidth, 170, uint8_t{0});
    RefPtr<TextBox> short_box = Place<TextBox>(port, half[0], 382, kHalfWidth, 80, uint8_t{1});
    if (!readings || !wrapped || !short_box) return;
    Caption(*readings, "Readings");
    AddReadings(*readings);
    readings->focused = 1;
    readings->SetEditing(1);
    // Both keys come after the readings are in, since there must be content to scroll.
    readings->OnKeyDown(1);
    readings->OnKeyRight(1);
    Show(*readings, active);
    // Set before the text goes in: the long paragraph is to wrap at the box's width instead of
    // running on sideways.
    wrapped->SetHScrollAllowed(0);
    wrapped->AddText(String("About the transducer"), 1, 0);
    // The adjoining literals join into one string, so the line breaks on the sheet come from the
    // box's wrapping and not from here.
    wrapped->AddText(String("The transducer sends a short pulse of sound into the water and listens for its "
                            "echoes; the time each echo takes to return gives the depth of what reflected it, "
                            "and its strength how hard it is."),
                     1, 12);
    Show(*wrapped, active);
    Caption(*short_box, "Note");
    short_box->AddText(String("All in view."), 1, 0);
    Show(*short_box, active);
  }
}
