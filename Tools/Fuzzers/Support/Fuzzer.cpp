/*
 * Joins libFuzzer's two entry points to the `Mutate` and `Try` that each fuzzer defines: one makes
 * the next input, the other runs it.
 */
#include "Tools/Fuzzers/Support/Fuzzer.h"

#include <fmt/core.h>

#include <cstdlib>

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    Engine::RandomGenerator random(seed);
    // `copy` stops at `maxSize`, so a longer result is cut off.
    return Fuzzers::Mutate({data, size}, random).copy(data, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    Fuzzers::Try({data, size});
    return 0;
}

namespace Fuzzers {

std::string MutateBytes(std::string bytes)
{
    constexpr std::size_t RoomToGrow = 64;
    const std::size_t size = bytes.size();
    bytes.resize(size + RoomToGrow);
    // The change is made in place and may use the added room; the size returned then trims what is
    // left over.
    bytes.resize(LLVMFuzzerMutate(bytes.data(), size, bytes.size()));
    return bytes;
}

void Require(bool holds, std::string_view problem)
{
    if (holds)
        return;
    fmt::print(stderr, "FAULT: {}\n", problem);
    std::abort();
}

} // namespace Fuzzers
