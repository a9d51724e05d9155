#include "services/service_port.h"

#include <cstdio>
#include <cstring>

#include "build_settings.h"
#include "foundation/checksums.h"
#include "foundation/string.h"
#include "nmea/nmea0183/nmea0183_sentence.h"
#include "platform/com_port_manager.h"

namespace {

constexpr uint8_t kFrameStart0 = 0xAA;
constexpr uint8_t kFrameStart1 = 0x55;
constexpr uint8_t kCommandLoopback = 4;
constexpr uint8_t kCommandBaudChange = 5;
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
    // Bytes of a software transfer are data, not commands; transfers are
    // not taken yet, so none is ever active here.
    if (transfer_active_) return;
    TakeByte(bytes[i]);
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
