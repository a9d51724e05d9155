/*
 * Reads and sets terminal speeds as plain baud numbers through the kernel's termios2 calls.
 */
#include "platform/serial_termios2.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

bool SetTermios2Rate(int fd, uint32_t rate) {
  struct termios2 settings;
  if (ioctl(fd, TCGETS2, &settings) != 0) return false;
  // Both speed fields are cleared first, since OR-ing BOTHER into old bits could leave another
  // code.
  settings.c_cflag &= ~(CBAUD | (CBAUD << IBSHIFT));
  settings.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
  settings.c_ispeed = rate;
  settings.c_ospeed = rate;
  return ioctl(fd, TCSETS2, &settings) == 0;
}

uint32_t GetTermios2Rate(int fd) {
  struct termios2 settings;
  if (ioctl(fd, TCGETS2, &settings) != 0) return 0;
  return settings.c_ospeed;
}
