/*
 * Provides the components that scene tests put on their objects to watch the engine at work. Scene
 * data fills the fields named in Describe and wires onUpdate to the callables there, while the
 * callbacks leave lines in the log for a test to compare.
 */
#pragma once

#include "Engine/Assets/TypeCatalog.h"
#include "Engine/Core/Log.h"
#include "Engine/Injection/Scope.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/DesignerEvent.h"

namespace Tests {

/// A scope with no services of its own.
struct Nest : Engine::Scope {
    void Configure(Engine::ContainerBuilder& /*builder*/) override {}
};

/// Has one field of each kind, and writes its callbacks into the log.
struct Probe : Engine::Component {
    static void Register(Engine::TypeCatalog& catalog) { catalog.Add<Probe, Nest>(); }

    void Describe(Engine::Fields& fields) override
    {
        fields.Optional("number", number)
            .Optional("other", other)
            .Optional("all", all, Engine::AllInScene)
            .Optional("onUpdate", onUpdate)
            .Optional("asset", asset)
            .Rule("number", "must not be 13", [this] { return number != 13; })
            .Callable("SetNumber", [this](int value) { number = value; })
            .Callable("Raise", [this] { onUpdate(); })
            .Callable("Destroy", [this] { Object().Destroy(); });
    }

    // Said in the world tests picks out these lines by the leading "> ", so the two must change
    // together.
    void Say(std::string_view what) const { Engine::Log::Information("> {} {}", Object().Name(), what); }
    void OnCreate() override { Say("create"); }
    void OnSwitchedOn() override { Say("switched on"); }
    void OnStart() override { Say("start"); }
    void OnSwitchedOff() override { Say("switched off"); }
    void OnDestroy() override { Say("destroy"); }

    void OnUpdate() override
    {
        // Handlers run before the line is logged, so whatever they cause is logged ahead of
        // "update".
        onUpdate();
        Say("update");
    }

    Engine::Routine CountFrames()
    {
        // The count rises after the wait, so it equals the number of frames the routine has lived
        // through.
        for (;; ++number)
            co_await Engine::NextFrame();
    }

    int number = 0;
    Engine::Ref<Probe> other;
    std::vector<Engine::Ref<Probe>> all;
    Engine::DesignerEvent onUpdate;
    Engine::AssetPtr<Engine::Asset> asset;
};

} // namespace Tests
