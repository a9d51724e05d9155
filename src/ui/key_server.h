#pragma once
// KeyServer (component 12): the fan-out point of key input. The shell calls
// `KeyDown`/`KeyUp` inside the interrupt bracket; each event goes as a mail
// to at most two subscribers (GroupManager), and while the factory test mode
// runs every key press is echoed as "$PQZTKEY,<code>*<checksum>" on serial
// port 1.

#include <cstdint>

#include "kernel/mail.h"
#include "services/message_server.h"

enum KeyServerMsg : uint16_t {
  kKeyDownMail = 0,
  kKeyUpMail = 1,
  kPointerMail = 4,
};

struct KeyMail : Mail {
  KeyMail(uint16_t message, uint16_t subscriber_key, uint32_t key_code)
      : Mail(12, message), key(subscriber_key), code(key_code) {}
  uint16_t key;   // the subscriber's own tag
  uint32_t code;  // firmware key code
};

struct PointerMail : Mail {
  PointerMail(uint16_t subscriber_key, uint8_t is_pressed, int32_t px, int32_t py)
      : Mail(12, kPointerMail), key(subscriber_key), pressed(is_pressed), x(px), y(py) {}
  uint16_t key;
  uint8_t pressed;
  int32_t x, y;
};

namespace KeyServer {

constexpr int kMaxSubscribers = 2;

// Adds {key, address} (dropped when two are there already).
void Subscribe(uint16_t key, const MailboxAddress& address);
// Removes the first equal entry.
void Unsubscribe(uint16_t key, const MailboxAddress& address);
void ClearSubscribers();

// Called by the shell inside the interrupt bracket.
void KeyDown(uint32_t code);
void KeyUp(uint32_t code);

// The pointer path (no pointing input reaches the unit in the emulator).
void PointerEvent(uint8_t pressed, int32_t x, int32_t y);

}  // namespace KeyServer

// Set on every key event; read and cleared by EventGenerator.
extern volatile uint8_t KeyActivityFlag;

// Message-server entry of "KeyServer".
void KeyServerTask(ServerRegistration* registration);
