/*
 * Opens and closes both ends of a raw pseudo-terminal, with -1 marking an end that is not open.
 */
#include "platform/pseudo_terminal.h"

#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

bool OpenPseudoTerminal(PseudoTerminalEnds* ends, std::string* error) {
  termios raw{};
  cfmakeraw(&raw);
  char name[128] = {};
  if (openpty(&ends->far_fd, &ends->near_fd, name, &raw, nullptr) != 0) {
    if (error) *error = std::strerror(errno);
    // With both ends at -1, a later ClosePseudoTerminal closes nothing.
    ends->far_fd = ends->near_fd = -1;
    return false;
  }
  ends->path = name;
  return true;
}

void ClosePseudoTerminal(PseudoTerminalEnds* ends) {
  for (int* fd : {&ends->far_fd, &ends->near_fd}) {
    if (*fd >= 0) close(*fd);
    *fd = -1;
  }
}
