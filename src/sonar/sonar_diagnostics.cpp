/*
 * Formats one line of the chart pane's parameter text from the records of two channels. Each table
 * row pairs a label with a reader that turns one record field into a double, so a single formatter
 * serves integer and float fields alike. SonarDiagnosticLine picks the row, then appends the
 * label, the first value and, unless the row is marked single, a comma and the second value, all
 * tracked by one running length that stays inside the buffer.
 */
#include "sonar/sonar_diagnostics.h"

#include <cstdio>

namespace {

using Form = SonarDiagnosticForm;
using D = SonarDiagnostics;

int WriteValue(const SonarDiagnosticLabel& row, const D& record, char* out, size_t size) {
  const double value = row.value(record);
  if (row.form == Form::TwoDecimals) return std::snprintf(out, size, "%.2f", value);
  // The cast drops a fraction instead of rounding; the Integer rows read integer fields, which a
  // double holds exactly.
  return std::snprintf(out, size, "%ld", static_cast<long>(value));
}

}  // namespace

// A row's position is the line number callers pass, so moving a row reorders the text. The array
// bound rejects extra rows, but a missing one would still compile and leave a null label and a
// null reader.
const SonarDiagnosticLabel kSonarDiagnosticLabelTable[kSonarDiagnosticLabels] = {
    {"BLen = ", Form::Integer, false, [](const D& d) { return static_cast<double>(d.pulse_a); }},
    {"RcvInt = ", Form::Integer, false, [](const D& d) { return static_cast<double>(d.pulse_b); }},
    {"CCor = ", Form::Integer, false, [](const D& d) { return static_cast<double>(d.history_depth); }},
    {"ChartDisc = ", Form::Integer, false, [](const D& d) { return double(d.transmit_profile); }},
    {"NoiseDisc = ", Form::Integer, false, [](const D& d) { return double(d.noise_class); }},
    {"ChartLine = ", Form::Integer, false, [](const D& d) { return static_cast<double>(d.gain_threshold); }},
    {"DigLine = ", Form::Integer, false, [](const D& d) { return static_cast<double>(d.regime_threshold); }},
    {"NoiseCount = ", Form::Integer, false, [](const D& d) { return double(d.regime_noise_level); }},
    {"CurrentNoiseCount = ", Form::Integer, false, [](const D& d) { return double(d.noise_count); }},
    {"NoiseAverage = ", Form::Integer, false, [](const D& d) { return double(d.noise_average); }},
    {"RS = ", Form::Integer, false, [](const D& d) { return static_cast<double>(d.strength_percent); }},
    {"SB = ", Form::Integer, false, [](const D& d) { return static_cast<double>(d.offset0); }},
    {"POS = ", Form::Integer, false, [](const D& d) { return static_cast<double>(d.colour_count_threshold); }},
    {"TV = ", Form::Integer, true, [](const D& d) { return double(d.last_colour_count); }},
    {"DigitalLL = ", Form::TwoDecimals, true, [](const D& d) { return static_cast<double>(d.range_end); }},
    {"LastValidDepth = ", Form::TwoDecimals, false, [](const D& d) { return static_cast<double>(d.regime_depth); }},
    {"OldSurfaceDepth = ", Form::TwoDecimals, false, [](const D& d) { return static_cast<double>(d.regime_top); }},
    {"MaxNoiseValue = ", Form::Integer, false, [](const D& d) { return static_cast<double>(d.noise_peak); }},
    {"NoiseWindowLength = ", Form::Integer, true, [](const D& d) { return static_cast<double>(d.range_step_value); }},
};

size_t SonarDiagnosticLine(int32_t row, const SonarDiagnostics records[2], char* out, size_t size) {
  if (size == 0) return 0;
  out[0] = '\0';
  if (row < 0 || row >= kSonarDiagnosticLabels) return 0;
  const SonarDiagnosticLabel& label = kSonarDiagnosticLabelTable[row];
  size_t used = 0;
  // snprintf reports the length it wanted: keep what fitted.
  auto keep = [&](int wanted) {
    if (wanted > 0) used += static_cast<size_t>(wanted);
    // Capping at size - 1 leaves at least one byte for the next call's terminator. With size 8 and
    // row 0 holding 300, the label takes 7 characters, the value wants 3 more, and used goes to 10
    // and back to 7.
    if (used >= size) used = size - 1;
  };
  keep(std::snprintf(out, size, "%s", label.label));
  keep(WriteValue(label, records[0], out + used, size - used));
  if (!label.single) {
    keep(std::snprintf(out + used, size - used, ","));
    keep(WriteValue(label, records[1], out + used, size - used));
  }
  return used;
}
