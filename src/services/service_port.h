#pragma once
// The receive side of the serial service protocol: what a service computer
// sends the unit on serial port 1, taken byte by byte on the port's thread
// (inside the kernel's interrupt bracket).
//
//   "$PQZTSNUM,12" CR              asks for the serial number
//   "$PQZTSNUM,13,<decimal>" CR    sets it
//       each answered with "$PQZTSNUM,<decimal>*hh" CR LF
//   AA 55 05 00 00 03 xx xx crc8   then 5 bytes: a 24-bit rate, its CRC-16:
//                                  port 1 moves to that rate
//   AA 55 04 00 00 00 pp pp crc8   the loopback frame (pp pp: the build's
//                                  loopback pattern) sets the loopback flag
//
// Frames are 9 bytes (0xAA 0x55, command, 24-bit parameter, two bytes, the
// CRC-8 of the first 8); numbers are most significant byte first. Bytes that
// form nothing are ignored, and nothing but the serial-number sentences is
// answered.
//
// The object lives in `EventGenerator`; all of it is touched only inside the
// interrupt bracket or under the KernelLock.

#include <cstdint>

class ServicePort {
 public:
  static constexpr int16_t kPort = 1;
  static constexpr uint32_t kBaud = 115200;
  static constexpr int kWindowBytes = 9;
  static constexpr int kLineBytes = 40;
  // The byte at this index of a sentence line ends it even without a CR.
  static constexpr int kLastLineIndex = 38;
  static constexpr int kBaudPacketBytes = 5;

  // Takes received bytes one by one (`SerialServiceProtocol`).
  void Receive(const uint8_t* bytes, int16_t length);

  // The state that reopening the port resets: the loopback flag and the
  // transfer state. The line buffer, the receive window and the two
  // sub-modes stay as they are.
  void ResetOnOpen();

  uint64_t SerialNumber() const { return serial_number_; }
  bool SerialNumberSet() const { return serial_number_set_ != 0; }
  // Sets the number and raises the serial-number-set flag.
  void SetSerialNumber(uint64_t number);

  bool LoopbackFlag() const { return loopback_flag_ != 0; }
  void ClearLoopbackFlag() { loopback_flag_ = 0; }

 private:
  void TakeByte(uint8_t byte);
  void TakeLineByte(uint8_t byte);
  void TakeBaudByte(uint8_t byte);
  void TakeWindowByte(uint8_t byte);
  void EndLine();
  bool FrameValid(uint8_t command) const;
  uint32_t Parameter() const;
  uint16_t LastWord() const;
  void SendSerialNumber();

  uint8_t window_[kWindowBytes] = {};
  uint8_t loopback_flag_ = 0;
  // The transfer state, reset on every reopening of the port.
  uint8_t transfer_active_ = 0;
  uint8_t frame_ready_ = 0;
  uint8_t block_mode_ = 0;
  uint8_t product_mismatch_ = 0;
  uint8_t done_ = 0;
  uint8_t failed_ = 0;
  uint8_t screen_switched_ = 0;
  int32_t receive_capacity_ = 0;
  int32_t bytes_accepted_ = 0;
  uint64_t serial_number_ = 0;  // memory only: 0 at every start
  uint8_t serial_number_set_ = 0;
  // Sentence mode: the line after "$PQ..." and where the next byte goes.
  bool sentence_mode_ = false;
  uint8_t line_[kLineBytes] = {};
  int line_index_ = 0;
  // Baud-change mode: the packet after a command-5 frame.
  uint8_t baud_packet_[kBaudPacketBytes] = {};
  int baud_countdown_ = 0;
};
