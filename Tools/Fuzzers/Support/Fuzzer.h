#pragma once

#include "Engine/Core/Random.h"

#include <iterator>
#include <string>
#include <string_view>

namespace Fuzzers {

// Each fuzzer defines these two.

/// The next input to try. `input` is empty at first, so a fuzzer needs no files to start from.
std::string Mutate(std::string input, Engine::RandomGenerator& random);
void Try(std::string_view input);

/// libFuzzer's own changes, which know nothing of structure.
std::string MutateBytes(std::string bytes);

/// Ends the run as a crash does, so that the input is kept.
void Require(bool holds, std::string_view problem);

inline bool OneIn(int count, Engine::RandomGenerator& random)
{
    return random.Next(count) == 0;
}

const auto& AnyOf(const auto& choices, Engine::RandomGenerator& random)
{
    return *std::next(std::begin(choices), random.Next(static_cast<int>(std::size(choices))));
}

} // namespace Fuzzers
