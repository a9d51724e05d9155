#pragma once
// A pseudo-terminal whose far end a tool holds, so that it can play the
// other side of a port's line: the unit opens the terminal end by its path
// (the ".ini" names it as a port's device). The terminal end stays open here
// too, so that the unit closing and opening its port again does not hang the
// line up for the far end.

#include <string>

struct PseudoTerminalEnds {
  int far_fd = -1;   // the tool's end
  int near_fd = -1;  // the terminal end, held open
  std::string path;  // the terminal end's path, for the unit
};

// Opens a raw (8N1, no echo) pseudo-terminal; false with the system's reason
// in *error when the host has none.
bool OpenPseudoTerminal(PseudoTerminalEnds* ends, std::string* error);

// Closes the ends still open (a descriptor handed on is set to -1 first).
void ClosePseudoTerminal(PseudoTerminalEnds* ends);
