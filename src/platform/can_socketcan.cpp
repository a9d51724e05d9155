/*
 * Translates between `CanFrame` and the kernel's `can_frame` over one non-blocking raw socket.
 * `Open` stores the descriptor in `socket_` only after every step has succeeded, so the other
 * methods need just the test `socket_ < 0` to know whether there is a device. `Start` then empties
 * the backlog, after which `Send` and `Receive` move one frame per call and never wait for the
 * bus.
 */
#include "platform/can_socketcan.h"

#include <fcntl.h>
#include <linux/can.h>
#include <linux/can/raw.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "platform/can_driver.h"

namespace {

int OpenRawSocket() { return socket(PF_CAN, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, CAN_RAW); }

}  // namespace

bool SocketCanBackend::KernelHasCanSockets() {
  int fd = OpenRawSocket();
  if (fd < 0) return false;
  close(fd);
  return true;
}

int16_t SocketCanBackend::Open() {
  Close();
  // The name must fit `ifr_name` together with its terminating zero, so with an IFNAMSIZ of 16 the
  // longest name accepted has 15 characters.
  if (interface_.empty() || interface_.size() >= IFNAMSIZ) return kCanErrNoDevice;
  int fd = OpenRawSocket();
  if (fd < 0) return kCanErrNoDevice;
  ifreq request{};
  std::memcpy(request.ifr_name, interface_.c_str(), interface_.size() + 1);
  int own = 0;
  sockaddr_can address{};
  address.can_family = AF_CAN;
  bool ok = ioctl(fd, SIOCGIFINDEX, &request) == 0;
  if (ok) {
    address.can_ifindex = request.ifr_ifindex;
    // The unit never hears its own frames back.
    ok = setsockopt(fd, SOL_CAN_RAW, CAN_RAW_RECV_OWN_MSGS, &own, sizeof(own)) == 0 &&
         bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  }
  if (!ok) {
    close(fd);
    return kCanErrNoDevice;
  }
  socket_ = fd;
  return 0;
}

void SocketCanBackend::Start() {
  // Frames that arrived before bus on are not the unit's to see.
  CanFrame stale;
  while (Receive(stale)) {
  }
}

void SocketCanBackend::Close() {
  if (socket_ < 0) return;
  close(socket_);
  socket_ = -1;
}

int16_t SocketCanBackend::Send(const CanFrame& frame) {
  if (socket_ < 0) return kCanErrTransmit;
  can_frame out{};
  bool extended = frame.flags & kCanFlagExtended;
  // The top bits of `can_id` carry flags, so the identifier is first cut to 29 or 11 bits: a
  // standard identifier given as 0x812 goes out as 0x012.
  out.can_id = extended ? (frame.identifier & CAN_EFF_MASK) | CAN_EFF_FLAG : frame.identifier & CAN_SFF_MASK;
  out.can_dlc = frame.length > CAN_MAX_DLEN ? CAN_MAX_DLEN : frame.length;
  std::memcpy(out.data, frame.data, out.can_dlc);
  ssize_t written = write(socket_, &out, sizeof(out));
  return written == static_cast<ssize_t>(sizeof(out)) ? 0 : kCanErrTransmit;
}

bool SocketCanBackend::Receive(CanFrame& frame) {
  if (socket_ < 0) return false;
  can_frame in{};
  ssize_t got = read(socket_, &in, sizeof(in));
  // With no frame waiting the read gives -1, so an empty socket and a failed read both return
  // false, which also ends the loop in `Start`.
  if (got != static_cast<ssize_t>(sizeof(in))) return false;
  frame.flags = (in.can_id & CAN_EFF_FLAG) ? kCanFlagExtended : kCanFlagStandard;
  if (in.can_id & CAN_RTR_FLAG) frame.flags |= kCanFlagRemote;
  if (in.can_id & CAN_ERR_FLAG) frame.flags |= kCanFlagError;
  frame.identifier = in.can_id & ((in.can_id & CAN_EFF_FLAG) ? CAN_EFF_MASK : CAN_SFF_MASK);
  frame.length = in.can_dlc;
  std::memcpy(frame.data, in.data, sizeof(frame.data));
  return true;
}
