// The preferences file. Whatever it holds, a new value can be saved, and nothing that was there is lost.
#include "Engine/Core/Log.h"
#include "Engine/Platform/Preferences.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/Fuzzers/Support/Fuzzer.h"
#include "Tools/Fuzzers/Support/JsonMutator.h"

namespace Fuzzers {
namespace {

using namespace Engine;

// Holds what a save could spoil: a string that is itself JSON, escaped characters, an exponent, a
// null inside a list.
constexpr char SoundFile[] =
    R"({"DifficultySettings":"{\"difficultyID\":2}","Stranger":"zw\u00f6lf\n","Odd":[1,-2.5e3,{"a":null},true]})";
constexpr char NewKey[] = "Saved by the fuzzer";

} // namespace

std::string Mutate(std::string input, RandomGenerator& random)
{
    if (input.empty() || OneIn(50, random))
        input = SoundFile;
    JsonMutator mutator;
    mutator.Learn(Value::Parse(SoundFile));
    // Byte changes can break the syntax, which leads to the set-aside check in `Try`; the mutator
    // mostly keeps the document readable.
    return OneIn(2, random) ? MutateBytes(std::move(input)) : mutator.Mutate(std::move(input), random);
}

void Try(std::string_view input)
{
    const Logger logger(LogLevel::Error, [](LogLevel, std::string_view line) { Require(false, line); });
    const Tests::TemporaryFolder profile;
    profile.Write("preferences.json", std::string(input));
    Preferences(profile.Path()).Set(NewKey, "kept");
    // Asked of a second object, so that the value must have come through the file and not from the
    // first one's memory.
    Require(Preferences(profile.Path()).Get(NewKey) == "kept", "the new value was not saved");

    const std::optional<Value> before = TryParse(input);
    if (!before || !before->IsObject())
        return Require(profile.Read("preferences.json.broken") == input, "the unreadable file was not set aside");
    const Value after = Value::Parse(profile.Read("preferences.json"));
    for (const auto& [key, value] : before->AsObject()) {
        const Value* kept = after.Find(key);
        // `NewKey` is exempt because the input may already hold it, with a value that was
        // replaced. A key that stands twice is compared by the one that `Find` gives.
        Require(key == NewKey || (kept && kept->ToText() == before->Find(key)->ToText()), "a key was lost or changed");
    }
}

} // namespace Fuzzers
