#pragma once
// A tone sequence written as text, for tests and tools: L loop start;
// Tf/d tone of f Hz for d ms; Rd rest; Sa-b/d sweep; J loop back for ever,
// Jn loop back for a count of n; E(a,p,d,s,r) envelope. Steps are separated
// by single spaces: "L T683/256 T256/256 J".

#include <string>

#include "servers/tone_sequence.h"

std::string DescribeToneStep(const ToneStep& step);
std::string DescribeToneSequence(const ToneSequence& sequence);
