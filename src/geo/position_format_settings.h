#pragma once
// The user's choice of position format (settings item 17, field 0): format,
// datum, local grid and Loran-C chain.

#include <cstdint>

class SettingsStream;
class Stream;

inline constexpr uint32_t kPositionFormatItem = 17;
// Bytes of the stored record.
inline constexpr int32_t kPositionFormatRecordSize = 22;

struct PositionFormatSettings {
  int32_t format_id = 1;  // 0..17
  int32_t option = 3;     // kept with the settings; no format reads it
  int32_t datum = 0;      // datum index in which positions are shown and entered
  int32_t local_origin_y = 0;  // MercatorPosition of the local grid origin
  int32_t local_origin_x = 0;
  int32_t local_divisor = 0;  // unit divisor of the local grid; 0 = none
  uint16_t loran_gri = 9610;
  char secondary1 = 'X';
  char secondary2 = 'Y';

  friend bool operator==(const PositionFormatSettings&, const PositionFormatSettings&) = default;
};

// Reads settings item 17, field 0. When it is missing or short the defaults
// are returned and written back.
void LoadPositionFormatSettings(PositionFormatSettings* out);
// Writes item 17, field 0.
void SavePositionFormatSettings(const PositionFormatSettings* settings);

// Format ids 8..16 give grid rows 0..8 and true; any other id gives row 0
// and false.
bool GridIndexForFormat(int32_t format_id, uint32_t& row);

// The stored form, 22 bytes little-endian: i16 format id, i16 option, i16
// datum, u32 origin y, u32 origin x, u32 divisor, u16 GRI, u8 secondary 1,
// u8 secondary 2.
void WritePositionFormatSettings(Stream& stream, const PositionFormatSettings& settings);
// Reads the stored form (the three i16 fields sign-extended). False, with
// `out` untouched, when the record is short.
bool ReadPositionFormatSettings(SettingsStream& stream, PositionFormatSettings& out);
