// Decodes a candump log with the unit's NMEA 2000 decoder and prints one JSON
// line per decoded message: its PGN, source and the values it stored, each
// {data id, instance, valid, value}. The other side of the canboat
// cross-check (tools/n2k_crosscheck.sh).
//
//   n2k_decodelog <candump log>

#include <cstdio>

#include "nmea/n2k_log_decode_fixture.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <candump log>\n", argv[0]);
    return 2;
  }
  for (const n2k_test::DecodedMessage& m : n2k_test::DecodeCandumpLog(argv[1])) {
    std::printf("{\"pgn\":%u,\"src\":%u,\"values\":[", m.pgn, m.source);
    for (size_t i = 0; i < m.values.size(); ++i) {
      const DataValue& v = m.values[i];
      std::printf("%s{\"id\":%u,\"instance\":%u,\"valid\":%u,\"value\":%.17g}", i ? "," : "", v.data_id, v.instance,
                  v.valid, v.value);
    }
    std::printf("]}\n");
  }
  return 0;
}
