/*
 * Draws the full-screen page of a transfer and holds back what would disturb it. Populate latches
 * receive mode and parks the operation flag and the chart; Draw takes its figures from the device
 * manager or the service protocol, under the EventGenerator mutex, and sets the bar before the
 * widgets are painted. Notices detect the end of a bus transfer, give the chart back after a
 * failure and open a box whose answer comes back through pending_. The second constructor switches
 * the page to reprogramming, where drawing and notices go to other methods.
 */
#include "pages/devices/software_update_page.h"

#include <iterator>
#include <utility>

#include "build_settings.h"
#include "graphics/text_draw.h"
#include "kernel/clock.h"
#include "kernel/mutex.h"
#include "nmea/data/data_sources.h"
#include "pages/tests_server.h"
#include "services/event_generator.h"
#include "services/product_identity.h"
#include "sonar/sonar.h"
#include "text/dialog_texts.h"
#include "text/update_page_texts.h"
#include "ui/group_manager_proxy.h"
#include "ui/menu_server.h"
#include "ui/message_box.h"
#include "widgets/label.h"
#include "widgets/progress_bar.h"
#include "widgets/widget_kind.h"

namespace {

// Width in the low 16 bits, height in the high 16.
constexpr uint32_t kPageSize = 480 | (480u << 16);
constexpr uint32_t kPageKey[2] = {0, 2};
constexpr int8_t kFont = 12;
constexpr uint32_t kPageEvents[] = {1, 30, 32};
constexpr uint32_t kBlinkEvent = 1;
constexpr int32_t kTextFont = 10;
constexpr int32_t kCountsFont = 19;
constexpr uint32_t kTextFlags = 0x400;
constexpr int16_t kTextX = 30;
constexpr int16_t kMainTextY = 30;
constexpr int16_t kSecondTextY = 50;
constexpr int16_t kModelX = 240;
constexpr int16_t kModelY = 60;
constexpr uint32_t kOkIcon = 70;
// GroupManager's redraw level that waits for its frame timer (200 ms).
constexpr int32_t kPacedRedrawLevel = 0;
// The first announced product byte of a transfer meant for this unit.
constexpr uint32_t kProductFamily = 2;
// 128 bytes a block, in percent.
constexpr uint64_t kBlockPercent = 12800;
// 4096 bytes a window, in percent.
constexpr uint64_t kWindowPercent = 409600;

using P = SoftwareUpdatePage;

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
constexpr WidgetDescriptor kTable[] = {
    {kKindDropDown, P::kProduct, 6, 6, 0, 0, 0, kFont, 0, 11, 38, 460, 58, &kUpdateProductCaption, nullptr},
    {kKindLabel, P::kInProgress, -1, -1, -1, -1, kAlignCentre, kFont, 0, 12, 223, 456, 25, &kUpdateInProgressText,
     nullptr},
    {kKindWindowTitle, P::kTitle, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, &kSoftwareUpdateTitle, nullptr},
    {kKindProgressBar, P::kProgress, -1, -1, -1, -1, 0, kFont, 0, 12, 296, 456, 57, &kUpdateProgressCaption, nullptr},
    {kKindTextField, P::kFilename, 0, 0, 0, 0, 0, kFont, 0, 11, 108, 460, 58, &kUpdateFilenameCaption, nullptr},
    {kKindListBox, P::kDeviceList, 0, 0, 0, 0, 0, kFont, 0, 14, 178, 460, 236, &kUpdateDeviceListCaption, nullptr},
    {kKindPushButton, P::kUpdateOld, 0, 0, 7, 7, 0, kFont, 0, 13, 422, 224, 43, &kUpdateOldText, nullptr},
    {kKindPushButton, P::kUpdateAll, 0, 0, 6, 6, 0, kFont, 0, 248, 420, 224, 43, &kUpdateAllText, nullptr},
};
// CreateWidgets hands slots_ and rows_ to the base class with kWidgets as their size, so a table
// row added without raising kWidgets has to fail here.
static_assert(std::size(kTable) == SoftwareUpdatePage::kWidgets);

constexpr int8_t kHiddenWidgets[] = {P::kProduct, P::kFilename, P::kDeviceList, P::kUpdateOld, P::kUpdateAll};

// The device manager is shared with the EventGenerator task; hold TheMutex() around each use of
// the returned reference.
DeviceManager& Devices() { return EventGenerator::Instance().Devices(); }

// part x 100 / whole, 0 for a whole of 0 or less.
int32_t Percent(int64_t part, int64_t whole, uint64_t scale = 100) {
  // The length is still 0 before a transfer has announced itself, so this also prevents a division
  // by zero.
  if (whole <= 0) return 0;
  // The product is formed in 64 bits and truncated. With the block scale, block 64 of a 16384-byte
  // image gives 64 x 12800 / 16384 = 50. Nothing limits the result to 100 here.
  return static_cast<int32_t>(part * static_cast<int64_t>(scale) / whole);
}

String Number(int64_t value) { return String(std::to_string(value).c_str()); }

uint16_t ActivePreset() {
  uint32_t preset = 0;
  Sonar::Instance().GetActivePreset(&preset);
  return static_cast<uint16_t>(preset);
}

}  // namespace

// Works only on the snapshots passed in, so it needs no lock. Arriving data win over the outcome
// flags; after that the order is waiting, wrong product, success, failure.
SerialTransferView DescribeSerialTransfer(const SerialServiceProtocolState& state, const BusReceiverCounts& bus,
                                          uint8_t* transfer_started, uint32_t language) {
  const int lang = static_cast<int>(language);
  SerialTransferView view;
  view.receiving = state.update_data_receiving || state.user_data_receiving;
  if (view.receiving) {
    *transfer_started = 1;
    view.main_text = Number(state.received_bytes) + String("/") + Number(state.expected_bytes);
    view.main_font = kCountsFont;
    view.show_model = 1;
    if (state.update_data_receiving && state.packet_mode) {
      view.second_text = kReceivingPacketsText.Text(lang) + Number(state.packets_received) + String(" / ") +
                         Number(state.packets_expected) + kBufferStatusText.Text(lang) +
                         Number(state.received_bytes) + String(" / ") + Number(state.buffer_size);
    } else if (state.update_data_receiving) {
      view.second_text = kReceivingUpdateDataText.Text(lang);
    } else {
      view.second_text = kReceivingUserDataText.Text(lang);
    }
    // Three measures of progress: packets in packet mode, whole 4096-byte windows while the bus
    // receiver is active, otherwise plain bytes. Two windows of a 16384-byte image give 2 x 409600
    // / 16384 = 50.
    if (state.packet_mode) {
      view.progress = Percent(state.packets_received, state.packets_expected);
    } else if (bus.receiving) {
      view.progress = Percent(bus.windows_completed, bus.image_length, kWindowPercent);
    } else {
      view.progress = Percent(state.received_bytes, state.expected_bytes);
    }
    return view;
  }
  // A transfer the unit refused or ended before the page first drew it
  // shows its outcome, not the wait.
  const bool outcome = state.wrong_product || state.success || state.failed;
  // Once data have flowed the wait text is ruled out, so a transfer that stopped with no outcome
  // flag set reaches the last branch and shows the CRC text.
  if (!*transfer_started && !outcome) {
    view.main_text = kWaitingForSerialDataText.Text(lang);
  } else if (state.wrong_product) {
    // Announced bytes 3 and 7 append "3,7 != 2," followed by this unit's own product byte and the
    // bracket.
    view.main_text = kWrongProductText.Text(lang) + Number(state.product_bytes[0]) + String(",") +
                     Number(state.product_bytes[1]) + String(" != ") + Number(kProductFamily) + String(",") +
                     Number(build_settings::kProductByte) + String(")");
  } else if (state.success) {
    // The counts are not consulted after the end, so the full bar is set by hand; the other
    // outcomes keep the view's default of 0.
    view.progress = 100;
    view.main_text = kUpdateSuccessText.Text(lang);
  } else {
    view.main_text = kCrcFailedText.Text(lang);
  }
  return view;
}

SoftwareUpdatePage::SoftwareUpdatePage(const PageArguments& a)
    : Window(a.key, 0, kPageSize, 0, a.parent, a.mutex, a.port, a.factory, a.language) {
  event_ids = kPageEvents;
  event_count = static_cast<int16_t>(std::size(kPageEvents));
  MutexGuard guard(EventGenerator::Instance().TheMutex());
  // The callback is null, but the context still marks this page as the owner. ReleaseListener
  // compares it, so an older page that goes away later does not clear this registration.
  Devices().SetReprogramListener(nullptr, this);
}

SoftwareUpdatePage::SoftwareUpdatePage(const RefPtr<Window>& parent, RefPtr<uint8_t> image, uint32_t length)
    : Window(parent, kPageKey, 0, kPageSize, 0) {
  event_ids = kPageEvents;
  event_count = static_cast<int16_t>(std::size(kPageEvents));
  reprogramming_mode_ = 1;
  // The parameter has been moved from after this line, which is why the header bytes below are
  // read through image_.
  image_ = std::move(image);
  image_length_ = static_cast<int32_t>(length);
  // Header bytes past a short image read as 0.
  auto byte = [&](uint32_t i) -> uint8_t { return image_ && i < length ? image_[static_cast<int32_t>(i)] : 0; };
  header_[0] = byte(0);
  header_[1] = byte(1);
  header_[2] = byte(2);
  // Both 16-bit fields are little-endian: bytes 4 and 5 holding 0x34 and 0x12 give 0x1234.
  header_word_ = static_cast<uint16_t>(byte(4) | (byte(5) << 8));
  product_id_ = static_cast<uint16_t>(byte(12) | (byte(13) << 8));
  last_activity_ms_ = SystemClock().NowMs();
  MutexGuard guard(EventGenerator::Instance().TheMutex());
  // Registered last, because a reply may arrive as soon as the mutex is free and must find the
  // fields set. Replies are still dropped until StartTransfer sets command_sent_.
  Devices().SetReprogramListener(&SoftwareUpdatePage::OnReprogramReply, this);
}

// The device manager keeps a raw pointer to the page, so the registration must not outlive it,
// whichever way the page ends.
SoftwareUpdatePage::~SoftwareUpdatePage() { ReleaseListener(); }

void SoftwareUpdatePage::ReleaseListener() {
  MutexGuard guard(EventGenerator::Instance().TheMutex());
  // Test and clear happen under one lock. After Dismiss, or once another page has registered, the
  // context differs and nothing is touched, so repeated calls do no harm.
  if (Devices().ReprogramContext() == this) Devices().SetReprogramListener(nullptr, nullptr);
}

void SoftwareUpdatePage::OnClose() { ReleaseListener(); }

void SoftwareUpdatePage::CreateWidgets() {
  // The storage has to be in place before BuildWidgets, which receives only the table.
  widgets = slots_;
  navigation = rows_;
  widget_count = kWidgets;
  BuildWidgets(kTable);
}

void SoftwareUpdatePage::Populate() {
  loading_from_memory_ = 0;
  writing_to_memory_ = 0;
  {
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    // Only ever set, not cleared: the page stays in receive mode after the receiver stops, and
    // ReceiveModeNotice needs that to see the end.
    if (Devices().Receiving()) receive_mode_ = 1;
  }
  focus = -1;
  if (!progress_mode_ && !reprogramming_mode_) {
    MenuServer::CloseAll();
    GroupManagerProxy().CloseAllPopups();
    EventGenerator::Instance().Live().ReleaseSharedRefs();
  }
  if (receive_mode_) HoldChartForReceiving();
  if (reprogramming_mode_) SetUpReprogramming();
  for (int8_t id : kHiddenWidgets) {
    if (Widget* widget = WidgetAt(id)) widget->visible = 0;
  }
}

void SoftwareUpdatePage::HoldChartForReceiving() {
  // The operation flag first: leaving Demo Mode writes the preset's default
  // chart record, which would start the chart again.
  {
    EventGenerator& generator = EventGenerator::Instance();
    MutexGuard guard(generator.TheMutex());
    uint8_t flag = 0;
    // The flag is copied to the device manager before it is switched off; RestoreOperationFlag
    // later writes that copy back.
    LoadOperationFlag(&flag);
    Devices().SetOperationFlagCopy(flag);
    if (flag) generator.SetOperationFlag(0);
  }
  // The sonar calls run after the mutex block has closed. The settings are read, changed in one
  // byte and written back, so the rest of the chart record survives.
  const uint16_t preset = ActivePreset();
  SonarChartSettings chart;
  Sonar::Instance().GetChartSettings(preset, &chart);
  // A second Populate must not keep the 0 the first one wrote.
  if (!chart_held_) chart_running_ = chart.running;
  chart_held_ = 1;
  chart.running = 0;
  Sonar::Instance().SetChartSettings(preset, chart);
}

// Reads the settings afresh instead of restoring a saved record, so other changes made during the
// transfer are kept. Clearing chart_held_ stops later notices from repeating this and lets a new
// hold save the byte again.
void SoftwareUpdatePage::GiveChartBack() {
  const uint16_t preset = ActivePreset();
  SonarChartSettings chart;
  Sonar::Instance().GetChartSettings(preset, &chart);
  chart.running = chart_running_;
  Sonar::Instance().SetChartSettings(preset, chart);
  chart_held_ = 0;
}

void SoftwareUpdatePage::SetProgress(int32_t percent) {
  // The cast relies on the kProgress row of kTable having the progress bar kind. Without a widget
  // the call does nothing.
  if (auto* bar = static_cast<ProgressBar*>(WidgetAt(kProgress))) bar->SetValue(percent);
}

void SoftwareUpdatePage::Draw() {
  if (reprogramming_mode_) {
    Window::Draw();
    DrawReprogramming();
    return;
  }
  // The bar takes its value before the widgets are drawn, so that a frame
  // shows the value it was drawn for.
  SerialTransferView view;
  const bool serial = !progress_mode_ && !receive_mode_;
  uint8_t bus_receiving = 0;
  if (progress_mode_) {
    SetProgress(Percent(bytes_sent_, image_length_));
  } else if (receive_mode_) {
    uint32_t base = 0, length = 0;
    {
      MutexGuard guard(EventGenerator::Instance().TheMutex());
      // The three values are read under one lock so that they belong to the same moment.
      // WindowBase counts 128-byte blocks, hence the block scale below.
      base = Devices().WindowBase();
      length = Devices().ImageLength();
      bus_receiving = Devices().Receiving();
    }
    SetProgress(Percent(base, length, kBlockPercent));
  } else {
    view = ReadSerialTransfer();
    SetProgress(view.progress);
  }
  Window::Draw();
  if (serial) DrawSerialTexts(view);
  // Outside the serial case the view keeps its defaults, so only bus_receiving can ask for another
  // frame there.
  if ((serial && view.receiving) || bus_receiving) RedrawSoon();
}

// On GroupManager's frame timer, not at once: a request made by every frame
// for the next would keep GroupManager drawing without a pause and starve
// the tasks that move the transfer on. Once the transfer is over no request
// is made (the flash-programming screen or the outcome stays).
void SoftwareUpdatePage::RedrawSoon() { GroupManagerProxy().InvalidateWindow(window_id, kPacedRedrawLevel); }

SerialTransferView SoftwareUpdatePage::ReadSerialTransfer() {
  const int lang = static_cast<int>(language);
  if (writing_to_memory_ || loading_from_memory_) {
    SerialTransferView view;
    view.main_text = (writing_to_memory_ ? kWritingToMemoryText : kLoadingFromMemoryText).Text(lang);
    return view;
  }
  EventGenerator& generator = EventGenerator::Instance();
  SerialServiceProtocolState state;
  BusReceiverCounts bus;
  {
    MutexGuard guard(generator.TheMutex());
    // The state is copied under the lock and turned into text after it is released, which keeps
    // string work out of the EventGenerator's way.
    state = generator.ServiceProtocolState();
    bus.receiving = Devices().Receiving();
    bus.windows_completed = Devices().WindowsCompleted();
    bus.image_length = Devices().ImageLength();
  }
  return DescribeSerialTransfer(state, bus, &transfer_started_, language);
}

void SoftwareUpdatePage::DrawSerialTexts(const SerialTransferView& view) {
  if (!port) return;
  port->SaveState();
  // The clip is set back to the whole page because drawing a widget can leave it narrowed.
  // SaveState and RestoreState keep clip and font changes from reaching later drawing.
  const Rect page{x, y, right, bottom};
  port->SetClipRect(&page);
  if (view.show_model) {
    port->SetFont(kTextFont);
    port->DrawText(kModelX, y + kModelY, String(GetExeBaseName().c_str()), kTextCentreX);
  }
  port->SetFont(view.main_font);
  port->DrawText(x + kTextX, y + kMainTextY, view.main_text, kTextFlags);
  port->SetFont(kTextFont);
  port->DrawText(x + kTextX, y + kSecondTextY, view.second_text, kTextFlags);
  port->RestoreState();
}

void SoftwareUpdatePage::OnDeviceDatabaseNotice(uint32_t event) {
  // A waiting serial page does nothing on the tick either; its outcome is read from the protocol
  // state when it is drawn.
  if (event != kBlinkEvent) return;
  if (reprogramming_mode_) {
    CheckReprogrammingFinished();
  } else if (receive_mode_) {
    ReceiveModeNotice();
  }
}

void SoftwareUpdatePage::ReceiveModeNotice() {
  uint8_t receiving = 0, failed = 0;
  {
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    receiving = Devices().Receiving();
    failed = Devices().TransferFailed();
  }
  // A failed transfer gives the chart back, also after the run's one box.
  if (!receiving && failed && chart_held_) GiveChartBack();
  if (checksum_box_shown_) return;
  // The first notice after the receiver stops uses up the run's one box, whether or not the
  // transfer failed. A good end therefore passes without a box and rules out a later one.
  if (!receiving) checksum_box_shown_ = 1;
  if (!failed) return;
  // Installed before the dialog is made, so that the answer finds its action.
  pending_ = &SoftwareUpdatePage::RestoreOperationFlag;
  const int lang = static_cast<int>(language);
  const String none;
  MakeDialog<MessageBox>(RefPtr<Window>(this), kErrorTitle.Text(lang), kChecksumErrorText.Text(lang), kOkIcon, 0, 1,
                         kOkResult, kOkText.Text(lang), none, none, none, 0);
}

void SoftwareUpdatePage::RestoreOperationFlag(SoftwareUpdatePage&, uint16_t result) {
  // Any result other than OK leaves the operation flag switched off.
  if (result != kOkResult) return;
  EventGenerator& generator = EventGenerator::Instance();
  {
    MutexGuard guard(generator.TheMutex());
    generator.SetOperationFlag(Devices().OperationFlagCopy());
  }
  Tests::Instance().PostAudioMessage8();
}

void SoftwareUpdatePage::OnDialogResult(uint16_t button) {
  // Cleared first: an action may install the next one.
  const PendingAction action = pending_;
  pending_ = nullptr;
  if (action) action(*this, button);
}

void SoftwareUpdatePage::Dismiss() {
  // The ending may come from CheckFinished as well as from a dialog answer; the second caller must
  // not repeat the clean-up.
  if (dismissed) return;
  EventGenerator& generator = EventGenerator::Instance();
  {
    MutexGuard guard(generator.TheMutex());
    // The listener goes and the targets are cleared under the same lock, so no reply can be
    // handled in between and add a target to the emptied list.
    Devices().SetReprogramListener(nullptr, nullptr);
    SetDeviceBusyFlag(0);
    ClearTargets();
    Devices().ClearTransferActive();
    // Undoes the switch-off of SetUpReprogramming. In receive mode the flag comes back through the
    // checksum box instead.
    if (reprogramming_mode_) generator.SetOperationFlag(Devices().OperationFlagCopy());
  }
  Window::Dismiss();
}

RefPtr<Window> MakeSoftwareUpdatePage(const PageArguments& arguments) {
  return MakeRef<SoftwareUpdatePage>(arguments);
}
