#pragma once
// The unit's outgoing application messages, laid out byte by byte: two
// measurement PGNs it sends as a sensor, the ISO request, and the
// proprietary PGNs with which it configures, calibrates, numbers and
// reprograms its maker's bus devices (the devices answer in the same
// layouts). Multi-byte fields are little-endian; callers pass the no-change
// values (0xFF, 0xF, 0xFFFF, 0x7FFF, 0xFFFFFFFF, 127) for fields they leave.
//
// Every builder sends on the node's handle and returns N2kErrNotReady (-8)
// while the node is not open, its claim is pending or no record is free,
// else the single-frame send's result or the fast-packet queue's result.
// Nothing is retried.

#include <cstdint>

int16_t N2kSendIsoRequest(uint32_t requested_pgn, uint8_t destination, uint8_t priority);
// Depth in 0.01 m and transducer offset in 0.001 m.
int16_t N2kSendWaterDepth(uint32_t depth, int16_t offset);
// Water- and ground-referenced speed in 0.01 m/s.
int16_t N2kSendSpeed(uint16_t water_speed, uint16_t ground_speed);
int16_t N2kSendEnvironment(uint8_t source, uint16_t temperature, uint16_t pressure);

int16_t N2kSendTemperatureSensorCommand(uint8_t target, uint8_t command, uint8_t instance, uint8_t a, uint8_t b);
int16_t N2kSendTrimTabCommand(uint8_t target, uint8_t command, uint8_t instance, uint8_t option);
int16_t N2kSendConfigCommand65290(uint8_t target, uint8_t command, uint8_t instance, int16_t value, uint8_t option);
// Fluid alarms acknowledged: a value and four alarm-state nibbles (3 =
// acknowledged).
int16_t N2kSendProprietary65292(uint16_t value, uint8_t a, uint8_t b, uint8_t c, uint8_t d);
// `mode` lands in bits 4..5 of byte 4; 127 sets bits 4..7.
int16_t N2kSendGpsConfigCommand(uint8_t target, uint8_t instance, uint8_t option, uint8_t mode);

// The update receiver's answer.
int16_t N2kSendReprogramReply(uint8_t flag, uint32_t value);
// Block `block` (128 bytes from block x 128) of an image; bytes past
// `image_length` are 0xFF.
int16_t Output_ReprogramData(uint16_t product_code, uint16_t block, const uint8_t* image, int32_t image_length);
int16_t N2kSendReprogramCommand(uint16_t product_code, uint8_t header0, uint8_t header1, uint8_t header2,
                                uint16_t image_checksum, uint32_t image_length, uint8_t flags);
int16_t N2kSendSetSerialNumber(uint8_t target, uint32_t serial_low, uint32_t serial_high);

// Volumes in 0.1 L.
int16_t N2kSendFuelDeviceCommand(uint8_t target, uint8_t command, uint8_t instance, int16_t p, uint16_t q, uint16_t r,
                                 uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t e, uint8_t f, uint8_t g);
// Tank capacities in 0.1 L (0xFFFF: none); configuration code 0..6.
int16_t N2kSendBusConfiguration(uint8_t destination, uint16_t tank1, uint16_t tank2, uint16_t tank3,
                                uint8_t configuration);
int16_t N2kSendFluidSenderCommand(uint8_t target, uint8_t command, uint8_t instance, uint8_t a, uint8_t b,
                                  uint32_t value, uint8_t c, uint8_t d, uint8_t e, uint8_t f, uint8_t g, uint8_t h);
int16_t N2kSendFuelFlowCommand(uint8_t target, uint8_t command, uint8_t instance, uint16_t capacity1,
                               uint16_t capacity2, uint16_t volume, uint8_t a, uint8_t b, uint8_t c, uint8_t d,
                               uint8_t e);
