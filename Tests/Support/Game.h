#pragma once

#include "Engine/Injection/Scope.h"
#include "Tests/Support/Hands.h"
#include "Tests/Support/Stage.h"
#include "Tests/Support/TestPlayer.h"

namespace Tests {

/// The real game in a gameplay scene, reached through the real start-up. When a constructor returns, the scene has
/// started and the loading screen is gone.
///
///     Game game(R"([{"name": "Lever", "position": [0, 1, 3], "components": {"BoxCollider": {}, "InteractiveObject":
///     {}}}])"); game.player.Use("/Lever");
class Game : public Stage {
public:
    /// A scene of these objects (a JSON list). Unless the list has its own instance of "Level/Gameplay", it gets one
    /// named "Gameplay", whose player starts at the origin facing +Z. A wide floor at y = 0 is always added.
    explicit Game(const std::string& objects, Setup setup = {});
    /// A whole scene by its key, such as "Scenes/Day".
    static Game InScene(const std::string& key, Setup setup = {}) { return Game(std::move(setup), key); }

    /// A service of the scene's scope or the root's, under a type that it is registered as.
    template <class T>
    T& Service() const
    {
        return Engine::Scopes::Current().Innermost().Services().Resolve<T>();
    }

    /// After a restart, or any other way into a gameplay scene.
    [[nodiscard]] bool RunUntilPlaying();

    /// The player can walk and look, and the pointer is locked.
    bool HasControl() const;
    /// The player is in the UI state, and the pointer is shown and free.
    bool HasPointer() const;
    /// The spoken line or item name on the HUD; empty if there is none.
    std::string Message() const;

    bool IsAdUp() const;
    /// Ends the ad that is up, watched to its end or not. Throws if there is none.
    void CloseAd(bool watched = true);

    Hands hands{*this};
    TestPlayer player{*this};

protected:
    struct FromTheStart {};
    /// Starts as the program does, and runs no frame yet.
    Game(FromTheStart, Setup setup) : Stage(std::move(setup)) {}

private:
    Game(Setup setup, const std::string& sceneKey);
};

} // namespace Tests
