#pragma once
// What the tests of the sonar menu pages share: a fresh sonar with the
// settings store (sonar_fixture.h), a model, a 480 x 480 screen, the layout
// group and page in force, and recorders of what a page tells the rest of
// the system: GroupManager's mails (beeps, redraws, popups pushed and
// closed), the events raised (event 42 by mail to EventGenerator, which the
// fixture hands on; event 9 directly) as a listening window hears them, and
// the items marked changed.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "graphics/graphics_port.h"
#include "kernel/mutex.h"
#include "sonar/sonar_fixture.h"
#include "ui/page_factory.h"
#include "ui/window.h"

class CheckBox;
class DropDown;
class MessageBox;
class NumberEdit;
class RadioButton;

namespace sonar_test {

class SonarMenuFixture : public SonarFixture {
 protected:
  SonarMenuFixture();
  ~SonarMenuFixture() override;

  // The model the product identity names (SF400: one frequency, SF420: two).
  static void UseModel(const char* model);
  // The layout group in force and its current page.
  static void ShowLayoutPage(uint32_t group, uint32_t page);

  // The page {1, id} made by `make` and opened as GroupManager opens it.
  RefPtr<Window> Open(PageMaker make, uint32_t id, uint32_t language = 0);
  template <class T>
  T* OpenAs(PageMaker make, uint32_t id, uint32_t language = 0) {
    page_ = Open(make, id, language);
    return static_cast<T*>(page_.get());
  }

  // A key's press event and its release (the next event) on the open page.
  void Press(uint32_t press_event);
  // The open page's controls by id.
  CheckBox* Box(int id) const;
  DropDown* List(int id) const;
  RadioButton* Radio(int id) const;
  NumberEdit* Entry(int id) const;

  // The depth unit of the stored unit settings (0 feet, 1 fathoms, 2 metres).
  static void UseDepthUnit(int32_t unit);
  // The sonar's chart record of a preset, and a new one for it.
  SonarChartSettings StoredChart(uint16_t preset = 0);
  void StoreChart(const SonarChartSettings& chart, uint16_t preset = 0);

  // What GroupManager was asked since the last call: beeps (13), redraws
  // (11), popups closed (5); the dialogs pushed (4) are kept in `boxes_`.
  struct Asked {
    int beeps = 0;
    int redraws = 0;
    int closes = 0;
    int pushed = 0;
    std::vector<std::string> popups;  // "open 1/1012", "close 0/1001" in order
  };
  Asked TakeAsked();
  // The last question box pushed, opened; null when none was.
  MessageBox* LastBox();

  // The events raised since the last call, in order (42 after its mail was
  // handed to EventGenerator).
  std::vector<uint32_t> TakeEvents();
  // Items marked changed since the last call, as {item, field}.
  std::vector<std::pair<uint32_t, uint32_t>> TakeMarked();

  // The screen.
  const Bitmap4& Frame() const;
  // The whole screen in palette grey 0, as before a page is drawn.
  void ClearFrame();
  // The simulator's road from its start state for `pings` pings, every
  // report handed to the live data hub: its full charts then hold a fixed
  // picture.
  void RunPings(int pings);
  // "Full Sonar Chart" (pane 1001 over the whole screen) drawn in `language`
  // from the hub's charts as they stand, as under a popup of the chart.
  void DrawFullChart(uint32_t language = 0);

  RefPtr<GraphicsPort> port_;
  Mutex mutex_;
  RefPtr<Window> page_;
  std::vector<RefPtr<Window>> boxes_;

 private:
  Recorder events_;
  Recorder hub_;  // the live data hub's sonar mailbox
  RefPtr<Window> listener_;
  SurfaceHandle surface_{};
};

}  // namespace sonar_test
