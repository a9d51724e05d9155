/*
 * Puts a sonar menu page on an off-screen 480 x 480 surface and collects what it causes. Mails to
 * GroupManager and EventGenerator wait in recorders until a `Take` method empties them, while
 * heard events and marked items gather in two lists of this file. A test opens a page with
 * `OpenAs`, presses keys or uses its controls, then takes the results; each take starts the next
 * count from nothing. Chart pictures need `RunPings` before `DrawFullChart`, as the pane draws
 * from the live data hub.
 */
#include "sonar/sonar_menu_fixture.h"

#include "foundation/unit_settings.h"
#include "graphics/builtin_images.h"
#include "graphics/display_api.h"
#include "services/component_registry.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/live_data.h"
#include "services/product_identity.h"
#include "sonar/sonar_chart_pane.h"
#include "ui/group_manager.h"
#include "ui/group_manager_mails.h"
#include "ui/message_box.h"
#include "ui/sonar_layout.h"
#include "widgets/check_box.h"
#include "widgets/drop_down.h"
#include "widgets/number_edit.h"
#include "widgets/radio_button.h"
#include "widgets/standard_colours.h"

namespace sonar_test {
namespace {

// Outside the fixture because the change observer is a plain function without an object; the
// constructor clears what an earlier test left.
std::vector<std::pair<uint32_t, uint32_t>> marked;
void RecordMark(uint32_t item, uint32_t field) { marked.emplace_back(item, field); }

std::vector<uint32_t> heard;

// A window that hears the events of the sonar menus.
class Listener : public Window {
 public:
  // `event_count` below must equal the length of this list.
  static constexpr uint32_t kEvents[] = {7, 8, 9, 42};
  explicit Listener(const RefPtr<GraphicsPort>& port, Mutex* mutex)
      : Window(kKey, 0, PackSize(10, 10), 0, &kNoMailbox, mutex, port, nullptr, 0) {
    event_ids = kEvents;
    event_count = 4;
    subscribed = 1;
  }
  void OnDeviceDatabaseNotice(uint32_t event) override { heard.push_back(event); }
  static constexpr uint32_t kKey[2] = {0, 0};
};

}  // namespace

SonarMenuFixture::SonarMenuFixture() {
  UseModel("SF420");
  RegisterBuiltinImages();
  uint32_t size = PackSize(480, 480);
  int32_t kind = kSurfaceOwn;
  EXPECT_EQ(CreateSurface(&size, 1, &kind, &surface_), 0);
  port_ = MakeRef<GraphicsPort>();
  port_->Attach(&surface_);
  SetStandardColours(*port_);
  marked.clear();
  heard.clear();
  // Installed after the base constructor has reset the store, so that reset is not recorded as
  // marked items.
  DataStorage::SetChangeObserver(&RecordMark);
  ComponentRegistry::Subscribe(kComponentEventGenerator, ComponentRegistry::kServerPriority, events_.Address(),
                               {1, 0});
  listener_ = MakeRef<Listener>(port_, &mutex_);
  EventGenerator::Instance().AddEventSubscriber(listener_.get());
}

SonarMenuFixture::~SonarMenuFixture() {
  // Windows close while the port, the mutex and the recorders they were given still exist; those
  // members go after this body.
  for (RefPtr<Window>& box : boxes_) box->Close();
  if (page_) page_->Close();
  // The subscription was made with a bare pointer, so it ends before `listener_` drops the window.
  EventGenerator::Instance().RemoveEventSubscriber(listener_.get());
  ComponentRegistry::Unsubscribe(events_.Address());
  DataStorage::SetChangeObserver(nullptr);
}

void SonarMenuFixture::UseModel(const char* model) { product_identity_testing::UseBaseName(model); }

void SonarMenuFixture::ShowLayoutPage(uint32_t group, uint32_t page) {
  const String name("Sonar");
  // A failed ASSERT leaves only this function; the calling test goes on.
  ASSERT_EQ(DataStorage::SetGroup(&group, &name, 0), 0);
  ASSERT_EQ(DataStorage::SetCurrentGroup(&group), 0);
  ASSERT_EQ(DataStorage::SetGroupCurrentPage(&group, &page), 0);
}

RefPtr<Window> SonarMenuFixture::Open(PageMaker make, uint32_t id, uint32_t language) {
  const uint32_t key[2] = {1, id};
  // The recorder stands in as the page's owner. `owner` and `key` are locals, so the pointers in
  // `a` hold only until this call returns.
  const MailboxAddress owner = group_manager_.Address();
  const PageArguments a{key, 0, 0, &owner, &mutex_, port_, &SonarLayout::Active(), language, nullptr};
  RefPtr<Window> page = make(a);
  page->HandleEvent(kEventOpen, 0, 0);
  return page;
}

void SonarMenuFixture::Press(uint32_t press_event) {
  // Needs `page_`, which `OpenAs` sets; `Open` alone leaves it as it was.
  page_->HandleEvent(press_event, 0, 0);
  page_->HandleEvent(press_event + 1, 0, 0);
}

// The casts in these four getters are unchecked: the id must belong to a control of that type on
// the open page.
CheckBox* SonarMenuFixture::Box(int id) const { return static_cast<CheckBox*>(page_->WidgetAt(id)); }
DropDown* SonarMenuFixture::List(int id) const { return static_cast<DropDown*>(page_->WidgetAt(id)); }
RadioButton* SonarMenuFixture::Radio(int id) const { return static_cast<RadioButton*>(page_->WidgetAt(id)); }
NumberEdit* SonarMenuFixture::Entry(int id) const { return static_cast<NumberEdit*>(page_->WidgetAt(id)); }

void SonarMenuFixture::UseDepthUnit(int32_t unit) {
  UnitSettings units;
  // Loads the whole record first, so the other units are saved back as they were.
  LoadUnitSettings(&units);
  units.depth = unit;
  SaveUnitSettings(&units);
}

SonarChartSettings SonarMenuFixture::StoredChart(uint16_t preset) {
  SonarChartSettings chart;
  sonar().GetChartSettings(preset, &chart);
  return chart;
}

void SonarMenuFixture::StoreChart(const SonarChartSettings& chart, uint16_t preset) {
  sonar().SetChartSettings(preset, chart);
}

SonarMenuFixture::Asked SonarMenuFixture::TakeAsked() {
  Asked asked;
  // Empties the mailbox, and message ids not listed below are dropped. The id alone decides which
  // mail type the casts assume.
  for (const RefPtr<Mail>& mail : group_manager_.Take()) {
    switch (mail->message_id) {
      case kGroupManagerBeep:
        ++asked.beeps;
        break;
      case kGroupManagerRequestRedraw:
        ++asked.redraws;
        break;
      case kGroupManagerClosePopup: {
        ++asked.closes;
        const auto* close = static_cast<const PageKeyMail*>(mail.get());
        asked.popups.push_back("close " + std::to_string(close->group) + "/" + std::to_string(close->id));
        break;
      }
      case kGroupManagerOpenPopup: {
        const auto* open = static_cast<const PageKeyMail*>(mail.get());
        asked.popups.push_back("open " + std::to_string(open->group) + "/" + std::to_string(open->id));
        break;
      }
      case kGroupManagerOpenPopupWindow: {
        ++asked.pushed;
        const auto* push = static_cast<const OpenPopupWindowMail*>(mail.get());
        // `boxes_` keeps the dialog after its mail is gone, so `LastBox` can open it and the
        // destructor can close it.
        if (Window* box = push->window.get()) boxes_.push_back(RefPtr<Window>(box));
        break;
      }
      default:
        break;
    }
  }
  return asked;
}

MessageBox* SonarMenuFixture::LastBox() {
  // Collects newly pushed dialogs but throws the counts away, so a test that needs beeps or
  // redraws calls `TakeAsked` first. Boxes stay in the list: without a new push, the earlier one
  // is returned and sent the open event again.
  TakeAsked();
  if (boxes_.empty()) return nullptr;
  Window* box = boxes_.back().get();
  box->HandleEvent(kEventOpen, 0, 0);
  return static_cast<MessageBox*>(box);
}

std::vector<uint32_t> SonarMenuFixture::TakeEvents() {
  // Mailed events reach the listener only now, behind those it heard directly: 42 raised before 9
  // still comes out as 9, 42.
  for (const RefPtr<Mail>& mail : events_.Take()) EventGenerator::Instance().Dispatch(mail);
  std::vector<uint32_t> events = heard;
  heard.clear();
  return events;
}

std::vector<std::pair<uint32_t, uint32_t>> SonarMenuFixture::TakeMarked() {
  std::vector<std::pair<uint32_t, uint32_t>> items = marked;
  marked.clear();
  return items;
}

const Bitmap4& SonarMenuFixture::Frame() const { return surface_->target(); }

void SonarMenuFixture::ClearFrame() {
  // Saving the state keeps the clip rectangle and colour set here from leaking into later drawing.
  port_->SaveState();
  const Rect screen{0, 0, 479, 479};
  port_->SetClipRect(&screen);
  port_->SetColourIndex(5, 0);
  port_->DrawBox(0, 0, 479, 479, 0);
  port_->RestoreState();
}

void SonarMenuFixture::RunPings(int pings) {
  // Subscribed before the pings run, as `RunSimulatorPings` counts the records that reach `hub_`.
  EventGenerator::Instance().Live().SubscribeSonar(hub_.Address());
  RunSimulatorPings(hub_, pings);
}

void SonarMenuFixture::DrawFullChart(uint32_t language) {
  const uint32_t key[2] = {0, 1001};
  static constexpr MailboxAddress kOwner{0, 0};
  const PageArguments a{key,     PackSize(0, 0), PackSize(480, 480), &kOwner, &mutex_, port_, &SonarLayout::Active(),
                        language, nullptr};
  RefPtr<SonarChartPane> pane = MakeRef<SonarChartPane>(a);
  pane->HandleEvent(kEventOpen, 0, 0);
  // The automatic range moved the chart to the simulated depth's range: the
  // event of that change (its mail goes to EventGenerator's task).
  pane->NotifyDeviceDatabase(8);
  pane->HandleEvent(kEventDrawActive, 0, 0);
  // The pane is not kept in `page_`, so the destructor would not close it.
  pane->Close();
}

}  // namespace sonar_test
