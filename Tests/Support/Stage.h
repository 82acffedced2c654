#pragma once

#include "Engine/Host/Application.h"
#include "Engine/Injection/Scope.h"
#include "Engine/Scene/World.h"
#include "Tests/Support/Hands.h"
#include "Tests/Support/TemporaryFolder.h"

#include <map>

namespace Tests {

struct Setup {
    /// Assets for this test alone, such as {"Props/Box.json", text}, laid over the fixtures and the shipped assets.
    std::map<std::string, std::string> files;
    /// A profile that outlives the application, to start it twice. By default each run gets an empty one.
    const TemporaryFolder* profile = nullptr;
    /// Components that exist only in the test.
    Engine::RegisterGameTypes extraTypes = nullptr;
    bool phone = false;
    std::uint64_t seed = 1;
    /// For any other option, such as another size or another game's assets.
    std::function<void(Engine::Options&)> adjust;
};

/// The real application without a window, stepped frame by frame. The test fails if it logs an error that the test
/// has not taken with `TakeErrors`.
class Stage {
public:
    /// Starts in a scene made of these objects (a JSON list), without the game's start-up.
    explicit Stage(const std::string& objects, Setup setup = {});
    /// Starts as the program does.
    explicit Stage(Setup setup);
    virtual ~Stage();

    void Step(int frames = 1);
    void RunFor(float seconds);
    /// From now on each frame lasts this long, as on a slower machine. Frames run at the loop's cap by default.
    void SetFrameSeconds(float seconds) { _frameSeconds = seconds; }
    /// False if the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    /// Throws if there is no such object.
    Engine::SceneObject& Object(std::string_view path) const;

    template <class T>
    T& Get(std::string_view path) const
    {
        return *Engine::Ref<T>(Object(path).Get<T>());
    }

    /// The first component of that type anywhere.
    template <class T>
    T& First() const
    {
        return *Engine::World::Current().FindAll<T>().at(0);
    }

    /// A service of the scene's scope or of the root's.
    template <class T>
    T& Service() const
    {
        return Engine::Scopes::Current().Innermost().Services().Resolve<T>();
    }

    Engine::Application& App() { return *_application; }
    const TemporaryFolder& Profile() const { return _setup.profile ? *_setup.profile : _ownProfile; }
    /// Every line so far, of every level.
    const std::vector<std::string>& LogLines() const { return _lines; }
    bool Logged(std::string_view text) const;
    /// The errors logged since the last call, one to a line.
    std::string TakeErrors() { return std::exchange(_errors, {}); }

    Hands hands{*this};

private:
    virtual void AfterFrame() {}
    void Launch(const std::string& firstScene);
    int FramesIn(float seconds) const;

    Setup _setup;
    TemporaryFolder _files;
    TemporaryFolder _ownProfile;
    std::vector<std::string> _lines;
    std::string _errors;
    std::unique_ptr<Engine::Application> _application;
    float _frameSeconds = Engine::Application::FrameSeconds;
};

} // namespace Tests
