/*
 * Boots the game into a chosen scene and answers questions about its state. A list of objects is
 * first wrapped into a scene file, then the scene configuration is replaced so that the normal
 * start-up leads there. The constructor runs frames until play has begun, and throws with the
 * collected errors if it does not. Later queries read the services of the innermost scope, the HUD
 * and the ad manager afresh on each call.
 */
#include "Tests/Support/Game.h"

#include "CodeBase/Gameplay/GameplayFlow.h"
#include "CodeBase/Gameplay/GameplayScope.h"
#include "CodeBase/Player/IPlayerStateHandler.h"
#include "CodeBase/SceneManagement/LoadingScreen.h"
#include "Engine/Platform/AdManager.h"
#include "Engine/Platform/Cursor.h"
#include "Engine/Platform/Device.h"
#include "Tests/Support/Widgets.h"

#include <fmt/core.h>

namespace Tests {
namespace {

constexpr char FixtureScene[] = "Fixture";
constexpr char Floor[] = R"({"name": "Floor", "components": {
    "Renderer": {"parts": [{"box": [60, 1, 60], "at": [0, -0.5, 0]}]}, "ShapeCollider": {}}})";

Setup WithScene(const std::string& objects, Setup setup)
{
    std::string all = Floor;
    if (objects.find("\"Level/Gameplay\"") == std::string::npos)
        all += R"(, {"template": "Level/Gameplay"})";
    // Strips the list's brackets, so "[{...}]" adds ", {...}". A list without objects adds
    // nothing, which avoids a stray comma in the JSON.
    if (const std::size_t first = objects.find('{'); first != std::string::npos)
        all += ", " + objects.substr(first, objects.rfind(']') - first);
    setup.files[fmt::format("{}.json", FixtureScene)] = fmt::format(R"({{"type": "Scene", "objects": [{}]}})", all);
    return setup;
}

/// The start-up always leads to the main menu's scene, so the scene under test takes that place.
Setup StartingIn(const std::string& sceneKey, Setup setup)
{
    // Day, night and cutscene keys all lead to the scene under test, so a change between them
    // loads it again. Only the empty scene keeps a key of its own.
    setup.files["Configs/SceneConfigsRepository.json"] = fmt::format(R"({{"type": "SceneConfigsRepository",
        "mainMenuScene": {{"sceneReference": "{0}"}}, "gameplayScene": {{"sceneReference": "{0}"}},
        "cutsceneScene": {{"sceneReference": "{0}"}}, "nightScene": {{"sceneReference": "{0}"}},
        "emptyScene": {{"sceneReference": "Scenes/Empty"}}}})",
                                                                     sceneKey);
    return setup;
}

} // namespace

Game::Game(const std::string& objects, Setup setup) : Game(WithScene(objects, std::move(setup)), FixtureScene) {}

Game::Game(Setup setup, const std::string& sceneKey) : Stage(StartingIn(sceneKey, std::move(setup)))
{
    if (!RunUntilPlaying())
        throw std::runtime_error("the scene did not start:\n" + TakeErrors());
}

bool Game::RunUntilPlaying()
{
    return RunUntil([this] {
        // Must come first: outside a gameplay scope the entry point need not be a `GameplayFlow`,
        // and the cast to a reference below would throw.
        if (!dynamic_cast<CodeBase::Gameplay::GameplayScope*>(&Engine::Scopes::Current().Innermost()))
            return false;
        return !dynamic_cast<CodeBase::Gameplay::GameplayFlow&>(Service<Engine::IEntryPoint>()).IsPaused() &&
               !Service<CodeBase::SceneManagement::LoadingScreen>().Object().IsActive();
    });
}

bool Game::HasControl() const
{
    // A phone has no pointer to lock, so there it is enough to be out of the UI state.
    return !Service<CodeBase::Player::IPlayerStateHandler>().IsInUiState() &&
           (Engine::Cursor::IsLocked() || Engine::Device::IsMobile());
}

bool Game::HasPointer() const
{
    return Service<CodeBase::Player::IPlayerStateHandler>().IsInUiState() && Engine::Cursor::IsVisible() &&
           !Engine::Cursor::IsLocked();
}

std::string Game::Message() const
{
    // The first panel that is shown wins, so "HUD/Message" hides a dialogue line shown at the same
    // time.
    for (const char* panel : {"HUD/Message", "HUD/DialogueMessage"}) {
        if (IsShown(panel))
            return TextOf(std::string(panel) + "/Line");
    }
    return {};
}

bool Game::IsAdUp() const
{
    return Engine::AdManager::Current().IsCardUp();
}

void Game::CloseAd(bool watched)
{
    if (!IsAdUp())
        throw std::runtime_error("no ad is up");
    // An interstitial is dismissed with Escape even if `watched` is set. Any other ad that is
    // watched gets no key and must end by itself.
    if (!watched || Engine::AdManager::Current().Card() == Engine::AdType::Interstitial)
        hands.Press(Engine::Key::Escape);
    if (!RunUntil([this] { return !IsAdUp(); }))
        throw std::runtime_error("the ad does not end");
}

} // namespace Tests
