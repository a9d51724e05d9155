#pragma once
// Splits a unit path such as "C:\LOGS\TRACK.DAT" into its drive, directory,
// name and extension.

#include "foundation/string.h"

struct PathParts {
  String drive;      // "C:\"; "A:\" when the path names none
  String directory;  // after the drive up to and with the last backslash
  String name;       // after the directory up to the extension
  String extension;  // from the last "." of the name, the "." included
};

// The drive is the first three characters when they are a letter, ":" and a
// backslash. A "." inside a directory never starts the extension. Parts the
// path does not have are empty.
void PathSplit(const String& path, String* drive, String* directory, String* name, String* extension);
PathParts PathSplit(const String& path);
