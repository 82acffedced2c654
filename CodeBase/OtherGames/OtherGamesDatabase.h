#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Localization/LocalizedString.h"

namespace Engine {
class Texture;
} // namespace Engine

namespace CodeBase::OtherGames {

struct OtherGame {
    void Describe(Engine::Fields& fields);

    Engine::LocalizedString tittle;
    std::string url;
    Engine::AssetPtr<Engine::Texture> icon;
};

/// The games that the menu links to, in the order it shows them.
class OtherGamesDatabase : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    std::vector<OtherGame> otherGames;
};

} // namespace CodeBase::OtherGames
