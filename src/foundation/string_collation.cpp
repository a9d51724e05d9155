// Collation order of `String`: by the keys of the character tables.

#include <algorithm>

#include "foundation/character_tables.h"
#include "foundation/string.h"

namespace {

int Sign(int difference) { return (difference > 0) - (difference < 0); }

bool IsPlainDigit(FontChar c) { return c.page == 0 && c.code >= '0' && c.code <= '9'; }
bool IsDigitCode(FontChar c) { return c.code >= '0' && c.code <= '9'; }

// A run of digits (by code, any page) from `start`, leading zeros skipped
// except the last of them.
struct DigitRun {
  int significant_start;
  int end;
  // It is 0 only for an empty run, since a run of nothing but zeros keeps its last one: "007" and
  // "000" both count 1.
  int Significant() const { return end - significant_start; }
};

DigitRun TakeDigitRun(const FontChar* text, int length, int start) {
  int end = start;
  while (end < length && IsDigitCode(text[end])) ++end;
  int first = start;
  while (first < end - 1 && text[first].code == '0') ++first;
  return DigitRun{first, end};
}

// Of the two pages, the character nearest to `key` on one side: above when
// `above`, else below; ties go to the lower page and code.
FontChar NearestByKey(FontChar origin, bool above) {
  uint16_t key = CollationKey(origin);
  FontChar best = origin;
  // -1 stands for "none found yet"; if it stays so, the origin itself is returned.
  int best_key = -1;
  for (int page = 0; page < 2; ++page) {
    for (int code = 0; code < 256; ++code) {
      FontChar c{static_cast<uint8_t>(page), static_cast<uint8_t>(code)};
      int k = CollationKey(c);
      bool on_side = above ? k > key : k < key;
      // Characters that share the origin's key are passed over too, so a step always reaches a
      // different key.
      if (!on_side) continue;
      bool nearer = best_key < 0 || (above ? k < best_key : k > best_key);
      if (nearer) {
        best = c;
        best_key = k;
      }
    }
  }
  return best;
}

}  // namespace

// Both buffers must hold n characters. With n of 0 neither is read, so null buffers are fine.
int CollateCompare(const FontChar* a, const FontChar* b, int n) {
  for (int i = 0; i < n; ++i) {
    int difference = CollationKey(a[i]) - CollationKey(b[i]);
    if (difference != 0) return Sign(difference);
  }
  return 0;
}

int String::Compare(const String& other, int n) const {
  int m = std::min({n, static_cast<int>(length_), static_cast<int>(other.length_)});
  m = std::max(m, 0);
  int order = CollateCompare(chars_.get(), other.chars_.get(), m);
  // When all n characters took part, a difference in length does not matter: "abc" and "abcd" are
  // equal for n = 3, but the shorter is less for a larger n.
  if (order != 0 || m >= n) return order;
  return Sign((length_ > m) - (other.length_ > m));
}

int String::CompareNatural(const String& other) const {
  const FontChar* a = chars_.get();
  const FontChar* b = other.chars_.get();
  int i = 0;
  int j = 0;
  while (i < length_ && j < other.length_) {
    // One plain digit on either side is enough to compare runs. The other side may then have an
    // empty run, which counts 0 digits and sorts first, so "xa" < "x5".
    if (!IsPlainDigit(a[i]) && !IsPlainDigit(b[j])) {
      int difference = CollationKey(a[i]) - CollationKey(b[j]);
      if (difference != 0) return Sign(difference);
      ++i;
      ++j;
      continue;
    }
    DigitRun run_a = TakeDigitRun(a, length_, i);
    DigitRun run_b = TakeDigitRun(b, other.length_, j);
    // Without leading zeros, more digits mean a larger number: "x9" has 1 and "x10" has 2. No
    // value is computed, so long runs cannot overflow.
    if (run_a.Significant() != run_b.Significant()) return Sign(run_a.Significant() - run_b.Significant());
    int order = CollateCompare(a + run_a.significant_start, b + run_b.significant_start, run_a.Significant());
    if (order != 0) return order;
    // Whole runs are passed, zeros included, so "x07" and "x7" compare as 0 although the texts
    // differ.
    i = run_a.end;
    j = run_b.end;
  }
  return Sign((i < length_) - (j < other.length_));
}

FontChar NextCollationChar(FontChar c) { return NearestByKey(c, true); }

FontChar PrevCollationChar(FontChar c) { return NearestByKey(c, false); }

// The list must be sorted by Compare, not by operator<=>.
int FindCollationPosition(const String& key, int count, const std::function<String(int)>& entry) {
  int low = 0;
  int high = std::max(count, 0);
  // Entries before low are less than the key and entries from high on are not. An equal entry
  // lowers high, so the first of several equals is found.
  while (low < high) {
    int middle = low + (high - low) / 2;
    if (entry(middle).Compare(key) < 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}
