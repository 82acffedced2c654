/*
 * Fills a button from one OtherGame entry and opens that game's address on a click. Construct has
 * to run first, as it stores the entry that OpenUrl reads and subscribes to the click. Translate
 * can also be called from data by its name.
 */
#include "CodeBase/OtherGames/GameLinkButton.h"

#include "Engine/Platform/Links.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/LocalizedText.h"
#include "Engine/UI/UiImage.h"

namespace CodeBase::OtherGames {

void GameLinkButton::Describe(Engine::Fields& fields)
{
    fields.Required("_label", _label)
        .Required("_icon", _icon)
        .Required("_button", _button)
        .Callable("Translate", this, &GameLinkButton::Translate);
}

void GameLinkButton::Construct(const OtherGame& otherGame)
{
    _otherGame = otherGame;
    Translate(otherGame.tittle);
    _icon->SetPicture(otherGame.icon);
    _button->OnClick.Subscribe(this, &GameLinkButton::OpenUrl);

    // Clears the pose that the template brought along, so the parent alone decides where the
    // button sits.
    Object().SetLocalPosition(Engine::Vec3(0));
    Object().SetLocalRotation(Engine::NoRotation);
    Object().SetLocalScale(Engine::Vec3(1));
    // Comes last, so a template saved as inactive appears only once it is filled.
    Object().SetActive(true);
}

void GameLinkButton::OpenUrl()
{
    Engine::Links::Open(_otherGame.url);
}

void GameLinkButton::Translate(Engine::LocalizedString label)
{
    _label->SetString(std::move(label));
}

} // namespace CodeBase::OtherGames
