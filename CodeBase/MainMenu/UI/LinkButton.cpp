/*
 * Opens the address set in the scene's data when the sibling button is clicked.
 */
#include "CodeBase/MainMenu/UI/LinkButton.h"

#include "Engine/Platform/Links.h"
#include "Engine/UI/Button.h"

namespace CodeBase::MainMenu::UI {

void LinkButton::Describe(Engine::Fields& fields)
{
    // The rule checks the form of the text, so an entry that is no web address is reported.
    fields.Required("button", button, Engine::Sibling)
        .Required("url", url)
        .Rule("url", "must be a web address", [this] { return Engine::Links::IsWebAddress(url); });
}

void LinkButton::OnStart()
{
    button->OnClick.Subscribe(this, &LinkButton::OpenUrl);
}

void LinkButton::OpenUrl()
{
    Engine::Links::Open(url);
}

} // namespace CodeBase::MainMenu::UI
