// ui_demo --data-pages [folder]: the data overlay pages without the rest of
// the firmware, each written as a PNG: "Data Information" for a digital
// depth box, for a dial depth box and for a plain value, and the "Data
// Viewer" of an overlay holding the depth box, its categories open.

#include <cstdio>
#include <string>
#include <vector>

#include "graphics/builtin_images.h"
#include "graphics/display_api.h"
#include "kernel/mailbox.h"
#include "pages/data/data_information_page.h"
#include "pages/data/data_viewer_page.h"
#include "platform/lcd_panel.h"
#include "platform/png_file.h"
#include "services/component_registry.h"
#include "ui/page_factory.h"
#include "ui/sonar_layout.h"
#include "ui/window.h"
#include "ui_demo.h"
#include "widgets/category_picker.h"
#include "widgets/standard_colours.h"

namespace {

// Makes the demo page as an opener, then puts the data pages over it one after another and saves a
// picture of each. There is one surface for the whole run, so a frame holds whatever was drawn
// last, and the order of draw events decides what lies on top. Show does this for the Data
// Information pages, while the Data Viewer is driven step by step in RunDataPages. A frame that
// can't be written doesn't stop the run but turns the result into 1.
constexpr DataSourceKey kDepth{{0, 0}, 10, 0};

bool WriteFrame(const SurfaceHandle& surface, const std::string& folder, const char* name) {
  std::vector<uint32_t> argb(lcd::kWidth * lcd::kHeight);
  // The surface's pixels go through the palette into 32-bit values, one row every lcd::kWidth
  // entries, which is the stride the PNG writer is given too.
  lcd::ExpandFrame(surface->target().pixels(), lcd::BuildPalette(10, 10, true), argb.data(), lcd::kWidth);
  const std::string path = folder + "/" + name;
  const bool written = png_file::Write(path, argb.data(), lcd::kWidth, lcd::kHeight, lcd::kWidth);
  std::printf("  frame %s%s\n", path.c_str(), written ? "" : " (not written)");
  return written;
}

// The opener's page drawn, then the page on it.
bool Show(CountedPtr<Window>& opener, const RefPtr<Window>& page, const SurfaceHandle& surface,
          const std::string& folder, const char* name) {
  // The opener has to be drawn before the page, or it would paint over it on the shared surface.
  SonarLayout::Active().DispatchEvent(&opener, kEventDrawCovered, 0, 0);
  page->HandleEvent(kEventOpen, 0, 0);
  page->HandleEvent(kEventDrawActive, 0, 0);
  return WriteFrame(surface, folder, name);
}

}  // namespace

int RunDataPages(const std::string& folder) {
  RegisterBuiltinImages();
  SurfaceHandle surface;
  uint32_t size = PackSize(lcd::kWidth, lcd::kHeight);
  int32_t kind = kSurfaceOwn;
  if (CreateSurface(&size, 1, &kind, &surface) != 0) {
    std::fprintf(stderr, "ui_demo: no surface\n");
    return 1;
  }
  // The pages' mails go to a mailbox nobody reads.
  Mailbox group_manager;
  ComponentRegistry::Subscribe(kComponentGroupManager, ComponentRegistry::kServerPriority, group_manager.Address(),
                               {1, 0});
  // The factory finds kDemoKey only through these rows, so they are added before PageFactory is
  // called.
  AddDemoPageRows();
  CountedPtr<Window> opener;
  uint8_t focusable = 0, selectable = 0, opaque = 0;
  const MailboxAddress owner{0, 0};
  if (PageFactory(&surface, kDemoKey, 0, PackSize(lcd::kWidth, lcd::kHeight), 0, &owner, nullptr, &opener, &focusable,
                  &selectable, &opaque) != 0) {
    std::fprintf(stderr, "ui_demo: no opener page\n");
    return 1;
  }
  SetStandardColours(*opener->port);
  SonarLayout::Active().DispatchEvent(&opener, kEventOpen, 0, 0);
  const RefPtr<Window> opener_ref(opener.get());

  bool ok = true;
  // The cast gives both list entries the type uint32_t, without which the braced list has no
  // single type to loop over.
  for (uint32_t display_kind : {kDigitalDisplay, static_cast<uint32_t>(kDialDisplay)}) {
    const OverlayBox box(kDepth, 3, display_kind, 0, 1, 0, 0);
    OverlayBoxArray list;
    list.Append(box);
    const OverlayEditState state(OverlayEditor(opener_ref, OverlayEditOperations{}), list, box);
    std::printf("Data Information, %s box\n", display_kind == kDigitalDisplay ? "digital" : "dial");
    // The &= doesn't short-circuit, so the dial page is still shown when the digital frame failed.
    ok &= Show(opener, MakeRef<DataInformationPage>(opener_ref, state), surface, folder,
               display_kind == kDigitalDisplay ? "data_information_digital.png" : "data_information_dial.png");
  }
  std::printf("Data Information, plain value\n");
  // A bare source key is passed here instead of an edit state, so no overlay box is involved.
  ok &= Show(opener, MakeRef<DataInformationPage>(opener_ref, kDepth), surface, folder, "data_information_plain.png");

  OverlayBoxArray list;
  list.Append(OverlayBox(kDepth, 3, kDigitalDisplay, 0, 1, 0, 0));
  const OverlayEditState state(OverlayEditor(opener_ref, OverlayEditOperations{}), list, OverlayBox());
  // Show would draw straight after opening, but the categories must be revealed between those two
  // steps.
  RefPtr<DataViewerPage> viewer = MakeRef<DataViewerPage>(opener_ref, state);
  viewer->HandleEvent(kEventOpen, 0, 0);
  // Without a picker nothing is revealed and the frame is still written.
  if (CategoryPicker* picker = viewer->Picker()) {
    for (int16_t category = 0; category < kDataViewerCategoryRows; ++category) picker->RevealItem(category, 0);
  }
  std::printf("Data Viewer\n");
  viewer->HandleEvent(kEventDrawActive, 0, 0);
  ok &= WriteFrame(surface, folder, "data_viewer.png");
  opener->Close();
  return ok ? 0 : 1;
}
