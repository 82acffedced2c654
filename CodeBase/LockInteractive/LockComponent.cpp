/*
 * Runs a code lock from creation to opening. OnCreate picks one code out of those that fit the
 * dials and labels and shows its hints; the inspection then switches the dials on and off through
 * Enable and Disable. Each turn of a dial compares all the dials with the chosen code, and a match
 * ends in Complete. CheckCode serves both the data rule and the choice at creation, so the two
 * agree on what fits.
 */
#include "CodeBase/LockInteractive/LockComponent.h"

#include "CodeBase/LockInteractive/LockHint.h"
#include "CodeBase/LockInteractive/LockPart.h"
#include "CodeBase/ObjectInspection/InspectionComponent.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace CodeBase::LockInteractive {

// Reached from a matching code and, as a Callable, from scene data. It does not look at the dials,
// so it also opens a lock that has no fitting code.
void LockComponent::Complete()
{
    inspectionComponent->Close();
    _isCompleted = true;
    // The flag is already set here, so listeners see IsCompleted() as true.
    OnCompleted();
    completeEvent();
}

void LockComponent::Describe(Engine::Fields& fields)
{
    fields.NotEmpty("parts", parts)
        .About("the dials in the code's order: the first shows the code's first digit, and so on; dials beyond the "
               "code's length may show anything. Each starts at a random one of its values at every scene start. The "
               "lock tries the code only after a dial turns, so one that happens to show its code at the start does "
               "not open until its dials are turned round to the code again, or a dial beyond the code's length is "
               "turned")
        .Required("inspectionComponent", inspectionComponent, Engine::Sibling)
        .About("the dials take clicks only while this holds the lock up")
        .NotEmpty("combinations", combinations)
        .About("the codes that it may choose: it takes one at random at every scene start, among those that fit its "
               "dials and labels, and shows that code's hints")
        .Required("lockHint", lockHint)
        .About("the labels that show the chosen code's `codeHints`, such as those of a note")
        .Optional("rotationSound", rotationSound)
        .Required("audioSource", audioSource, Engine::Sibling)
        .Optional("completeEvent", completeEvent)
        .About("runs once the code is dialled, or an ad has opened the lock, as the inspection is asked to end")
        .Callable("Complete", this, &LockComponent::Complete)
        .Rule("combinations", [this](const Engine::Fields::Complain& complain) { CheckCodes(complain); });
}

void LockComponent::CheckCodes(const Engine::Fields::Complain& complain) const
{
    for (const Code& code : combinations)
        CheckCode(code, complain);
}

// Reports each problem it finds through complain and returns nothing; a code that draws no
// complaint fits. The caller decides what a complaint means.
void LockComponent::CheckCode(const Code& code, const Engine::Fields::Complain& complain) const
{
    const std::string name = fmt::format("the code {}", fmt::join(code.combination, " "));
    if (code.combination.size() > parts.size())
        complain(fmt::format("{} has more digits than the lock has dials ({})", name, parts.size()));
    // A code longer than the row of dials has been reported above; stopping at the shorter length
    // keeps parts[dial] within bounds. The message counts dials from 1, so index 0 is dial 1.
    for (std::size_t dial = 0; dial < std::min(code.combination.size(), parts.size()); ++dial) {
        if (!parts[dial]->CanShow(code.combination[dial]))
            complain(fmt::format("{} needs a digit that dial {} does not have", name, dial + 1));
    }
    // Fewer hints than labels is accepted.
    if (code.codeHints.size() > lockHint->Count())
        complain(fmt::format("{} has more hints than there are labels ({})", name, lockHint->Count()));
}

void LockComponent::OnCreate()
{
    for (const auto& part : parts) {
        // The dials are constructed before any code is tested against them further down.
        part->Construct();
        part->OnInteracted.Subscribe(this, &LockComponent::PartInteracted);
    }
    inspectionComponent->OnInteracted.Subscribe(this, &LockComponent::Enable);
    inspectionComponent->OnStopInteracting.Subscribe(this, &LockComponent::Disable);

    // A code that cannot be dialled, or whose hint the labels cannot show, is never chosen.
    std::vector<const Code*> fitting;
    // The pointers gathered here, and later _rightCode, point into combinations, so that vector
    // must not change afterwards.
    for (const Code& code : combinations) {
        bool fits = true;
        // Here a complaint is logged with the object's path and also rules the code out. One code
        // can log several problems.
        CheckCode(code, [&](std::string_view problem) {
            Engine::Log::Error("{}: {}", Object().Path(), problem);
            fits = false;
        });
        if (fits)
            fitting.push_back(&code);
    }
    if (fitting.empty()) {
        Engine::Log::Error("{}: no code fits the lock, so only an ad can open it", Object().Path());
        // _rightCode stays null, and PartInteracted tests for that, so turning the dials has no
        // further effect.
        return;
    }
    // The list is known not to be empty here, so there is an entry to pick.
    _rightCode = fitting[Engine::Random::Index(fitting.size())];
    lockHint->SetHints(*_rightCode);
}

void LockComponent::Enable()
{
    for (const auto& part : parts)
        part->SetActive(true);
    // Raised after the dials are live, so listeners find the lock ready to turn.
    OnStarted(*this);
}

void LockComponent::Disable()
{
    for (const auto& part : parts)
        part->SetActive(false);
    // An unsolved lock raises both events, OnDisabled first; a solved one raises only
    // OnInspectionEnded.
    if (!_isCompleted)
        OnDisabled();
    OnInspectionEnded();
}

void LockComponent::PartInteracted()
{
    audioSource->PlayOneShot(rotationSound);

    // The values are gathered in dial order and compared with the code from the front. The lock
    // opens if the comparison reaches the code's end: for the code 3 1, dials at 3 1 8 match,
    // while 3 2 8 stops at the second digit.
    std::vector<int> shown;
    for (const auto& part : parts)
        shown.push_back(part->CurrentValue());
    Engine::Log::Information("{}", fmt::join(shown, " "));

    // Dials beyond the code's length may show anything.
    if (_rightCode && std::ranges::mismatch(_rightCode->combination, shown).in1 == _rightCode->combination.end())
        Complete();
}

} // namespace CodeBase::LockInteractive
