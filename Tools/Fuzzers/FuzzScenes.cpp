// Scenes and templates: built, checked, and brought to life in the real game.
#include "Tools/Fuzzers/Support/Fuzzer.h"
#include "Tools/Fuzzers/Support/Trials.h"

namespace Fuzzers {

std::string Mutate(std::string input, Engine::RandomGenerator& random)
{
    ShippedAssets& shipped = ShippedAssets::Get();
    AssetFile file = AssetFile::FromInput(input);
    if (!shipped.Find(file.name) || OneIn(3, random))
        file = shipped.Pick(true, random);
    return shipped.Mutate(std::move(file), random).ToInput();
}

void Try(std::string_view input)
{
    const AssetFile file = AssetFile::FromInput(input);
    if (ShippedAssets::Get().Find(file.name) && Check(file))
        Play(file);
}

} // namespace Fuzzers
