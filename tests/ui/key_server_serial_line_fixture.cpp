// The scripted serial line of the port tests, so that key tests can read
// what reaches serial port 1.
#include "platform/serial_fake_line_fixture.cpp"
