/*
 * Builds, edits, searches and compares texts held as a buffer pointer with a separate length and
 * capacity. Character buffers come from one helper that gives null for an empty size, so a null
 * pointer is normal for a text of length 0, and the length decides what may be read. Appends first
 * ask EnsureRoom, which moves the text through Reallocate when the capacity is too small; inserts
 * and left padding reach it by way of OpenGap. A refusal there leaves the characters as they were.
 * Length and capacity are stored in 16 bits, so sizes have to be bounded by kMaxLength before they
 * are narrowed.
 */
#include "foundation/string.h"

#include <algorithm>
#include <cstring>

#include "foundation/character_tables.h"
#include "foundation/checksums.h"

namespace {

// Null means either "nothing asked for" or "no block"; a caller that must tell them apart checks n
// as well, as Reallocate does.
RefPtr<FontChar> NewChars(int32_t n) {
  if (n <= 0) return RefPtr<FontChar>();
  return MakeRefArray<FontChar>(static_cast<uint32_t>(n));
}

int32_t ClampIndex(int index, int32_t length) { return std::clamp<int32_t>(index, 0, length); }

bool IsWordSeparator(FontChar c) {
  return c.code == ' ' || c.code == '\t' || c.code == '\n' || c.code == '\r' || c.code == '.';
}

bool IsWhiteSpace(FontChar c) { return c.code == ' ' || c.code == '\t' || c.code == '\n' || c.code == '\r'; }

}  // namespace

int32_t ConvertMarkupText(FontChar* out, const char* text, int32_t n) {
  int32_t count = 0;
  uint8_t page = 0;
  for (int32_t i = 0; i < n; ++i) {
    char byte = text[i];
    // The bound i < n - 2 keeps text[i + 2] inside the n bytes. For example "A|1|BC" is 6 bytes
    // and gives 3 characters: A on page 0, then B and C on page 1.
    if (byte == '|' && i < n - 2 && text[i + 1] >= '0' && text[i + 1] <= '9' && text[i + 2] == '|') {
      int digit = text[i + 1] - '0';
      page = digit <= 1 ? static_cast<uint8_t>(digit) : 0;
      // Two bytes are skipped here and the loop's own step skips the third. A switch writes
      // nothing, so the output never outgrows n characters.
      i += 2;
      continue;
    }
    out[count++] = FontChar{page, static_cast<uint8_t>(byte)};
  }
  return count;
}

String::String(FontChar c) : chars_(NewChars(1)) {
  if (!chars_) return;
  chars_[0] = c;
  length_ = capacity_ = 1;
}

String::String(char c) : String(Latin(c)) {}

String::String(const char* text, int32_t length) {
  // Only -1 means NUL-terminated; any other length below 1 leaves the string empty.
  if (length == -1) {
    if (!text) return;
    ConvertMarkup(text, static_cast<int32_t>(strnlen(text, kMaxLength)), false);
  } else if (text && length > 0) {
    ConvertMarkup(text, std::min(length, kMaxLength), true);
  }
}

// The byte count is an upper bound for the characters, so it serves as the capacity: "|1|AB" gives
// capacity 5 and length 2.
void String::ConvertMarkup(const char* text, int32_t bytes, bool drop_trailing_zeros) {
  chars_ = NewChars(bytes);
  if (!chars_) return;
  int32_t count = ConvertMarkupText(chars_.get(), text, bytes);
  if (drop_trailing_zeros) {
    while (count > 0 && chars_[count - 1].code == 0) --count;
  }
  capacity_ = static_cast<int16_t>(bytes);
  length_ = static_cast<int16_t>(count);
}

// Needs n <= capacity, which is not checked here. The bytes are taken as they are, so a '|' is
// never read as a page switch.
void String::SetLatinText(const char* text, int32_t n, int32_t capacity) {
  chars_ = NewChars(capacity);
  if (!chars_) {
    length_ = capacity_ = 0;
    return;
  }
  for (int32_t i = 0; i < n; ++i) chars_[i] = Latin(text[i]);
  capacity_ = static_cast<int16_t>(capacity);
  length_ = static_cast<int16_t>(n);
}

// Room is taken for the source's length, not its capacity, so a copy starts without spare room.
String::String(const String& other) : chars_(NewChars(other.length_)) {
  if (!chars_) return;
  std::copy_n(other.chars_.get(), other.length_, chars_.get());
  length_ = capacity_ = other.length_;
}

String::String(String&& other) noexcept
    : chars_(std::move(other.chars_)), length_(other.length_), capacity_(other.capacity_) {
  // The source must not go on claiming characters in a buffer it has handed over.
  other.length_ = other.capacity_ = 0;
}

String& String::operator=(const String& other) {
  if (this == &other) return *this;
  // Assigning an empty text lets go of the buffer, whereas Clear keeps it for reuse.
  if (other.length_ == 0) {
    chars_ = nullptr;
    length_ = capacity_ = 0;
    return *this;
  }
  if (other.length_ > capacity_) {
    RefPtr<FontChar> fresh = NewChars(other.length_);
    if (!fresh) {
      // Without a block the text becomes empty, but the old buffer and its capacity stay usable
      // for a later assignment.
      length_ = 0;
      return *this;
    }
    chars_ = std::move(fresh);
    capacity_ = other.length_;
  }
  std::copy_n(other.chars_.get(), other.length_, chars_.get());
  length_ = other.length_;
  return *this;
}

String& String::operator=(String&& other) noexcept {
  if (this == &other) return *this;
  chars_ = std::move(other.chars_);
  length_ = other.length_;
  capacity_ = other.capacity_;
  other.length_ = other.capacity_ = 0;
  return *this;
}

// The pointer leads into the current buffer, so do not hold it across a call that may grow or
// replace the text.
FontChar* String::At(int index) {
  return index >= 0 && index < length_ ? chars_.get() + index : nullptr;
}

const FontChar* String::At(int index) const {
  return index >= 0 && index < length_ ? chars_.get() + index : nullptr;
}

// The new block is filled before the old one is let go, and on failure no member has changed. With
// n = 0 the null block counts as success and the buffer is released. n must not exceed kMaxLength.
bool String::Reallocate(int32_t n) {
  RefPtr<FontChar> fresh = NewChars(n);
  if (n > 0 && !fresh) return false;
  int32_t kept = std::min<int32_t>(length_, n);
  if (kept > 0) std::copy_n(chars_.get(), kept, fresh.get());
  chars_ = std::move(fresh);
  capacity_ = static_cast<int16_t>(n);
  length_ = static_cast<int16_t>(kept);
  return true;
}

bool String::EnsureRoom(int32_t needed, int32_t grown_capacity) {
  // This test has to come first: it guarantees needed <= kMaxLength, which std::clamp below
  // requires of its bounds.
  if (needed > kMaxLength) return false;
  if (needed <= capacity_) return true;
  return Reallocate(std::clamp(grown_capacity, needed, kMaxLength));
}

void String::Reserve(int n) {
  n = std::clamp<int>(n, 0, kMaxLength);
  if (n == capacity_) {
    return;
  }
  // With the capacity lowered to the length, the next append asks for a block again, possibly a
  // smaller one that the heap can still give.
  if (!Reallocate(n)) capacity_ = length_;
}

// --- search ---------------------------------------------------------------

int String::Find(FontChar c, int start) const {
  for (int i = std::max(start, 0); i < length_; ++i) {
    if (chars_[i] == c) return i;
  }
  return -1;
}

int String::Find(const String& needle, int start) const {
  start = std::max(start, 0);
  if (needle.length_ == 0) return start <= length_ ? start : -1;
  // The bound keeps the compared range inside the text; a needle longer than the text never enters
  // the loop.
  for (int i = start; i + needle.length_ <= length_; ++i) {
    if (std::equal(needle.chars_.get(), needle.chars_.get() + needle.length_, chars_.get() + i)) return i;
  }
  return -1;
}

int String::FindNth(FontChar c, int n) const {
  for (int i = 0; i < length_; ++i) {
    // n counts down on matches only, so an n of 0 steps past zero at the first match and the
    // result is -1.
    if (chars_[i] == c && --n == 0) return i;
  }
  return -1;
}

int String::FindLastCode(uint8_t code) const {
  for (int i = length_ - 1; i >= 0; --i) {
    if (chars_[i].code == code) return i;
  }
  return -1;
}

int String::CommonPrefixLength(const String& other) const {
  int common = std::min(length_, other.length_);
  for (int i = 0; i < common; ++i) {
    if (!(chars_[i] == other.chars_[i])) return i;
  }
  return common;
}

// --- editing --------------------------------------------------------------

void String::Erase(int from, int to) {
  from = std::max(from, 0);
  to = std::min<int>(to, length_ - 1);
  // After clamping, this also catches an empty text, where to is -1, and a range wholly past the
  // end.
  if (to < from) return;
  FontChar* text = chars_.get();
  // The tail moves towards the front, so a forward copy is right for the overlap. Erasing 1..2 of
  // "abcdef" moves "def" to index 1 and leaves length 4.
  std::copy(text + to + 1, text + length_, text + from);
  length_ = static_cast<int16_t>(length_ - (to - from + 1));
}

String String::Substring(int from, int to) const {
  from = std::max(from, 0);
  to = std::min<int>(to, length_ - 1);
  String part;
  if (to < from) return part;
  int32_t count = to - from + 1;
  part.chars_ = NewChars(count);
  if (!part.chars_) return part;
  std::copy_n(chars_.get() + from, count, part.chars_.get());
  part.length_ = part.capacity_ = static_cast<int16_t>(count);
  return part;
}

// Opening 2 places at index 1 of "abcd" moves "bcd" to index 3 and sets the length to 6. The gap
// holds stale characters and already counts as text, so the caller must fill it at once.
FontChar* String::OpenGap(int index, int32_t count) {
  // Subtracting from the limit avoids the overflow that length_ + count could have with a huge
  // count.
  if (count < 0 || count > kMaxLength - length_) return nullptr;
  int32_t at = ClampIndex(index, length_);
  int32_t new_length = length_ + count;
  if (!EnsureRoom(new_length, new_length)) return nullptr;
  FontChar* text = chars_.get();
  // Source and target overlap with the target further on, so the copy has to run from the end.
  std::copy_backward(text + at, text + length_, text + new_length);
  length_ = static_cast<int16_t>(new_length);
  return text + at;
}

void String::Insert(int index, const String& s) {
  if (s.length_ == 0) return;
  // Opening the gap would shift the source's own characters and change its length, so a copy is
  // inserted instead.
  if (&s == this) {
    String copy(s);
    Insert(index, copy);
    return;
  }
  FontChar* gap = OpenGap(index, s.length_);
  if (gap) std::copy_n(s.chars_.get(), s.length_, gap);
}

void String::Insert(int index, FontChar c) { InsertRepeated(1, c, index); }

void String::InsertRepeated(int count, FontChar c, int index) {
  if (count < 1) return;
  // Growth past the longest text is refused whole, as for every other insert.
  FontChar* gap = OpenGap(index, count);
  if (gap) std::fill_n(gap, count, c);
}

void String::PadLeft(int width, FontChar fill) {
  width = std::clamp<int>(width, 0, kMaxLength);
  if (width <= length_) {
    // Cutting only lowers the length; the buffer is kept. A negative width was clamped to 0 and so
    // empties the text.
    length_ = static_cast<int16_t>(width);
    return;
  }
  InsertRepeated(width - length_, fill, 0);
}

void String::Replace(FontChar from, FontChar to) {
  for (int i = 0; i < length_; ++i) {
    if (chars_[i] == from) chars_[i] = to;
  }
}

void String::ToUpper() {
  for (int i = 0; i < length_; ++i) chars_[i] = ToUpperChar(chars_[i]);
}

void String::ToLower() {
  for (int i = 0; i < length_; ++i) chars_[i] = ToLowerChar(chars_[i]);
}

void String::Capitalise() {
  bool word_start = true;
  for (int i = 0; i < length_; ++i) {
    FontChar c = chars_[i];
    chars_[i] = word_start ? ToUpperChar(c) : ToLowerChar(c);
    bool apostrophe = c.page == 0 && c.code == '\'';
    // Decided from the character before its case changed. Anything that is not a letter starts a
    // new word, except the page-0 apostrophe, so "it's here" becomes "It's Here".
    word_start = !IsLetter(c) && !apostrophe;
  }
}

// Only white space is skipped at the front, so a text starting with '.' has an empty first word.
// Quotes stay in the result: word 2 of `set "a b" c` is `"a b"`, and an unclosed quote runs to the
// end.
String String::Word(int n) const {
  int i = 0;
  while (i < length_ && IsWhiteSpace(chars_[i])) ++i;
  for (int word = 1; i < length_; ++word) {
    int start = i;
    bool quoted = false;
    while (i < length_ && (quoted || !IsWordSeparator(chars_[i]))) {
      if (chars_[i].code == '"') quoted = !quoted;
      ++i;
    }
    if (word == n) return Substring(start, i - 1);
    while (i < length_ && IsWordSeparator(chars_[i])) ++i;
  }
  return String();
}

String String::operator+(const String& other) const {
  String sum;
  // Here the sum is cut at the limit, not refused as in +=: 32000 and 1000 characters give 32767,
  // with 767 taken from other.
  int32_t total = std::min<int32_t>(length_ + other.length_, kMaxLength);
  sum.chars_ = NewChars(total);
  if (!sum.chars_) return sum;
  int32_t from_other = total - length_;
  std::copy_n(chars_.get(), length_, sum.chars_.get());
  std::copy_n(other.chars_.get(), from_other, sum.chars_.get() + length_);
  sum.length_ = sum.capacity_ = static_cast<int16_t>(total);
  return sum;
}

String& String::operator+=(const String& other) {
  int32_t added = other.length_;
  if (added == 0) return *this;
  int32_t needed = length_ + added;
  // Three spare characters let a few short appends follow without another move.
  if (!EnsureRoom(needed, needed + 3)) return *this;
  // Read the source only now: appending a string to itself reads the moved buffer.
  std::copy_n(other.chars_.get(), added, chars_.get() + length_);
  length_ = static_cast<int16_t>(needed);
  return *this;
}

String& String::operator+=(FontChar c) {
  // Growing by half keeps runs of single appends from moving the text each time: a full buffer of
  // 10 grows to 16.
  if (!EnsureRoom(length_ + 1, length_ + length_ / 2 + 1)) return *this;
  chars_[length_++] = c;
  return *this;
}

String& String::operator+=(char c) { return *this += Latin(c); }

void String::AppendLatin(const char* text, int32_t n) {
  if (!EnsureRoom(length_ + n, length_ + n)) return;
  for (int32_t i = 0; i < n; ++i) chars_[length_ + i] = Latin(text[i]);
  length_ = static_cast<int16_t>(length_ + n);
}

// --- comparison -----------------------------------------------------------

bool String::operator==(const String& other) const {
  return length_ == other.length_ &&
         std::equal(chars_.get(), chars_.get() + length_, other.chars_.get());
}

// Null compares equal to an empty string, because the constructor converts it to one.
bool String::operator==(const char* text) const { return *this == String(text); }

std::strong_ordering String::operator<=>(const String& other) const {
  int common = std::min(length_, other.length_);
  for (int i = 0; i < common; ++i) {
    FontChar a = chars_[i];
    FontChar b = other.chars_[i];
    // The page outranks the code, so every page-0 character comes before every page-1 character.
    if (a.page != b.page) return a.page <=> b.page;
    if (a.code != b.code) return a.code <=> b.code;
  }
  return length_ <=> other.length_;
}

// --- checksums and markup -------------------------------------------------

uint16_t String::Crc16() const {
  return ::Crc16(reinterpret_cast<const uint8_t*>(chars_.get()), length_ * 2);
}

uint16_t String::ByteSum16() const {
  return ::ByteSum16(reinterpret_cast<const uint8_t*>(chars_.get()), length_ * 2);
}

RefPtr<char> String::ToMarkupText() const {
  // The worst case is a page switch before each character, 3 bytes plus 1, and the final NUL.
  RefPtr<char> text = MakeRefArray<char>(4u * length_ + 1);
  if (!text) return text;
  char* out = text.get();
  uint8_t page = 0;
  for (int i = 0; i < length_; ++i) {
    FontChar c = chars_[i];
    // The text is taken to start on page 0, as ConvertMarkupText does, so a switch is written only
    // on a change: x and y on page 1 followed by z on page 0 give "|1|xy|0|z".
    if (c.page != page) {
      page = c.page;
      *out++ = '|';
      *out++ = static_cast<char>('0' + page % 10);
      *out++ = '|';
    }
    *out++ = static_cast<char>(c.code);
  }
  *out = '\0';
  return text;
}
