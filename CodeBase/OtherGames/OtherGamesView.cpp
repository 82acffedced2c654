/*
 * Builds one button from the template for each entry of the database when the view starts, in list
 * order and under the given parent. Each is filled by its Construct as soon as it is made. An
 * empty list gives no buttons.
 */
#include "CodeBase/OtherGames/OtherGamesView.h"

#include "CodeBase/OtherGames/GameLinkButton.h"
#include "Engine/Scene/World.h"

namespace CodeBase::OtherGames {

void OtherGamesView::Describe(Engine::Fields& fields)
{
    fields.Required("_gameDatabase", _gameDatabase)
        .Required("_otherGamesParent", _otherGamesParent)
        .Required("_buttonTemplate", _buttonTemplate);
}

void OtherGamesView::OnStart()
{
    for (const OtherGame& otherGame : _gameDatabase->otherGames)
        Engine::World::Current()
            .Instantiate<GameLinkButton>(*_buttonTemplate, &*_otherGamesParent)
            .Construct(otherGame);
}

} // namespace CodeBase::OtherGames
