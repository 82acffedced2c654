// Every other asset: materials, clips, timelines, tables, configs, pictures and sounds, and the input-actions table.
#include "CodeBase/Input/PlayerInputTable.h"
#include "Engine/Input/ActionTable.h"
#include "Engine/Input/InputDevices.h"
#include "Tools/Fuzzers/Support/Fuzzer.h"
#include "Tools/Fuzzers/Support/Trials.h"

namespace Fuzzers {
namespace {

using namespace Engine;

/// The table is part of the program, so no shipped file has this name.
constexpr char InputTable[] = "Input table";

// The mutator learns from the program's own table at the first call and is kept for the later
// ones.
AssetFile MutateInputTable(std::string table, RandomGenerator& random)
{
    static JsonMutator mutator = [] {
        JsonMutator taught;
        taught.Learn(Value::Parse(CodeBase::Input::PlayerInputTable));
        return taught;
    }();
    return {InputTable, mutator.Mutate(std::move(table), random)};
}

// Holds all buttons at once, together with a stick, the mouse and a finger, then lets go. A
// DataError is the proper answer to a bad table; other exceptions leave the function.
void TryInputTable(std::string_view text)
{
    InputDevices devices;
    try {
        ActionTable table(text);
        table.Enable();
        // Stops at the first stick, so it relies on the buttons having the lower indices.
        for (int index = 0; !Control::AtIndex(index).IsStick(); ++index)
            devices.FeedButton(Control::AtIndex(index), true);
        devices.FeedStick(Stick::GamepadLeft, {1, 1});
        devices.FeedMouseMove({5, 5}, {1, 1});
        devices.FeedTouchDown(0, {5, 5});
        devices.Update();
        // Follows an update, so that the next one sees everything go up.
        devices.FeedReleaseAll();
        devices.Update();
    } catch (const DataError&) {
    }
}

} // namespace

// A named input is replaced one time in three, and one replacement in fifteen is the input table,
// so about one call in 45 starts from it afresh.
std::string Mutate(std::string input, RandomGenerator& random)
{
    ShippedAssets& shipped = ShippedAssets::Get();
    AssetFile file = AssetFile::FromInput(input);
    if (file.name.empty() || OneIn(3, random)) {
        file = OneIn(15, random) ? AssetFile{InputTable, std::string(CodeBase::Input::PlayerInputTable)}
                                 : shipped.Pick(false, random);
    }
    return (file.name == InputTable ? MutateInputTable(file.bytes, random) : shipped.Mutate(file, random)).ToInput();
}

void Try(std::string_view input)
{
    const AssetFile file = AssetFile::FromInput(input);
    // Names that are not shipped are ignored. Play follows only for JSON that has passed Check.
    if (file.name == InputTable)
        TryInputTable(file.bytes);
    else if (ShippedAssets::Get().Find(file.name) && Check(file) && file.IsJson())
        Play(file);
}

} // namespace Fuzzers
