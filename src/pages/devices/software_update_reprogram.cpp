// The Software Update page's reprogramming mode: the set-up and its two
// questions, the reply listener (block requests, stored windows, the
// devices' outcomes), the window queueing, the completion check and the
// rows of targets.
//
// The target list is used by the listener and the completion check (the
// EventGenerator task) and by the set-up, the dialog results and the
// drawing (the GroupManager task): every access holds the EventGenerator
// mutex. The listener takes no page mutex; its boxes and the dismissal go
// to GroupManager by mail.

#include <algorithm>
#include <cstdio>
#include <vector>

#include "build_settings.h"
#include "foundation/debug_trace.h"
#include "graphics/text_api.h"
#include "graphics/text_draw.h"
#include "kernel/clock.h"
#include "kernel/mutex.h"
#include "nmea/data/data_sources.h"
#include "nmea/n2k/n2k_senders.h"
#include "pages/devices/software_update_page.h"
#include "services/event_generator.h"
#include "text/device_page_texts.h"
#include "text/dialog_texts.h"
#include "text/update_page_texts.h"
#include "ui/message_box.h"

namespace {

// Two bytes of manufacturer word, one flag byte and a four-byte value.
constexpr uint16_t kReplyBytes = 7;
constexpr uint8_t kBlockRequest = 1;
// The status codes are the low byte of the reply's value; the window code also uses the second
// byte, as an index.
constexpr uint8_t kCodeProgrammed = 8;
constexpr uint8_t kCodeSendCommandAgain = 7;
constexpr uint8_t kCodeWindowStored = 6;
constexpr uint8_t kCodeUpToDate = 5;
constexpr uint8_t kCodeChecksumError = 1;
constexpr int32_t kBlockBytes = 128;
// Blocks past the image's end that a device may still ask for.
constexpr int32_t kSpareBlocks = 32;
// Indexes 0 to 5 halve the largest window each time: 4096, 2048, 1024, 512, 256 and 128 bytes. The
// last is exactly one block, so a further step would queue nothing.
constexpr int32_t kWindowSizes = 6;
constexpr int32_t kLargestWindow = 4096;
// Past this silence a busy device only stops holding up the next window; ending the transfer takes
// kSilentMs.
constexpr uint32_t kNotRespondingMs = 5000;
constexpr uint32_t kSilentMs = 25000;
constexpr uint32_t kSuccessCloseMs = 5000;
constexpr uint32_t kQuestionIcon = 72;
constexpr uint32_t kErrorIcon = 71;
constexpr uint32_t kDoneIcon = 70;
constexpr uint16_t kYes = 1;
constexpr uint16_t kNo = 2;
// Page-wide outcome, needed when a reply comes from an address without a target that could hold
// its state.
constexpr int32_t kResultDone = 3;
constexpr int32_t kResultChecksumError = 4;
// The rows: a bar of 238 x 27 at (x + 81, 70 + 30 x row), font 9.
constexpr int16_t kRowTop = 70;
constexpr int16_t kRowStep = 30;
constexpr int16_t kBarX = 81;
constexpr uint32_t kBarSize = 238 | (27u << 16);
constexpr int32_t kBarFont = 9;
constexpr int16_t kIdX = 74;
constexpr int16_t kStatusX = 330;
constexpr uint32_t kIdFlags = 0x42;
constexpr uint32_t kStatusFlags = 2;
constexpr int32_t kRowFont = 10;
constexpr int32_t kHeaderFont = 12;
constexpr int16_t kHeaderX = 240;
constexpr int16_t kHeaderY = 30;
constexpr uint32_t kHeaderFlags = 1;
// The GPS receiver's row of the own product table names the module in the
// box of a device that already has the code.
constexpr int kGpsReceiverRow = 0;
// The own product table's second and third rows finish a transfer at their
// first device's "programmed".
constexpr int kFastFinishRows[] = {1, 2};

DeviceManager& Devices() { return EventGenerator::Instance().Devices(); }
Mutex& GeneratorMutex() { return EventGenerator::Instance().TheMutex(); }
uint32_t Now() { return SystemClock().NowMs(); }

// Null for an id that is not in the table; the set-up then keeps product code 0 and the
// unknown-device name.
const build_settings::OwnProductRow* OwnProductRowOfId(uint16_t proprietary_id) {
  for (const auto& row : build_settings::kOwnProductTable) {
    if (row.proprietary_id == proprietary_id) return &row;
  }
  return nullptr;
}

String Decimal(int64_t value) { return String(std::to_string(value).c_str()); }

}  // namespace

// True when one device's success may end the whole transfer. The window gate also uses it to go on
// without waiting for the other targets.
bool SoftwareUpdatePage::FastFinish() const {
  for (int row : kFastFinishRows) {
    if (build_settings::kOwnProductTable[row].proprietary_id == product_id_) return true;
  }
  return false;
}

void SoftwareUpdatePage::SetStatus(UpdateTarget& target, int32_t state, const LocalizedText& status) {
  target.state = state;
  // Only the address is kept, and drawing looks up the language later, so the text must outlive
  // the target; the text constants do.
  target.status = &status;
}

RefPtr<UpdateTarget> SoftwareUpdatePage::AddTarget(uint8_t address, uint32_t device_id) {
  RefPtr<UpdateTarget> target = MakeRef<UpdateTarget>();
  if (!target) return target;
  // Taken before Append, so it equals the new target's index and fixes its place: row 2 puts the
  // bar at 70 + 30 x 2 = 130.
  const int32_t row = targets_.Count();
  target->address = address;
  target->device_id = device_id;
  target->last_heard_ms = Now();
  target->status = &kTargetReadyText;
  // Without a port the target is still tracked and simply has no bar; DrawReprogramming checks for
  // that.
  if (port) {
    const Point at{static_cast<int16_t>(x + kBarX), static_cast<int16_t>(kRowTop + kRowStep * row)};
    target->bar = MakeRef<ProgressBar>(at, kBarSize, *port);
    if (target->bar) target->bar->SetFont(kBarFont);
  }
  if (row == 0) target->name = product_name_;
  // A target that could not be stored is reported as null, so callers do not update one that the
  // completion check would not see.
  if (!targets_.Append(target)) return RefPtr<UpdateTarget>();
  return target;
}

void SoftwareUpdatePage::SetUpReprogramming() {
  for (int8_t id : {kProgress, kInProgress}) {
    if (Widget* widget = WidgetAt(id)) widget->visible = 0;
  }
  SetDeviceBusyFlag(1);
  const int lang = static_cast<int>(language);
  EventGenerator& generator = EventGenerator::Instance();
  // Held to the end of the set-up, so the listener and the tick see either the old state or the
  // complete new one.
  MutexGuard guard(generator.TheMutex());
  product_name_ = kUnknownDeviceText.Text(lang);
  targets_.Clear();
  next_block_ = 0;
  single_progress_ = 0;
  result_state_ = 0;
  uint8_t flag = 0;
  LoadOperationFlag(&flag);
  // Dismiss writes this copy back, so it must be taken before the flag is switched off.
  Devices().SetOperationFlagCopy(flag);
  if (flag) generator.SetOperationFlag(0);
  Devices().SetSending(1);
  // Blocks left from an earlier transfer must not go out with the new image.
  Devices().ClearSendQueue();
  product_code_ = 0;
  if (const build_settings::OwnProductRow* row = OwnProductRowOfId(product_id_)) {
    product_code_ = row->product_code;
    product_name_ = String(row->name);
  }
  DataSources& list = Devices().BusList();
  for (int32_t n = 0; n < list.CountProduct(product_code_); ++n) {
    DeviceKey key = kNullDevice;
    if (!list.FindNthProduct(&key, product_code_, n)) continue;
    // A matching product code is not enough: only entries the list recognises as own products
    // become targets. Finding none is allowed here and leads to the second question in
    // ConfirmUpdate.
    if (list.IsOwnProduct(key)) AddTarget(key.address, key.device_id);
  }
  pending_ = &SoftwareUpdatePage::ConfirmUpdate;
  MakeDialog<MessageBox>(RefPtr<Window>(this), kWarningTitle.Text(lang), kUpdateDevicesQuestion.Text(lang),
                         kQuestionIcon, 0, 1, kNo, kYesText.Text(lang), kNoText.Text(lang), String(), String(), 0);
}

void SoftwareUpdatePage::SendCommand(uint8_t flags) {
  N2kSendReprogramCommand(product_id_, header_[0], header_[1], header_[2], header_word_,
                          static_cast<uint32_t>(image_length_), flags);
}

void SoftwareUpdatePage::StartTransfer() {
  MutexGuard guard(GeneratorMutex());
  // The reply handler ignores everything until this is set. Setting it and sending the command
  // under one lock means that no early answer is lost.
  command_sent_ = 1;
  SendCommand(1);
  // Restarts the page-wide silence clock, so time spent at the questions does not count towards
  // it.
  last_activity_ms_ = Now();
  Devices().ClearTransferActive();
}

void SoftwareUpdatePage::ConfirmUpdate(SoftwareUpdatePage& page, uint16_t result) {
  if (result != kYes) {
    page.Dismiss();
    return;
  }
  int32_t targets = 0;
  {
    MutexGuard guard(GeneratorMutex());
    // Only the count is taken under this lock; it is released before the transfer starts or the
    // next dialog is made.
    targets = page.targets_.Count();
  }
  if (targets > 0) {
    page.StartTransfer();
    return;
  }
  page.command_sent_ = 0;
  // This survives because OnDialogResult cleared pending_ before it called this action.
  page.pending_ = &SoftwareUpdatePage::ConfirmTryAnyway;
  const int lang = static_cast<int>(page.language);
  MakeDialog<MessageBox>(RefPtr<Window>(&page), kWarningTitle.Text(lang), kTryAnywayQuestion.Text(lang),
                         kQuestionIcon, 0, 1, kNo, kYesText.Text(lang), kNoText.Text(lang), String(), String(), 0);
}

void SoftwareUpdatePage::ConfirmTryAnyway(SoftwareUpdatePage& page, uint16_t result) {
  if (result == kYes) {
    // The transfer starts with an empty list. Devices join it through FindOrAddTarget when they
    // reply, or the page falls back to the single bar.
    page.StartTransfer();
  } else {
    page.Dismiss();
  }
}

void SoftwareUpdatePage::OnReprogramReply(uint32_t, uint8_t source, uint16_t length, const uint8_t* data,
                                          void* context) {
  // The listener is a plain function pointer, so the page travels as the context; a null context
  // is ignored.
  if (context) static_cast<SoftwareUpdatePage*>(context)->HandleReprogramReply(source, length, data);
}

RefPtr<UpdateTarget> SoftwareUpdatePage::FindOrAddTarget(uint8_t address, uint8_t create) {
  // The reply handler already holds this mutex when it gets here, so the code depends on the
  // owning task being able to lock it again.
  MutexGuard guard(GeneratorMutex());
  const DeviceKey key = Devices().KeyAtAddress(address);
  if (key == kNullDevice) {
    // A reply from an unknown address while there are no targets switches the page to one common
    // bar, since no row can be made for the sender.
    if (targets_.Count() == 0) single_progress_ = 1;
    return RefPtr<UpdateTarget>();
  }
  for (int32_t i = 0; i < targets_.Count(); ++i) {
    RefPtr<UpdateTarget> target = targets_.Get(i);
    // Matched by device id and not by address, because a bus device can claim a new address during
    // the transfer; the row then follows it.
    if (target && target->device_id == key.device_id) {
      target->address = address;
      return target;
    }
  }
  return create ? AddTarget(key.address, key.device_id) : RefPtr<UpdateTarget>();
}

void SoftwareUpdatePage::QueueBlocks(uint8_t address, int32_t window_bytes) {
  RefPtr<UpdateTarget> target = FindOrAddTarget(address, 1);
  MutexGuard guard(GeneratorMutex());
  // Starts where this device's last window ended. From 0, a 4096-byte window covers blocks 0 to 31
  // and the next starts at 32.
  const uint32_t start = target ? target->next_block : next_block_;
  const uint32_t end = start + static_cast<uint32_t>(window_bytes / kBlockBytes);
  DeviceManager& devices = Devices();
  devices.SetSendTarget(product_id_, image_, image_length_);
  // Only blocks of the image (and the spare ones past it) that are not
  // queued yet: a device repeating its "stored" must not grow the queue.
  const uint32_t limit = static_cast<uint32_t>(std::max(image_length_, 0) / kBlockBytes + kSpareBlocks);
  for (uint32_t block = start; block < end && block < limit; ++block) {
    bool queued = false;
    for (int32_t i = 0; i < devices.QueuedBlocks() && !queued; ++i) queued = devices.QueuedBlockAt(i) == block;
    if (!queued) devices.QueueBlock(block);
  }
  // All targets move to the same position, so whichever device reports next continues from there
  // and the window is not queued again for each of them.
  for (int32_t i = 0; i < targets_.Count(); ++i) {
    if (RefPtr<UpdateTarget> each = targets_.Get(i)) each->next_block = end;
  }
  next_block_ = end;
  // Computed in 64 bits and capped at INT32_MAX. The larger value is kept, so a restart from block
  // 0 does not move the progress back.
  bytes_sent_ = static_cast<int32_t>(std::min<int64_t>(INT32_MAX, std::max<int64_t>(bytes_sent_, int64_t{end} * kBlockBytes)));
}

void SoftwareUpdatePage::ShowBox(const String& title, const String& text, uint32_t icon, uint32_t auto_close_ms) {
  const String none;
  // No action is pending once a transfer runs, so whatever result this box returns is ignored by
  // OnDialogResult.
  MakeDialog<MessageBox>(RefPtr<Window>(this), title, text, icon, auto_close_ms, 1, 0, none, none, none, none, 0);
}

void SoftwareUpdatePage::ShowErrorBox(const String& text) {
  ShowBox(kErrorTitle.Text(static_cast<int>(language)), text, kErrorIcon, 0);
}

void SoftwareUpdatePage::HandleReprogramReply(uint8_t source, uint16_t length, const uint8_t* data) {
  MutexGuard guard(GeneratorMutex());
  // Replies before the command or after the ending are dropped, as are those of another length, so
  // the fixed offsets below stay within the data.
  if (!command_sent_ || length != kReplyBytes || !data) return;
  const uint32_t word = static_cast<uint32_t>(data[0] | (data[1] << 8));
  // The low 11 bits are the manufacturer code and the top 3 the industry group, where 4 is marine.
  // A word of 0x9923 splits into code 0x123 and group 4; bits 11 and 12 are not checked.
  if ((word & 0x7FF) != build_settings::kN2kManufacturerCode || word >> 13 != 4) return;
  // The lowest bit tells a block request, whose value is the block number, from a status report,
  // whose value carries a code.
  const uint8_t flag = data[2] & 1;
  const uint32_t value = static_cast<uint32_t>(data[3]) | (static_cast<uint32_t>(data[4]) << 8) |
                         (static_cast<uint32_t>(data[5]) << 16) | (static_cast<uint32_t>(data[6]) << 24);
  const uint32_t now = Now();
  // A device that was not listed at set-up gets its row here. The result may be null, so each use
  // below checks it.
  RefPtr<UpdateTarget> target = FindOrAddTarget(source, 1);
  if (target) target->last_heard_ms = now;
  last_activity_ms_ = now;
  const int lang = static_cast<int>(language);

  if (flag == kBlockRequest) {
    const uint32_t block = value;
    const uint32_t limit = static_cast<uint32_t>(std::max(image_length_, 0) / kBlockBytes + kSpareBlocks);
    if (!image_ || block >= limit) return;
    if (Output_ReprogramData(product_id_, static_cast<uint16_t>(block), image_.get(), image_length_) != 0) {
      DbgPrintf("Output_ReprogramData error\n");
    }
    // A finished device may still ask for blocks and is served, but its final status stays on the
    // screen.
    if (target && !target->Finished()) {
      SetStatus(*target, UpdateTarget::kBusy, kTargetReceivingText);
      // Requests can come out of order or be repeated; keeping the highest block stops the bar
      // from running backwards.
      target->blocks_done = std::max(target->blocks_done, block);
    }
    bytes_sent_ = static_cast<int32_t>(std::max<int64_t>(bytes_sent_, int64_t{block} * kBlockBytes));
    return;
  }

  // A value of 0x0206 is code 6 with index 2, which asks for 4096 >> 2 = 1024 bytes, or 8 blocks.
  switch (value & 0xFF) {
    case kCodeProgrammed:
      DbgPrintf("N2K Status: Programmed successfully, %d\n", source);
      if (target) {
        SetStatus(*target, UpdateTarget::kComplete, kTargetCompleteText);
        // One block more than the whole ones, so that truncation cannot leave the row at 99: with
        // 10000 bytes, 78 blocks give 99 percent, while 79 give 101, which drawing caps at 100.
        target->blocks_done = static_cast<uint32_t>(std::max(image_length_, 0) / kBlockBytes + 1);
      }
      result_state_ = kResultDone;
      CheckFinished();
      break;
    case kCodeSendCommandAgain:
      DbgPrintf("N2K Status: Requesting Program\n");
      // Flags 0 repeats the same announcement without starting a new transfer. Setting this
      // target's next_block to 0 makes its next window begin at the start of the image.
      SendCommand(0);
      if (target) {
        target->next_block = 0;
        if (!target->Finished()) SetStatus(*target, UpdateTarget::kBusy, kTargetWaitingText);
      }
      break;
    case kCodeWindowStored: {
      const int32_t index = static_cast<int32_t>((value >> 8) & 0xFF);
      if (index >= kWindowSizes) {
        // No window size beyond the table: the device counts as heard.
        DbgPrintf("N2K Status: window size index %d ignored\n", index);
        break;
      }
      if (target && !target->Finished()) {
        // The sender is marked before the loop below, so that it does not hold up its own window.
        SetStatus(*target, UpdateTarget::kWindowStored, kTargetReceivingText);
        target->blocks_done = std::max(target->blocks_done, target->next_block);
      }
      for (int32_t i = 0; i < targets_.Count(); ++i) {
        RefPtr<UpdateTarget> each = targets_.Get(i);
        if (!each) continue;
        // Unsigned subtraction stays right when the millisecond clock wraps: 100 minus 0xFFFFFF9C
        // is 200.
        const uint32_t silent = now - each->last_heard_ms;
        // A target lets the window pass when it has stored its last one, is busy but silent for
        // more than 5 s, or is still ready after more than 25 s of silence. Any other state ends
        // the handler below, except for the fast-finish products.
        if (each->state == UpdateTarget::kWindowStored) continue;
        if (each->state == UpdateTarget::kBusy && silent > kNotRespondingMs) {
          // Only the text changes. The state stays busy, so the device's next block request puts
          // the receiving text back.
          each->status = &kTargetNotRespondingText;
          DbgPrintf("%d timed out\n", each->address);
          continue;
        }
        if (each->state == UpdateTarget::kReady && silent > kSilentMs) continue;
        if (FastFinish()) break;
        return;  // still busy: the window waits
      }
      for (int32_t i = 0; i < targets_.Count(); ++i) {
        RefPtr<UpdateTarget> each = targets_.Get(i);
        // The stored marks are used up here; otherwise the next window would pass the gate without
        // new reports.
        if (each && each->state == UpdateTarget::kWindowStored) {
          SetStatus(*each, UpdateTarget::kBusy, kTargetReceivingText);
        }
      }
      // The index was checked against kWindowSizes above, so the shift gives at least one block.
      QueueBlocks(source, kLargestWindow >> index);
      break;
    }
    case kCodeUpToDate: {
      const String module(build_settings::kOwnProductTable[kGpsReceiverRow].name);
      ShowErrorBox(kNotNewerSoftwareText.Text(lang) + module + String("."));
      // Counts as complete, so CheckFinished treats a device that needs no update as passed and
      // not as an error.
      if (target) SetStatus(*target, UpdateTarget::kComplete, kTargetUpToDateText);
      result_state_ = kResultDone;
      CheckFinished();
      break;
    }
    case kCodeChecksumError:
      ShowErrorBox(kChecksumErrorText.Text(lang));
      if (target) SetStatus(*target, UpdateTarget::kChecksumError, kTargetChecksumErrorText);
      result_state_ = kResultChecksumError;
      CheckFinished();
      break;
    default:
      DbgPrintf("N2K Status: Unknown code: 0x%X\n", static_cast<unsigned>(value & 0xFF));
      ShowErrorBox(kUnknownErrorText.Text(lang) + Decimal(value));
      // No target state changes for an unknown code, so this ends the transfer only if the other
      // conditions are already met.
      CheckFinished();
      break;
  }
}

// Runs after final status replies and on every tick. The tick is needed because silence produces
// no reply that could end the transfer.
void SoftwareUpdatePage::CheckFinished() {
  MutexGuard guard(GeneratorMutex());
  if (!command_sent_) return;
  const uint32_t now = Now();
  bool timed_out = false, error = false;
  int32_t passed = 0;
  const int32_t count = targets_.Count();
  for (int32_t i = 0; i < count; ++i) {
    RefPtr<UpdateTarget> target = targets_.Get(i);
    if (!target) {
      // An empty entry counts as passed; otherwise passed could never reach count.
      ++passed;
      continue;
    }
    if (target->state == UpdateTarget::kComplete) {
      if (FastFinish()) {
        timed_out = false;
        // For these products the first complete target the loop reaches stands for the whole list,
        // and timeouts found before it are forgotten.
        passed = count;
        break;
      }
      ++passed;
    } else if (target->state == UpdateTarget::kChecksumError) {
      error = true;
      ++passed;
    } else if (now - target->last_heard_ms > kSilentMs) {
      timed_out = true;
      ++passed;
    } else {
      // One running target is enough to keep passed below count, so the rest need not be looked
      // at.
      break;  // still running
    }
  }
  const bool silent = now - last_activity_ms_ > kSilentMs;
  // Three ways to end: every target passed, the whole bus silent for more than 25 s, or an outcome
  // noted in single-bar mode. The last two cover an empty list, which the first excludes.
  const bool over = (count > 0 && passed == count) || silent ||
                    (single_progress_ && passed == 0 &&
                     (result_state_ == kResultDone || result_state_ == kResultChecksumError));
  if (!over) return;
  // One ending: a later notice opens no second box.
  command_sent_ = 0;
  const int lang = static_cast<int>(language);
  // Timeouts take precedence: with one complete, one failed and one silent target, the box reports
  // the timeout.
  if (timed_out || silent) {
    ShowErrorBox(kDevicesTimedOutText.Text(lang));
  } else if (error || result_state_ == kResultChecksumError) {
    ShowErrorBox(kDevicesChecksumErrorsText.Text(lang));
  } else {
    ShowBox(kReprogramTitle.Text(lang), kReprogramSuccessText.Text(lang), kDoneIcon, kSuccessCloseMs);
  }
  Devices().ClearTransferActive();
  Devices().SetSending(0);
  // Empties the target list, so it comes last and callers must not expect their targets in the
  // list afterwards.
  Dismiss();
}

void SoftwareUpdatePage::DrawReprogramming() {
  if (!port) return;
  const int lang = static_cast<int>(language);
  struct Row {
    RefPtr<UpdateTarget> target;
    int32_t percent;
    String id_text;
    String status;
  };
  // The rows are collected under the lock and drawn without it. Each holds a reference, so a
  // target and its bar stay alive if the list is cleared meanwhile.
  std::vector<Row> rows;
  uint8_t single = 0;
  int32_t sent = 0;
  {
    MutexGuard guard(GeneratorMutex());
    single = single_progress_;
    sent = bytes_sent_;
    for (int32_t i = 0; i < targets_.Count(); ++i) {
      RefPtr<UpdateTarget> target = targets_.Get(i);
      if (!target) continue;
      Row row;
      // For 10000 bytes, 39 blocks give 39 x 12800 / 10000 = 49. Spare blocks past the image's end
      // would exceed 100, hence the cap.
      row.percent = image_length_ > 0 ? static_cast<int32_t>(std::min<int64_t>(
                                            100, int64_t{target->blocks_done} * 12800 / image_length_))
                                      : 0;
      char text[32];
      // The low 21 bits of the device id and the address: id 0x200005 at address 35 reads "5/35".
      std::snprintf(text, sizeof text, "%d/%d", static_cast<int>(target->device_id & 0x1FFFFF),
                    static_cast<int>(target->address));
      row.id_text = String(text);
      if (target->status) row.status = target->status->Text(lang);
      row.target = target;
      rows.push_back(std::move(row));
    }
  }
  port->SaveState();
  const Rect page{x, y, right, bottom};
  if (single) {
    for (int8_t id : {kProgress, kInProgress}) {
      // The set-up hid both widgets, so the Window::Draw before this call may have left them out;
      // they are shown and drawn here directly.
      if (Widget* widget = WidgetAt(id)) widget->visible = 1;
    }
    SetProgress(image_length_ > 0 ? static_cast<int32_t>(int64_t{sent} * 100 / image_length_) : 0);
    // The bar leaves the clip at itself: the label gets the page's back.
    if (Widget* bar = WidgetAt(kProgress)) bar->Draw(0);
    port->SetClipRect(&page);
    if (Widget* label = WidgetAt(kInProgress)) label->Draw(0);
  } else {
    for (size_t i = 0; i < rows.size(); ++i) {
      Row& row = rows[i];
      if (row.target->bar) {
        row.target->bar->SetValue(row.percent);
        row.target->bar->Draw(0);
      }
      port->SetClipRect(&page);
      port->SetFont(kRowFont);
      TextSize size;
      MeasureText(&kRowFont, row.id_text, &size);
      // The measured height is added to the row's top: row 1 with a height of 12 gives 70 + 30 +
      // 12 = 112.
      const int16_t text_y = static_cast<int16_t>(kRowTop + kRowStep * static_cast<int32_t>(i) + size.height);
      port->DrawText(static_cast<int16_t>(x + kIdX), text_y, row.id_text, kIdFlags);
      if (!row.status.IsEmpty()) port->DrawText(static_cast<int16_t>(x + kStatusX), text_y, row.status, kStatusFlags);
    }
  }
  // The bars leave the clip at themselves.
  port->SetClipRect(&page);
  port->SetFont(kHeaderFont);
  port->DrawText(static_cast<int16_t>(x + kHeaderX), kHeaderY, kUpdatingText.Text(lang) + product_name_,
                 kHeaderFlags);
  port->RestoreState();
}
