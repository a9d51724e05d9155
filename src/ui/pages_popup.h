#pragma once
// `PagesPopup` (page {1, 1}): what the PAGES key opens over a pane. It shows
// ModeServer's modes as tabs and the current mode's windows as a list, and
// shows the page it moves to at once: UP and DOWN step through the mode's
// windows, LEFT and RIGHT through the modes (each at its stored current
// page). ENT or EXIT closes it; PAGES again, on a page of several focusable
// panes, closes it and moves the focus to the next pane. ZIN and ZOUT beep
// and type a short hidden sequence that opens "Sonar Debug".
//
// Opening it ends the window-split resize mode.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "ui/mode_server.h"
#include "ui/page_factory.h"
#include "ui/window.h"

class PagesPopup : public Window {
 public:
  static constexpr int16_t kTop = 119;
  static constexpr int16_t kTabHeight = 40;
  static constexpr int16_t kListTop = 36;       // below the popup's top
  static constexpr int16_t kFirstRow = 41;      // below the popup's top
  static constexpr int16_t kExtraHeight = 46;   // beyond the list's rows

  explicit PagesPopup(const PageArguments& arguments);

  void OnKeyUp(uint8_t pressed) override;
  void OnKeyDown(uint8_t pressed) override;
  void OnKeyLeft(uint8_t pressed) override;
  void OnKeyRight(uint8_t pressed) override;
  void OnKeyEnter(uint8_t pressed) override;
  void OnKeyExit(uint8_t pressed) override;
  void OnKeyPages(uint8_t pressed) override;
  void OnKeyZoomIn(uint8_t pressed) override;
  void OnKeyZoomOut(uint8_t pressed) override;
  void OnKeyExtra2(uint8_t pressed) override;
  void PostSelfRequests() override;
  void Populate() override;
  void Draw() override;

  // What the popup shows (null when ModeServer lists nothing there).
  const ModeRecord* CurrentModeRecord() const { return mode_.get(); }
  const ModeWindowRecord* CurrentWindowRecord() const { return window_.get(); }
  uint8_t SeveralPanes() const { return several_panes_; }

 private:
  // The mode with its stored current page, else its first window, and the
  // popup's geometry for its list.
  void ChooseMode(ModeRecord* mode);
  void StepWindow(bool next);
  void StepMode(bool next);
  void ShowCurrent();
  // One key of the hidden sequence (its press beeps once).
  void HiddenKey(uint8_t pressed, uint32_t key_code);
  void DrawTabs(GraphicsPort& out);
  void DrawList(GraphicsPort& out);

  RefPtr<ModeRecord> mode_;
  RefPtr<ModeWindowRecord> window_;
  uint8_t several_panes_ = 0;  // two or more focusable panes at the last draw
  uint32_t hidden_step_ = 0;   // keys of the hidden sequence typed so far
};

// The page factory's maker of {1, 1}.
RefPtr<Window> MakePagesPopup(const PageArguments& arguments);
