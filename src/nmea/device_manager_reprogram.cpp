// Reprogramming over the bus. As a sender the unit hands a device of its
// maker the blocks the Software Update page queues, and the device's
// replies (130820) to that page. As a receiver the unit takes an image meant
// for its own product code: a command (130819) announces it, blocks of 128
// bytes (130818) come in windows of 32, missing blocks are asked for again
// (130820 (1, block)), and the whole image is checked against the command's
// sum before the flash-programming screen takes over.
//
// Outside bytes: an image must fit the buffer the heap can give and the
// largest image the bus may bring; only the address that started a
// transfer may feed it; a transfer that stops for 25 s fails, so that the
// rest of the bus is decoded again.

#include <cinttypes>
#include <cstring>

#include "build_settings.h"
#include "foundation/checksums.h"
#include "foundation/debug_trace.h"
#include "foundation/heap.h"
#include "graphics/display_api.h"
#include "kernel/clock.h"
#include "nmea/device_manager.h"
#include "nmea/n2k/n2k_senders.h"
#include "pages/tests_server.h"
#include "servers/alarms.h"
#include "services/event_generator.h"
#include "services/service_progress_screen.h"
#include "text/alarm_texts.h"
#include "ui/group_manager_proxy.h"

namespace {

constexpr uint32_t kPgnReprogramData = 130818;
constexpr uint32_t kPgnReprogramCommand = 130819;

constexpr uint16_t kCommandBytes = 14;
constexpr uint16_t kBlockMessageBytes = 134;
constexpr uint16_t kReplyBytes = 7;
constexpr uint32_t kImageHeadBytes = 256;
constexpr uint32_t kBufferChunk = 4096;

// Reply codes of 130820.
constexpr uint8_t kReplyStatus = 0;
constexpr uint8_t kReplyMissingBlock = 1;
constexpr uint32_t kReady = 6;
constexpr uint32_t kImageGood = 8;
constexpr uint32_t kImageBad = 1;

// The Software Update page's mode and window.
constexpr uint32_t kUpdateMode = 7;
constexpr uint32_t kUpdateWindow = 0;

uint32_t U16At(const uint8_t* data, uint32_t at) { return data[at] | static_cast<uint32_t>(data[at + 1]) << 8; }

uint32_t U32At(const uint8_t* data, uint32_t at) { return U16At(data, at) | U16At(data, at + 2) << 16; }

bool HasOwnWord(uint16_t length, const uint8_t* data) {
  if (length < 2) return false;
  const uint32_t word = U16At(data, 0);
  return (word & 0x7FF) == build_settings::kN2kManufacturerCode && word >> 13 == 4;
}

// Blocks the image spans: complete once the window base reaches it.
uint32_t ImageBlocks(uint32_t length) {
  return static_cast<uint32_t>((uint64_t{length} + DeviceManager::kBlockBytes - 1) / DeviceManager::kBlockBytes);
}

}  // namespace

void DeviceManager::OnReprogramMessage(uint32_t pgn, uint8_t source, uint16_t length, const uint8_t* data) {
  switch (pgn) {
    case kPgnReprogramCommand:
      OnReprogramCommand(source, length, data);
      break;
    case kPgnReprogramData:
      OnReprogramBlock(source, length, data);
      break;
    default:
      OnReprogramReply(pgn, source, length, data);
      break;
  }
}

void DeviceManager::OnReprogramCommand(uint8_t source, uint16_t length, const uint8_t* data) {
  if (length < kCommandBytes || !HasOwnWord(length, data) || receiver_.receiving) return;
  if (U16At(data, 2) != build_settings::kN2kProductCode) return;
  const uint32_t image_length = U32At(data, 9);
  if (image_length > build_settings::kMaxBusImageBytes) {
    DbgPrintf("N2K image of %" PRIu32 " bytes from %u refused: too large", image_length, source);
    return;
  }
  // Taken before the reply, so that no sender hears "accepted" for an image
  // that has nowhere to go.
  const uint32_t buffer_bytes = ((image_length >> 12) + 1) * kBufferChunk;
  RefPtr<uint8_t> image = MakeRefArray<uint8_t>(buffer_bytes);
  if (!image) {
    DbgPrintf("N2K image of %" PRIu32 " bytes from %u refused: no memory", image_length, source);
    return;
  }
  UpdateReceiver& r = receiver_;
  r.source = source;
  r.product_code = static_cast<uint16_t>(U16At(data, 2));
  std::memcpy(r.header, data + 4, sizeof r.header);
  r.checksum = static_cast<uint16_t>(U16At(data, 7));
  r.image_length = image_length;
  r.flag = (data[13] & 1) ? 0xFF : 0;
  N2kSendReprogramReply(kReplyStatus, kReady);
  r.image = std::move(image);
  r.buffer_bytes = buffer_bytes;
  r.receiving = 1;
  transfer_active_ = 1;
  r.failed = 0;
  r.reply_period_counter = 0;
  r.windows_completed = 0;
  reprogram_period_.left = kReprogramTicks;
  for (BlockSlot& slot : r.slots) slot.received = 0;
  r.window_base = 0;
  r.window_end = kWindowBlocks - 1;
  r.last_progress_ms = SystemClock().NowMs();
  // A listener counts only with its context (the update page's first form
  // sets a context alone).
  if (!reprogram_listener_ || !reprogram_context_) GroupManagerProxy().ShowPage(kUpdateMode, kUpdateWindow);
}

void DeviceManager::OnReprogramBlock(uint8_t source, uint16_t length, const uint8_t* data) {
  UpdateReceiver& r = receiver_;
  if (!r.receiving || source != r.source || length < kBlockMessageBytes || !HasOwnWord(length, data)) return;
  if (U16At(data, 2) != build_settings::kN2kProductCode) return;
  const uint32_t block = U16At(data, 4);
  if (block < r.window_base || block > r.window_end) return;
  BlockSlot& slot = r.slots[block & (kWindowBlocks - 1)];
  if (!slot.received) r.last_progress_ms = SystemClock().NowMs();
  slot.received = 1;
  slot.block = static_cast<uint16_t>(block);
  std::memcpy(slot.bytes, data + 6, kBlockBytes);
  for (const BlockSlot& s : r.slots) {
    if (!s.received) return;
  }
  StoreWindow();
}

void DeviceManager::StoreWindow() {
  UpdateReceiver& r = receiver_;
  const uint32_t offset = uint32_t{r.window_base} * kBlockBytes;
  // A window past the buffer's end (never for an image the command sized)
  // is not copied.
  if (offset + kWindowBlocks * kBlockBytes <= r.buffer_bytes) {
    for (int32_t i = 0; i < kWindowBlocks; ++i) {
      std::memcpy(r.image.get() + offset + i * kBlockBytes, r.slots[i].bytes, kBlockBytes);
    }
  }
  ++r.windows_completed;
  for (BlockSlot& slot : r.slots) slot.received = 0;
  r.window_base = static_cast<uint16_t>(r.window_base + kWindowBlocks);
  r.window_end = static_cast<uint16_t>(r.window_end + kWindowBlocks);
  if (ImageBlocks(r.image_length) <= r.window_base) {
    CompleteImage();
    return;
  }
  N2kSendReprogramReply(kReplyStatus, kReady);
  r.reply_period_counter = 0;
}

void DeviceManager::CompleteImage() {
  UpdateReceiver& r = receiver_;
  transfer_active_ = 0;
  const uint16_t sum = r.image_length > kImageHeadBytes
                           ? ByteSum16(r.image.get() + kImageHeadBytes,
                                       static_cast<int32_t>(r.image_length - kImageHeadBytes))
                           : 0;
  r.receiving = 0;
  r.image = RefPtr<uint8_t>();
  r.buffer_bytes = 0;
  if (sum == r.checksum) {
    N2kSendReprogramReply(kReplyStatus, kImageGood);
    r.failed = 0;
    DrawFlashProgrammingStatus();
  } else {
    N2kSendReprogramReply(kReplyStatus, kImageBad);
    r.failed = 1;
  }
  EventGenerator::Instance().SetOperationFlag(operation_flag_copy_);
}

void DeviceManager::FailTransfer(const char* why) {
  UpdateReceiver& r = receiver_;
  DbgPrintf("N2K image from %u failed: %s", r.source, why);
  r.receiving = 0;
  transfer_active_ = 0;
  r.failed = 1;
  r.image = RefPtr<uint8_t>();
  r.buffer_bytes = 0;
  EventGenerator::Instance().SetOperationFlag(operation_flag_copy_);
}

// Every 6th step the first two blocks of the window still missing are asked
// for again.
void DeviceManager::AskForMissingBlocks() {
  UpdateReceiver& r = receiver_;
  if (++r.reply_period_counter < kMissingBlockSteps) return;
  r.reply_period_counter = 0;
  int32_t asked = 0;
  for (int32_t slot = 0; slot < kWindowBlocks && asked < 2; ++slot) {
    if (r.slots[slot].received) continue;
    N2kSendReprogramReply(kReplyMissingBlock, uint32_t{r.window_base} + static_cast<uint32_t>(slot));
    ++asked;
  }
}

void DeviceManager::SetSendTarget(uint16_t product_code, RefPtr<uint8_t> image, int32_t image_length) {
  sender_.product_code = product_code;
  sender_.image = std::move(image);
  sender_.image_length = image_length;
}

// The queue drains in order until the bus refuses a block; that block and
// the rest wait for the next step.
void DeviceManager::SendQueuedBlocks() {
  UpdateSender& s = sender_;
  while (s.queue.Count() > 0) {
    const uint32_t block = s.queue.At(0);
    if (Output_ReprogramData(s.product_code, static_cast<uint16_t>(block), s.image.get(), s.image_length) != 0) {
      return;
    }
    s.queue.RemoveAt(0);
  }
}

void DeviceManager::ReprogramStep() {
  if (!reprogram_period_.Step()) return;
  if (sender_.sending) SendQueuedBlocks();
  if (!receiver_.receiving) return;
  if (SystemClock().NowMs() - receiver_.last_progress_ms >= kStallMs) {
    FailTransfer("no block for 25 s");
    return;
  }
  AskForMissingBlocks();
}

// A device's answer goes to the page that programs it; with no page, the
// first own device asking in a run tells the user that it needs an update.
void DeviceManager::OnReprogramReply(uint32_t pgn, uint8_t source, uint16_t length, const uint8_t* data) {
  if (receiver_.receiving || length < kReplyBytes) return;
  // Read afresh for each reply: the listener may clear itself in its call.
  ReprogramListener listener = reprogram_listener_;
  void* context = reprogram_context_;
  if (listener && context) {
    listener(pgn, source, length, data, context);
    return;
  }
  if (update_notice_shown_ || !HasOwnWord(length, data)) return;
  update_notice_shown_ = 1;
  uint32_t language = 0;
  GroupManagerProxy::GetLayoutSet(&language);
  Alarms::RaiseWithText(kAlarmDevice, kProductUpdateNotice.Text(static_cast<int>(language)));
}

void DeviceManager::DrawFlashProgrammingStatus() {
  if (RefPtr<GraphicsPort> screen = EventGenerator::Instance().ScreenPort()) {
    DrawFlashProgrammingScreen(*screen);
    HoldPresentedFrames();
  }
  receiver_.flash_screen_shown = 1;
  receiver_.bytes_to_program = receiver_.image_length > kImageHeadBytes ? receiver_.image_length - kImageHeadBytes : 0;
  Tests::Instance().PostAudioMessage8();
}
