#include "CodeBase/Endings/EndingRegistrar.h"

#include "CodeBase/Endings/SceneEndingHandler.h"

#include <fmt/format.h>

namespace CodeBase::Endings {

void EndingRegistrar::Describe(Engine::Fields& fields)
{
    fields.Optional("endings", endings, Engine::AllInScene)
        .Optional("sceneEndingData", sceneEndingData)
        .Rule("endings", [this](const Engine::Fields::Complain& complain) {
            // The winner view shows the number out of the count: "9/7" would make no sense to the player.
            for (const auto& ending : endings) {
                if (ending->EndingNumber() < 1 || ending->EndingNumber() > sceneEndingData.endingsCount) {
                    complain(
                        fmt::format("\"{}\" has the number {}, but the winner view counts the endings from 1 to {}",
                                    ending->Object().Path(), ending->EndingNumber(), sceneEndingData.endingsCount));
                }
            }
        });
}

void EndingRegistrar::Register(Engine::ContainerBuilder& builder)
{
    builder.RegisterList(endings);
    builder.RegisterInstance(sceneEndingData);
    builder.Register<SceneEndingHandler>()
        .AsSelf()
        .As<Utility::IManagedUpdate, Utility::IConstructed, ISceneEndingHandler, ResourceManagement::ILoadUnit>();
}

} // namespace CodeBase::Endings
