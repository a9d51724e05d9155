// List boxes: the cost of a draw and of a held-Down step (the key and the
// draw that follows it) in a list of 30,000 entries scrolled to its middle,
// beside the same in a list of 20 entries (the floor): the work follows the
// rows shown, not the entries held, so the two should be close.

#include <benchmark/benchmark.h>

#include "floor_ratio.h"
#include "graphics/builtin_images.h"
#include "graphics/display_api.h"
#include "graphics/graphics_port.h"
#include "widgets/list_box.h"
#include "widgets/standard_colours.h"

namespace {

struct ListOnScreen {
  explicit ListOnScreen(int entries) {
    RegisterBuiltinImages();
    uint32_t size = PackSize(480, 480);
    int32_t kind = kSurfaceOwn;
    CreateSurface(&size, 0, &kind, &surface);
    port.Attach(&surface);
    SetStandardColours(port);
    list = MakeRef<ListBox>(Point{20, 20}, PackSize(300, 300), port, uint8_t{1}, int32_t{8});
    list->SetCaption(String("Soundings"));
    for (int i = 0; i < entries; ++i) {
      String text("Sounding ");
      text.AppendIntPadded(i, 5, '0');  // the same width in both lists
      list->AddItem(text, 1);
    }
    list->focused = 1;
    list->SetEditing(1);
    middle = entries / 2;
    list->Select(middle, 1);
  }

  void Draw() {
    Rect rect;
    port.SetClipRect(list->GetRect(&rect));
    list->Draw(1);
  }

  SurfaceHandle surface;
  GraphicsPort port;
  RefPtr<ListBox> list;
  int32_t middle = 0;
};

void BM_ListDraw(benchmark::State& state) {
  ListOnScreen screen(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    screen.Draw();
    benchmark::ClobberMemory();
  }
}

// Down held: the steps grow to five rows; near the end the key is released
// and the list goes back to its middle.
void BM_ListHeldDownStep(benchmark::State& state) {
  ListOnScreen screen(static_cast<int>(state.range(0)));
  ListBox& list = *screen.list;
  for (auto _ : state) {
    if (list.selected + 5 >= list.GetCount()) {
      list.OnKeyDown(0);
      list.Select(screen.middle, 1);
    }
    list.OnKeyDown(1);
    screen.Draw();
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_ListDraw)->Arg(20)->Arg(30000);
BENCHMARK(BM_ListHeldDownStep)->Arg(20)->Arg(30000);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksWithRatios(argc, argv,
                                 {{"BM_ListDraw/30000", "BM_ListDraw/20", 0},
                                  {"BM_ListHeldDownStep/30000", "BM_ListHeldDownStep/20", 0}});
}
