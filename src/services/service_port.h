#pragma once
// The serial service protocol on port 1: what a service computer sends the
// unit, and what the unit does with it.
//
//   "$PQZTSNUM,12" CR              asks for the serial number
//   "$PQZTSNUM,13,<decimal>" CR    sets it
//       each answered with "$PQZTSNUM,<decimal>*hh" CR LF
//   AA 55 05 00 00 03 xx xx crc8   then 5 bytes: a 24-bit rate, its CRC-16:
//                                  port 1 moves to that rate
//   AA 55 02 nn nn nn pp pp crc8   a software image of N (nn nn nn) bytes
//                                  follows, then its CRC-16
//   AA 55 09 rr kk kk pp pp crc8   K (kk kk) numbered 1028-byte blocks
//   AA 55 0A (the same)            follow at the rate of table index rr
//   AA 55 04 00 00 00 pp pp crc8   the loopback frame (pp pp: the build's
//                                  loopback pattern) sets the loopback flag
//
// Frames are 9 bytes (0xAA 0x55, command, 24-bit parameter, two bytes, the
// CRC-8 of the first 8); numbers are most significant byte first. pp pp of
// a transfer is the unit's product code: 2, then the build's product byte.
// Bytes that form nothing are ignored. The unit answers the serial-number
// sentences, and asks again for a block that did not arrive (a block
// request); nothing else is answered.
//
// Two sides share the state. The receive side (`Receive`) runs on the port
// thread inside the kernel's interrupt bracket; the tick side
// (`TransferStep`, service_transfer.cpp) runs in the EventGenerator task with
// its mutex held and changes what it shares only under the KernelLock.

#include <cstdint>

#include "foundation/ref_ptr.h"

class EventGenerator;

// What the software update page reads of a transfer, taken in one piece.
struct SerialServiceProtocolState {
  uint8_t update_data_receiving = 0;  // a transfer is active
  uint8_t user_data_receiving = 0;    // no such transfer here: always 0
  int32_t expected_bytes = 0;         // the frame length: N + 2, or 1028 per block
  int32_t received_bytes = 0;         // bytes in the frame or receive buffer
  uint8_t packet_mode = 0;            // a block transfer
  int32_t packets_expected = 0;       // K
  int32_t packets_received = 0;       // the next block number expected
  int32_t buffer_size = 0;            // the receive buffer's capacity
  uint8_t wrong_product = 0;
  uint8_t success = 0;
  uint8_t failed = 0;
  int32_t bytes_accepted = 0;         // 1024 per good block
  uint8_t product_bytes[2] = {};      // as the sender announced them
};

class ServicePort {
 public:
  static constexpr int16_t kPort = 1;
  static constexpr uint32_t kBaud = 115200;
  static constexpr int kWindowBytes = 9;
  static constexpr int kLineBytes = 40;
  // The byte at this index of a sentence line ends it even without a CR.
  static constexpr int kLastLineIndex = 38;
  static constexpr int kBaudPacketBytes = 5;
  // A block: its u16 number, 1024 data bytes, the CRC-16 of the 1026.
  static constexpr int32_t kBlockDataBytes = 1024;
  static constexpr int32_t kBlockBytes = kBlockDataBytes + 4;
  static constexpr int32_t kReceiveBlocks = 64;
  static constexpr int32_t kReceiveCapacity = kReceiveBlocks * kBlockBytes;
  // The rates of a block transfer, by the index its command gives.
  static constexpr uint32_t kBaudTable[] = {9600, 19200, 38400, 57600, 115200, 230400};
  static constexpr uint32_t kBlockTimeoutMs = 2000;
  // Block time-outs past which a bad block fails the transfer.
  static constexpr int32_t kTimeoutsBeforeFailure = 1000;
  // Silence after which a single image that stopped arriving fails.
  static constexpr uint32_t kImageSilenceMs = 25000;

  // Takes received bytes one by one (`SerialServiceProtocol`); once a
  // transfer is active, the rest are its data.
  void Receive(const uint8_t* bytes, int16_t length);

  // The state that reopening the port resets: the loopback flag and the
  // transfer state. Buffers, the line buffer, the receive window and the two
  // sub-modes stay as they are.
  void ResetOnOpen();

  // The tick's part: the start of a transfer, its frames, the block
  // time-out and the image's silence. `owner` reopens the port and lends its
  // screen port.
  void TransferStep(EventGenerator& owner);

  // Each takes the KernelLock.
  bool TransferActive() const;
  SerialServiceProtocolState State() const;

  uint64_t SerialNumber() const { return serial_number_; }
  bool SerialNumberSet() const { return serial_number_set_ != 0; }
  // Sets the number and raises the serial-number-set flag.
  void SetSerialNumber(uint64_t number);

  bool LoopbackFlag() const { return loopback_flag_ != 0; }
  void ClearLoopbackFlag() { loopback_flag_ = 0; }

 private:
  // Receive side (service_port.cpp).
  void TakeByte(uint8_t byte);
  void TakeLineByte(uint8_t byte);
  void TakeBaudByte(uint8_t byte);
  void TakeWindowByte(uint8_t byte);
  void TakeData(const uint8_t* bytes, int32_t length);
  void EndLine();
  bool FrameValid(uint8_t command) const;
  uint32_t Parameter() const;
  uint16_t LastWord() const;
  void SendSerialNumber();
  void StartImage();
  void StartBlocks();
  void BeginTransfer();

  // Tick side (service_transfer.cpp).
  struct Frame;
  bool TakeStart(bool* ends_at_once);
  bool NextFrame(Frame* frame);
  void CheckFrame(EventGenerator& owner, const Frame& frame);
  void AcceptBlock();
  void ResyncBlock(const uint8_t* rejected);
  void FailTransfer(EventGenerator& owner);
  void EndTransfer(bool done);
  void BlockTimeoutStep();
  void ImageSilenceStep(EventGenerator& owner);
  void HoldChart();
  void GiveChartBackAfterEnd();

  uint8_t window_[kWindowBytes] = {};
  uint8_t loopback_flag_ = 0;
  // The transfer state. The flags, the capacity and the bytes accepted are
  // reset on every reopening of the port.
  uint8_t block_command_ = 9;  // echoed in the block requests
  int32_t timeout_count_ = 0;  // never reset
  uint32_t deadline_ms_ = 0;   // of the next block time-out
  uint8_t transfer_active_ = 0;
  uint8_t frame_ready_ = 0;
  int32_t frame_length_ = 0;
  uint8_t block_mode_ = 0;
  int32_t block_count_ = 0;
  int32_t expected_block_ = 0;
  RefPtr<uint8_t> frame_buffer_;    // frame length bytes
  RefPtr<uint8_t> receive_buffer_;  // receive capacity bytes
  int32_t received_count_ = 0;
  uint8_t product_mismatch_ = 0;
  uint8_t done_ = 0;
  uint8_t failed_ = 0;
  uint8_t product_bytes_[2] = {};
  // Bytes go into the receive buffer only while it exists, and only up to
  // this: 0 whenever there is no buffer.
  int32_t receive_capacity_ = 0;
  int32_t bytes_accepted_ = 0;
  uint8_t screen_switched_ = 0;
  uint32_t last_data_ms_ = 0;  // when image bytes last arrived
  // The tick side's own: the chart-running byte that the start cleared,
  // written back unless the transfer succeeds.
  uint8_t chart_held_ = 0;
  uint8_t chart_running_ = 0;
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
