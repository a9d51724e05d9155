#pragma once
// Sheets of the entry fields on a 480 x 480 surface, the left column as in
// an active window and the right one as in an inactive window: for a person
// to look at (gfx_testcard writes them as PNG files) and for tests to
// compare whole frames against.

#include "graphics/graphics_port.h"

// Every line of position formats 0..8 (or 9..17) holding a sample position,
// the first line of each format being edited.
void DrawPositionEntrySheet1(GraphicsPort& port);
void DrawPositionEntrySheet2(GraphicsPort& port);
// Latitude and longitude in degrees and minutes in the eleven languages,
// and the local grid's lines in three: their labels and direction letters.
void DrawPositionLanguageSheet(GraphicsPort& port);
// The three time formats, numbers with their leading zeros shown as blanks,
// a text field and a text entry, in both layouts, editing and not.
void DrawTimeAndNumberSheet(GraphicsPort& port);

// A latitude edited by a scripted key sequence: frame 0 before the first
// key, then one frame per key.
constexpr int kLatitudeEditFrames = 12;
void DrawLatitudeEditFrame(GraphicsPort& port, int frame);
