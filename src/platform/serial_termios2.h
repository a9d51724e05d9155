#pragma once
// Line rates that have no termios speed constant (250000 baud), set through
// the kernel's termios2 interface. Its header cannot share a file with
// <termios.h>, hence this file of its own.

#include <cstdint>

// Sets input and output rate of the open terminal `fd` to `rate` baud; false
// when the device refuses it.
bool SetTermios2Rate(int fd, uint32_t rate);

// The output rate the terminal `fd` is set to, in baud; 0 when unknown.
uint32_t GetTermios2Rate(int fd);
