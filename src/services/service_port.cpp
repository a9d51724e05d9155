#include "services/service_port.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "build_settings.h"
#include "foundation/checksums.h"
#include "foundation/string.h"
#include "kernel/clock.h"
#include "nmea/nmea0183/nmea0183_sentence.h"
#include "platform/com_port_manager.h"

namespace {

constexpr uint8_t kFrameStart0 = 0xAA;
constexpr uint8_t kFrameStart1 = 0x55;
constexpr uint8_t kCommandImage = 2;
constexpr uint8_t kCommandLoopback = 4;
constexpr uint8_t kCommandBaudChange = 5;
constexpr uint8_t kCommandBlocks = 9;
constexpr uint8_t kCommandBlocksAlike = 10;
// Commands 2, 9 and 10 name the unit: 2, then the build's product byte.
constexpr uint16_t kProductCode = 0x0200 | build_settings::kProductByte;
constexpr uint32_t kBaudChangeParameter = 3;
constexpr char kSentenceStart[] = "$PQ";  // "$", "P", the mnemonic's first letter
constexpr char kReplyFormat[] = "$PQZTSNUM,%llu";

// The decimal number at `text` up to its first non-digit into *out; false
// when it has no digit or does not fit 64 bits.
bool ParseSerialNumber(const uint8_t* text, uint64_t* out) {
  uint64_t value = 0;
  int digits = 0;
  for (; text[digits] >= '0' && text[digits] <= '9'; ++digits) {
    uint64_t digit = text[digits] - '0';
    if (value > (UINT64_MAX - digit) / 10) return false;
    value = value * 10 + digit;
  }
  if (digits == 0) return false;
  *out = value;
  return true;
}

bool LineStartsWith(const uint8_t* line, const char* prefix) {
  return std::strncmp(reinterpret_cast<const char*>(line), prefix, std::strlen(prefix)) == 0;
}

}  // namespace

void ServicePort::Receive(const uint8_t* bytes, int16_t length) {
  for (int16_t i = 0; i < length; ++i) {
    // Bytes of a software transfer are data, not commands.
    if (transfer_active_) {
      TakeData(bytes + i, length - i);
      return;
    }
    TakeByte(bytes[i]);
  }
}

// A single image fills its frame buffer up to the frame length (the bytes
// beyond are dropped) and is then ready; blocks go into the receive buffer
// while it has room, and those that do not fit are dropped: the tick side's
// resync and block requests bring lost blocks back. With no buffer (a wrong
// product, or none the heap could give) nothing is kept.
void ServicePort::TakeData(const uint8_t* bytes, int32_t length) {
  int32_t taken = 0;
  if (block_mode_) {
    if (!receive_buffer_) return;
    taken = std::min(length, receive_capacity_ - received_count_);
    if (taken <= 0) return;
    std::memcpy(receive_buffer_.get() + received_count_, bytes, static_cast<size_t>(taken));
  } else {
    if (frame_ready_ || !frame_buffer_ || received_count_ >= frame_length_) return;
    taken = std::min(length, frame_length_ - received_count_);
    std::memcpy(frame_buffer_.get() + received_count_, bytes, static_cast<size_t>(taken));
  }
  received_count_ += taken;
  last_data_ms_ = SystemClock().NowMs();
  if (!block_mode_ && received_count_ == frame_length_) {
    bytes_accepted_ = 0;
    frame_ready_ = 1;
  }
}

void ServicePort::ResetOnOpen() {
  loopback_flag_ = 0;
  transfer_active_ = 0;
  frame_ready_ = 0;
  screen_switched_ = 0;
  product_mismatch_ = 0;
  block_mode_ = 0;
  failed_ = 0;
  done_ = 0;
  receive_capacity_ = 0;
  bytes_accepted_ = 0;
}

void ServicePort::SetSerialNumber(uint64_t number) {
  serial_number_ = number;
  serial_number_set_ = 1;
}

void ServicePort::TakeByte(uint8_t byte) {
  if (sentence_mode_) {
    TakeLineByte(byte);
  } else if (baud_countdown_ > 0) {
    TakeBaudByte(byte);
  } else {
    TakeWindowByte(byte);
  }
}

void ServicePort::TakeLineByte(uint8_t byte) {
  line_[line_index_] = byte;
  if (line_index_ >= kLastLineIndex || byte == '\r') {
    line_[line_index_] = 0;
    sentence_mode_ = false;
    EndLine();
  }
  ++line_index_;
}

void ServicePort::EndLine() {
  if (LineStartsWith(line_, ",12")) {
    SendSerialNumber();
    return;
  }
  // ",13", one separator, the number. A line that ends before the separator
  // has no number: the bytes after its end are an older line's.
  if (!LineStartsWith(line_, ",13") || line_[3] == 0) return;
  uint64_t number = 0;
  if (!ParseSerialNumber(line_ + 4, &number)) return;
  SetSerialNumber(number);
  SendSerialNumber();
}

void ServicePort::SendSerialNumber() {
  char text[48];
  std::snprintf(text, sizeof(text), kReplyFormat, static_cast<unsigned long long>(serial_number_));
  String sentence(text);
  AppendNmeaChecksumLine(sentence);
  uint8_t bytes[sizeof(text) + 8];
  int32_t length = 0;
  for (int i = 0; i < sentence.Length() && length < static_cast<int32_t>(sizeof(bytes)); ++i) {
    bytes[length++] = sentence.At(i)->code;
  }
  ComPortManager::Instance().Send(kPort, bytes, static_cast<uint32_t>(length));
}

void ServicePort::TakeBaudByte(uint8_t byte) {
  std::memmove(baud_packet_, baud_packet_ + 1, kBaudPacketBytes - 1);
  baud_packet_[kBaudPacketBytes - 1] = byte;
  if (--baud_countdown_ > 0) return;
  uint16_t sent_crc = static_cast<uint16_t>(baud_packet_[3] << 8 | baud_packet_[4]);
  if (Crc16(baud_packet_, 3) != sent_crc) return;
  uint32_t rate = uint32_t{baud_packet_[0]} << 16 | uint32_t{baud_packet_[1]} << 8 | baud_packet_[2];
  // The platform refuses, with a trace line, 0 and rates the host lacks.
  ComPortManager::Instance().SetBaud(kPort, rate);
}

void ServicePort::TakeWindowByte(uint8_t byte) {
  std::memmove(window_, window_ + 1, kWindowBytes - 1);
  window_[kWindowBytes - 1] = byte;
  if (std::memcmp(window_, kSentenceStart, 3) == 0) {
    sentence_mode_ = true;
    line_index_ = 0;
  } else if (FrameValid(kCommandBaudChange) && Parameter() == kBaudChangeParameter) {
    baud_countdown_ = kBaudPacketBytes;
  } else if (FrameValid(kCommandImage)) {
    StartImage();
  } else if (FrameValid(kCommandBlocks) || FrameValid(kCommandBlocksAlike)) {
    StartBlocks();
  } else if (FrameValid(kCommandLoopback) && Parameter() == 0 &&
             LastWord() == build_settings::kSerialLoopbackPattern) {
    loopback_flag_ = 1;
  }
}

bool ServicePort::FrameValid(uint8_t command) const {
  return window_[0] == kFrameStart0 && window_[1] == kFrameStart1 && window_[2] == command &&
         Crc8(window_, 8) == window_[8];
}

uint32_t ServicePort::Parameter() const {
  return uint32_t{window_[3]} << 16 | uint32_t{window_[4]} << 8 | window_[5];
}

uint16_t ServicePort::LastWord() const { return static_cast<uint16_t>(window_[6] << 8 | window_[7]); }

// The frame buffer takes the whole image and its CRC. One the heap cannot
// give fails the transfer, which then ends at the next tick as a wrong
// product does.
void ServicePort::StartImage() {
  BeginTransfer();
  block_mode_ = 0;
  if (LastWord() != kProductCode) {
    product_mismatch_ = 1;
    return;
  }
  frame_length_ = static_cast<int32_t>(Parameter()) + 2;
  frame_buffer_ = MakeRefArray<uint8_t>(static_cast<uint32_t>(frame_length_));
  if (!frame_buffer_) failed_ = 1;
}

// A rate index outside the table, or no block at all (such a transfer could
// never end), starts nothing.
void ServicePort::StartBlocks() {
  uint8_t rate_index = window_[3];
  int32_t blocks = window_[4] << 8 | window_[5];
  if (rate_index >= sizeof(kBaudTable) / sizeof(kBaudTable[0]) || blocks == 0) return;
  BeginTransfer();
  block_mode_ = 1;
  block_command_ = window_[2];
  deadline_ms_ = SystemClock().NowMs() + kBlockTimeoutMs;
  if (LastWord() != kProductCode) {
    product_mismatch_ = 1;
    return;
  }
  block_count_ = blocks;
  expected_block_ = 0;
  frame_length_ = kBlockBytes;
  frame_buffer_ = MakeRefArray<uint8_t>(kBlockBytes);
  receive_buffer_ = MakeRefArray<uint8_t>(kReceiveCapacity);
  if (!frame_buffer_ || !receive_buffer_) {
    frame_buffer_ = nullptr;
    receive_buffer_ = nullptr;
    failed_ = 1;  // the port keeps its rate
    return;
  }
  receive_capacity_ = kReceiveCapacity;
  ComPortManager::Instance().SetBaud(kPort, kBaudTable[rate_index]);
}

// What every start sets, before the command's own. Buffers of an earlier
// transfer go: a new one gets its own.
void ServicePort::BeginTransfer() {
  frame_buffer_ = nullptr;
  receive_buffer_ = nullptr;
  block_count_ = 0;
  expected_block_ = 0;
  product_bytes_[0] = window_[6];
  product_bytes_[1] = window_[7];
  product_mismatch_ = 0;
  frame_length_ = 0;
  receive_capacity_ = 0;
  received_count_ = 0;
  done_ = 0;
  failed_ = 0;
  bytes_accepted_ = 0;
  screen_switched_ = 0;
  frame_ready_ = 0;
  transfer_active_ = 1;
  last_data_ms_ = SystemClock().NowMs();
}
