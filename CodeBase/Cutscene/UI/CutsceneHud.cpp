/*
 * Prepares the overlay in OnCreate and then changes its text through SetSubtitle; a click on the
 * skip button is passed on as OnSkip, and what skipping does is left to the subscribers.
 */
#include "CodeBase/Cutscene/UI/CutsceneHud.h"

#include "Engine/Platform/Device.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace CodeBase::Cutscene::UI {

void CutsceneHud::Describe(Engine::Fields& fields)
{
    fields.Required("text", text)
        .Optional("speakerText", speakerText)
        .Required("skipBtn", skipBtn)
        .Optional("keyLabels", keyLabels)
        .Optional("hideOnStart", hideOnStart);
}

void CutsceneHud::OnCreate()
{
    // Clears whatever text the scene came with; the default empty speaker hides the name too.
    SetSubtitle({});
    for (const auto& label : keyLabels)
        label->SetActive(!Engine::Device::IsMobile());
    if (hideOnStart)
        Object().SetActive(false);
    skipBtn->OnClick.Subscribe(this, [this] { OnSkip(); });
}

void CutsceneHud::SetSubtitle(std::string_view subtitle, std::string_view speaker)
{
    text->SetText(subtitle);
    // The name field is optional; without it the speaker is dropped.
    if (speakerText) {
        speakerText->SetText(speaker);
        speakerText->Object().SetActive(!speaker.empty());
    }
}

} // namespace CodeBase::Cutscene::UI
