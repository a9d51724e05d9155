/*
 * Cuts a path into drive, directory, name and extension by character positions alone. Each step
 * sets where the next search begins: the drive, then the last backslash, then the last dot. For
 * C:\DIR\A.TXT the parts are C:\, DIR\, A and .TXT.
 */
#include "foundation/path_split.h"

namespace {

constexpr FontChar kBackslash = Latin('\\');

bool IsLetter(const FontChar* c) {
  return c && c->page == 0 && ((c->code >= 'A' && c->code <= 'Z') || (c->code >= 'a' && c->code <= 'z'));
}

bool StartsWithDrive(const String& path) {
  return IsLetter(path.At(0)) && path.At(1) && *path.At(1) == Latin(':') && path.At(2) && *path.At(2) == kBackslash;
}

// The last index at or after `from` whose code is c, on either page (both
// pages keep the ASCII punctuation), or -1.
int LastIndexOf(const String& path, char c, int from) {
  int index = path.FindLastCode(static_cast<uint8_t>(c));
  // If the last match lies before `from`, there is none after it. In C:\A.TXT the only backslash
  // is at 2, below 3, so the directory stays unset.
  return index >= from ? index : -1;
}

}  // namespace

PathParts PathSplit(const String& path) {
  PathParts parts;
  int directory_start = 0;
  if (StartsWithDrive(path)) {
    parts.drive = path.Substring(0, 2);
    directory_start = 3;
  } else {
    parts.drive = String("A:\\");
  }
  int last_backslash = LastIndexOf(path, '\\', directory_start);
  int name_start = directory_start;
  if (last_backslash >= 0) {
    parts.directory = path.Substring(directory_start, last_backslash);
    name_start = last_backslash + 1;
  }
  int last = path.Length() - 1;
  // Searching from the name onwards keeps the dot in C:\A.B\FILE from being taken for an
  // extension.
  int dot = LastIndexOf(path, '.', name_start);
  if (dot >= 0) {
    parts.name = path.Substring(name_start, dot - 1);
    parts.extension = path.Substring(dot, last);
  } else {
    parts.name = path.Substring(name_start, last);
  }
  return parts;
}

void PathSplit(const String& path, String* drive, String* directory, String* name, String* extension) {
  PathParts parts = PathSplit(path);
  // A caller passes null for a part it does not need.
  if (drive) *drive = parts.drive;
  if (directory) *directory = parts.directory;
  if (name) *name = parts.name;
  if (extension) *extension = parts.extension;
}
