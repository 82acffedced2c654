/*
 * Generates the component reference as Markdown text and checks it against what the types
 * themselves declare. The first test adds a made-up component to the type catalog through the
 * stage, builds the reference, cuts out that component's section and looks for its table rows. The
 * second adds no types and compares the catalog's names with the headings. In both, the stage
 * comes first, since the reference is handed class purposes and a program name but no catalog.
 */
#include "Engine/Assets/TypeCatalog.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Host/ComponentReference.h"
#include "Engine/Scene/References.h"
#include "Tests/Support/Stage.h"

#include <gmock/gmock.h>

#include <array>

namespace Tests {
namespace {

using testing::HasSubstr;

enum class Mood { Calm, Cross };

// The order follows the enumerators, so that index 1, the value of Mood::Cross, yields "Cross" as
// the default in the mood row.
constexpr auto NamesOf(Mood)
{
    return std::array{"Calm", "Cross"};
}

struct Pose {
    Engine::Vec3 position{1, 2, 3};
    float weight = 0.5f;

    // weight is required, so its 0.5 does not show in the table; position is optional and shows
    // its [1, 2, 3].
    void Describe(Engine::Fields& fields) { fields.Optional("position", position).Required("weight", weight); }
};

// The defaults below are part of the expected text: a changed value here needs the same change in
// the rows of the first test.
struct Gadget : Engine::Component {
    void Describe(Engine::Fields& fields) override
    {
        fields.Required("source", source, Engine::Sibling)
            .Required("target", target)
            .About("where it goes")
            .Optional("speed", speed)
            .Ranged("volume", volume, 0, 1)
            .About("a share of full loudness")
            .Rule("volume", "must be heard", [this] { return volume > 0; })
            .NotEmpty("poses", poses)
            .Optional("rest", rest)
            .Optional("mood", mood)
            .Optional("tint", tint)
            .Optional("speed", fasterSpeed)
            .Callable("SetMood", [this](Mood value) { mood = value; })
            .Callable("Open", this, &Gadget::Open);
    }

    void Open() {}

    Engine::Ref<Engine::AudioSource> source;
    Engine::Ref<Engine::SceneObject> target;
    float speed = 2.5f;
    float fasterSpeed = 4;
    float volume = 0.8f;
    std::vector<Pose> poses;
    std::optional<Pose> rest;
    Mood mood = Mood::Cross;
    // Half of 255 is 127.5, which rounds up to 128, hex 80, hence #ff8000; the full alpha is not
    // written.
    Engine::Color tint{1, 0.5f, 0, 1};
};

TEST(ComponentReference, ShowsWhatDescribeDeclares)
{
    const Stage stage("[]", {.extraTypes = [](Engine::TypeCatalog& catalog) { catalog.Add<Gadget>(); }});
    const std::string reference = Engine::ComponentReference({Engine::ProgramClassPurposes()}, "tiptoe-tests");
    const auto start = reference.find("### Gadget\n");
    ASSERT_NE(start, std::string::npos);
    // If this is the last section, the search returns npos; npos minus start is still a huge
    // count, and substr stops at the end of the text.
    const std::string gadget = reference.substr(start, reference.find("\n### ", start + 1) - start);

    // A class without a doc comment is shown as such, so that the reference test finds it.
    EXPECT_THAT(gadget, HasSubstr("**Not described:**"));
    const std::string rows[] = {
        "| `source` | path to [`AudioSource`](#audiosource) | the one beside it | a fault if nothing is found |",
        "| `target` | path to an object |  | **required**; where it goes |",
        // Of two declarations of one name the later holds, as it does when data is read.
        "| `speed` | number | 4 |  |",
        // Two rules of one field share one mark.
        "| `volume` | number | 0.8 | a share of full loudness; `--check`: \"must be from 0 to 1\"; \"must be heard\" |",
        "| `poses` | list of records, below | none | `--check`: \"must not be empty\" |",
        "| `mood` | one of `Calm`, `Cross` | `Cross` |  |",
        "| `tint` | colour | \"#ff8000\" |  |",
        "In `poses`:",
        "| `position` | vector | [1, 2, 3] |  |",
        "| `weight` | number |  | **required** |",
        // A record that data may leave out needs its fields only where it is written.
        "In `rest`:\n\n| field | kind | left out | notes |\n|---|---|---|---|\n| `position` | vector | [1, 2, 3] |  |\n"
        "| `weight` | number |  | **required** when the record is written |",
        "Calls: `SetMood` (one of `Calm`, `Cross`), `Open`.",
    };
    // The added newline pins the end of each row, so that surplus text after the last cell fails.
    for (const std::string& row : rows)
        EXPECT_THAT(gadget, HasSubstr(row + "\n"));
    EXPECT_EQ(gadget.find("| `speed` |"), gadget.rfind("| `speed` |"));
}

TEST(ComponentReference, DescribesEveryTypeThatDataMayName)
{
    const Stage stage("[]");
    const std::string reference = Engine::ComponentReference({Engine::ProgramClassPurposes()}, "tiptoe-tests");
    const std::vector<std::string> names = Engine::TypeCatalog::Current().Names();
    for (const std::string& name : names) {
        if (!name.starts_with('.'))
            EXPECT_THAT(reference, HasSubstr("\n### " + name + "\n\n")) << name;
    }
    EXPECT_THAT(reference, testing::Not(HasSubstr("Not described")));

    std::size_t sections = 0;
    // The loop above finds missing sections only; this count also finds surplus or doubled ones.
    for (std::size_t at = reference.find("\n### "); at != std::string::npos; at = reference.find("\n### ", at + 1))
        ++sections;
    EXPECT_EQ(sections, std::ranges::count_if(names, [](const std::string& name) { return !name.starts_with('.'); }));
}

} // namespace
} // namespace Tests
