#pragma once

#include "Tools/Fuzzers/Support/ShippedAssets.h"

// What is done to a changed asset. Any number of errors may be logged; only a crash or a hang is a fault.
namespace Fuzzers {

/// Does to the file what `--check` does. False if it is refused outright, and so could never run.
bool Check(const AssetFile& file);

/// Starts the game in the smallest scene that uses the file, runs it, uses everything usable and plays every timeline.
/// With `TIPTOE_FUZZ_DRAW` set, it is drawn as well.
void Play(const AssetFile& file);

} // namespace Fuzzers
