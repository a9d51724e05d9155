// Image lists: the list records and the display API's image functions.

#include <algorithm>

#include "graphics/display_api.h"
#include "graphics/display_manager.h"

namespace {

bool ValidList(int32_t list) { return list >= 0 && list < DisplayManager::kImageLists; }

// Only the low 16 bits are kept: 300 bytes of 255 add up to 76500 and give 10964.
uint16_t ByteSum16(const uint8_t* bytes, size_t n) {
  uint32_t sum = 0;
  for (size_t i = 0; i < n; ++i) sum += bytes[i];
  return static_cast<uint16_t>(sum);
}

// The low half is x and the high half y, both signed: 0xFFFE0003 gives x 3 and y -2.
void SetOrigin(ImageEntry& entry, uint32_t origin) {
  entry.origin_x = static_cast<int16_t>(origin & 0xFFFF);
  entry.origin_y = static_cast<int16_t>(origin >> 16);
}

// Palette indices straight through the grey map, no scheme involved.
RefPtr<Bitmap4> ConvertPaletteImage(const Bitmap8& source, const uint8_t* grey_map) {
  RefPtr<Bitmap4> rendered = MakeRef<Bitmap4>(source.GetSize());
  if (!rendered || !rendered->pixels()) return nullptr;
  const uint8_t* in = source.pixels();
  for (int y = 0; y < source.height(); ++y) {
    // The pixels need not fill a row's last byte. Zeroing it first keeps stray bits out of the
    // checksum, which SetImageConverted takes over whole strides.
    rendered->Row(y)[rendered->stride() - 1] = 0;
    for (int x = 0; x < source.width(); ++x) rendered->SetPixelAt(x, y, grey_map[*in++]);
  }
  return rendered;
}

}  // namespace

// The pointer is good only until Reserve or Clear replaces the array, so callers use it while they
// hold the display mutex.
ImageEntry* ImageList::Resolve(int32_t index) const {
  if (index >= kImageAliasBase) {
    int32_t alias = index - kImageAliasBase;
    if (alias >= alias_count) return nullptr;
    // An alias is followed once: with alias_map[3] at 7, index 10003 gives entry 7. The mapped
    // value still goes through the range check below, as the list may not hold it.
    index = static_cast<int32_t>(alias_map[alias]);
  }
  if (index < 0 || index >= count) return nullptr;
  return &entries[index];
}

// Both arrays are had before either replaces the old one, so that a refused
// reserve leaves the list as it was.
bool ImageList::Reserve(uint32_t image_count, uint32_t wanted_aliases) {
  // The counts are stored in 16 bits, so larger requests are refused rather than cut short.
  if (image_count > 0xFFFF || wanted_aliases > 0xFFFF) return false;
  RefPtr<ImageEntry> grown_entries;
  if (count < image_count) {
    grown_entries = MakeRefArray<ImageEntry>(image_count);
    if (!grown_entries) return false;
  }
  RefPtr<uint32_t> grown_aliases;
  if (alias_count < wanted_aliases) {
    grown_aliases = MakeRefArray<uint32_t>(wanted_aliases);
    if (!grown_aliases) return false;
  }
  // Each array grows on its own: a list of 10 images asked for 5 images and 20 aliases keeps its
  // entries and grows only the aliases.
  if (grown_entries) {
    // Copying an entry copies its references, so the images themselves are shared, not duplicated.
    for (int i = 0; i < count; ++i) grown_entries[i] = entries[i];
    entries = grown_entries;
    count = static_cast<uint16_t>(image_count);
  }
  if (grown_aliases) {
    for (int i = 0; i < alias_count; ++i) grown_aliases[i] = alias_map[i];
    alias_map = grown_aliases;
    alias_count = static_cast<uint16_t>(wanted_aliases);
  }
  return true;
}

// Only the list's references go; an image that a drawing still holds lives on until that drawing
// is done.
void ImageList::Clear() {
  count = 0;
  alias_count = 0;
  entries = nullptr;
  alias_map = nullptr;
}

// Returns 1 for a bad list number and 2 when Reserve refuses, be it for a count above 65535 or for
// lack of memory.
int32_t ReserveImageList(const int32_t* list, uint32_t image_count, uint32_t alias_count) {
  if (!ValidList(*list)) return 1;
  DisplayManager& display = TheDisplay();
  MutexGuard lock(display.mutex);
  return display.lists[*list].Reserve(image_count, alias_count) ? 0 : 2;
}

void ClearImageList(const int32_t* list) {
  if (!ValidList(*list)) return;
  DisplayManager& display = TheDisplay();
  MutexGuard lock(display.mutex);
  display.lists[*list].Clear();
}

// The index must be a direct one below count; alias ids are not looked up here. Returns 2 for a
// bad list and 1 for a bad index.
int32_t SetImage(const int32_t* list, const int32_t* index, const Bitmap8& source, uint32_t origin) {
  if (!ValidList(*list)) return 2;
  DisplayManager& display = TheDisplay();
  MutexGuard lock(display.mutex);
  ImageList& images = display.lists[*list];
  if (*index < 0 || *index >= images.count) return 1;
  ImageEntry& entry = images.entries[*index];
  entry.state = kImageSet;
  entry.source = MakeRef<Bitmap8>(source.GetSize(), source.block());
  SetOrigin(entry, origin);
  entry.checksum = ByteSum16(source.pixels(), static_cast<size_t>(source.width()) * source.height());
  // Without a source there is nothing to render, so the old image is dropped too; ResolveImage
  // then fails for this entry and DrawImage draws nothing.
  if (entry.source) display.RenderImage(entry);
  else entry.rendered = nullptr;
  display.ShareIdenticalImages(entry);
  return 0;
}

int32_t SetImageConverted(const int32_t* list, const int32_t* index, const Bitmap8& source, uint32_t origin) {
  // An empty source is accepted and changes nothing; this comes before the list and index checks,
  // so those numbers are not looked at.
  if (source.width() == 0 || source.height() == 0) return 0;
  if (!ValidList(*list)) return 2;
  DisplayManager& display = TheDisplay();
  MutexGuard lock(display.mutex);
  ImageList& images = display.lists[*list];
  if (*index < 0 || *index >= images.count) return 1;
  ImageEntry& entry = images.entries[*index];
  entry.state = kImageSet;
  // The greys are fixed by the grey map in force now. As no source is kept, GetImage returns 1 for
  // such an entry, while GetImageSize still works.
  entry.rendered = ConvertPaletteImage(source, display.current_grey_map);
  entry.source = nullptr;
  SetOrigin(entry, origin);
  entry.checksum = entry.rendered ? ByteSum16(entry.rendered->pixels(),
                                              static_cast<size_t>(entry.rendered->stride()) * entry.rendered->height())
                                  : 0;
  display.ShareIdenticalImages(entry);
  return 0;
}

int32_t SetImageAlias(const int32_t* list, const int32_t* image_index, const int32_t* alias_id) {
  if (!ValidList(*list)) return 3;
  DisplayManager& display = TheDisplay();
  MutexGuard lock(display.mutex);
  ImageList& images = display.lists[*list];
  if (*image_index < 0 || *image_index >= images.count) return 2;
  // Alias slots must have been reserved first: id 10005 is slot 5 and needs an alias_count of at
  // least 6.
  int32_t alias = *alias_id - kImageAliasBase;
  if (alias < 0 || alias >= images.alias_count) return 1;
  // The alias holds an index, not an entry, so it shows whatever image is later set at that index.
  images.alias_map[alias] = static_cast<uint32_t>(*image_index);
  return 0;
}

int32_t GetImage(const int32_t* list, const int32_t* index, Bitmap8* out) {
  // Emptied before the checks, so that a failed call leaves no old image in the caller's bitmap.
  out->InitEmpty();
  if (!ValidList(*list)) return 2;
  DisplayManager& display = TheDisplay();
  MutexGuard lock(display.mutex);
  const ImageList& images = display.lists[*list];
  if (*index < 0 || *index >= images.count) return 1;
  const ImageEntry& entry = images.entries[*index];
  if (!entry.source) return 1;
  *out = *entry.source;
  return 0;
}

int32_t GetImageSize(const int32_t* list, const int32_t* index, uint32_t* size) {
  *size = 0;
  if (!ValidList(*list)) return 2;
  DisplayManager& display = TheDisplay();
  MutexGuard lock(display.mutex);
  const ImageList& images = display.lists[*list];
  if (*index < 0 || *index >= images.count) return 1;
  const ImageEntry& entry = images.entries[*index];
  // The size comes from the rendered image, so an entry without one counts as a failure and the
  // size stays 0.
  if (!entry.rendered) return 1;
  *size = entry.rendered->GetSize();
  return 0;
}
