/*
 * Builds a box for a source and moves boxes to and from their stored form. The stored fields carry
 * no marks of their own, so writer and reader must keep the same order and widths.
 */
#include "nmea/data/overlay_box.h"

#include "foundation/settings_stream.h"
#include "nmea/data/data_item_gauge_kind.h"

namespace {

// Boxes hold flags as bytes, the stream reads bools; the result is 0 or 1.
uint8_t ReadFlag(Stream& stream) {
  bool flag = false;
  stream.ReadBool(flag);
  return flag ? 1 : 0;
}

}  // namespace

OverlayBox::OverlayBox(const DataSourceKey& source, uint32_t size, uint32_t kind, uint8_t hide, uint8_t caption,
                       uint8_t framed, uint8_t from_default_list)
    : key(source),
      size_class(size),
      display_kind(source.data_id == kTrimTabsItem ? static_cast<uint32_t>(kBarDisplay) : kind),
      default_box(from_default_list),
      hide_when_missing(hide),
      show_caption(caption),
      frame(framed) {
  // The dial preset is looked up whatever the display kind; for a bar, CreateOverlayGauge replaces
  // it when the bar's gauge kind differs.
  const int32_t gauge_kind = DataItemGaugeStyle(kDialDisplay, source.data_id);
  if (gauge_kind != kNoGaugeKind) style = GaugeStyle::CreateFromDefaults(static_cast<uint32_t>(gauge_kind));
}

Stream& WriteOverlayBox(Stream& stream, const OverlayBox& box) {
  stream.WriteU32(box.key.device.device_id);
  stream.WriteU32(box.key.device.address);
  stream.WriteU16(static_cast<uint16_t>(box.key.data_id));
  stream.WriteU8(box.key.instance);
  stream.WriteU16(static_cast<uint16_t>(box.size_class));
  stream.WriteU16(static_cast<uint16_t>(box.display_kind));
  stream.WriteBool(box.hide_when_missing != 0);
  stream.WriteBool(box.show_caption != 0);
  // Signed positions are written as their 16-bit pattern and read back with ReadI16: -5 goes out
  // as 65531 and returns as -5.
  stream.WriteU16(static_cast<uint16_t>(box.x));
  stream.WriteU16(static_cast<uint16_t>(box.y));
  stream.WriteBool(box.free_position != 0);
  stream.WriteU16(static_cast<uint16_t>(box.width));
  stream.WriteU16(static_cast<uint16_t>(box.height));
  stream.WriteBool(box.frame != 0);
  WriteGaugeStyle(stream, box.style);
  return stream;
}

bool ReadOverlayBox(SettingsStream& stream, OverlayBox& box) {
  uint32_t address = 0;
  uint16_t data_id = 0, size_class = 0, display_kind = 0;
  stream.ReadU32(box.key.device.device_id).ReadU32(address).ReadU16(data_id).ReadU8(box.key.instance);
  stream.ReadU16(size_class).ReadU16(display_kind);
  box.hide_when_missing = ReadFlag(stream);
  box.show_caption = ReadFlag(stream);
  stream.ReadI16(box.x).ReadI16(box.y);
  box.free_position = ReadFlag(stream);
  stream.ReadI16(box.width).ReadI16(box.height);
  box.frame = ReadFlag(stream);
  ReadGaugeStyle(stream, box.style);
  // Only the low byte is kept: 0x123 becomes 0x23.
  box.key.device.address = static_cast<uint8_t>(address);
  box.key.data_id = data_id;
  // The font table has rows 0..4, and a gauge of an unknown kind has no
  // widget to draw it.
  if (size_class > kLargestSizeClass || display_kind > kLargestDisplayKind) {
    // Both fall together, so a dial of size class 7 becomes an undrawn digital box, not a dial of
    // another size.
    size_class = 0;
    display_kind = 0;
  }
  box.size_class = size_class;
  box.display_kind = display_kind;
  // On false the box may be partly filled; ReadOverlayBoxArray drops it.
  return !stream.Failed();
}
