/*
 * Resolves the calls listed in data to operations while loading, and runs them when the event is
 * raised. Each operation is bound to its argument and subscribed under its owner, so raising the
 * event needs no lookup by name.
 */
#include "Engine/Scene/DesignerEvent.h"

#include "Engine/Scene/Component.h"

#include <fmt/core.h>

namespace Engine {
namespace {

constexpr int DeepestChainOfCalls = 64;

struct Target {
    // What the subscription is made for: the object itself for "SetActive", otherwise the
    // component that has the operation.
    Owner* owner = nullptr;
    Operation operation;
};

Target FindTarget(SceneObject& object, const DataNode& call)
{
    const std::string_view text = call.AsString();
    if (text == "SetActive")
        return {&object, Operation(std::function([&object](bool active) { object.SetActive(active); }))};

    // "Door.Open" splits into the label "Door" and the name "Open". A plain "Open" leaves the
    // label empty, which lets every component be asked.
    const auto dot = text.find('.');
    const std::string_view label = dot == std::string_view::npos ? "" : text.substr(0, dot);
    const std::string_view name = dot == std::string_view::npos ? text : text.substr(dot + 1);

    Target target;
    for (const auto& component : object.Components()) {
        Operation operation =
            label.empty() || component->Label() == label ? component->FindOperation(name) : Operation();
        // A second match is refused instead of letting the order of components decide.
        if (operation && target.owner)
            call.Fail(fmt::format("several components have \"{0}\"; say \"{1}.{0}\"", name, component->Label()));
        if (operation)
            target = {component.get(), std::move(operation)};
    }
    if (!target.owner)
        call.Fail(fmt::format("\"{}\" has no call \"{}\"", object.Path(), text));
    return target;
}

} // namespace

void DesignerEvent::operator()() const
{
    // Data can wire events into a ring; that must end in an error, not in a stack overflow.
    if (_depth == DeepestChainOfCalls)
        throw DataError("designer events call each other without end");

    struct Deeper {
        int& depth;
        ~Deeper() { --depth; }
    };
    // The destructor lowers the depth again even when a call throws; otherwise failed calls would
    // add up until the event refused to run.
    const Deeper deeper{++_depth};
    _calls();
}

void ReadField(const DataNode& node, DesignerEvent& event)
{
    for (const DataNode& item : node.Items()) {
        Fields fields(item);
        const DataNode* path = fields.Take("target");
        const DataNode* call = fields.Take("call");
        // Taken here only so that it counts as known; `Bind` gets the whole item.
        fields.Take("with");
        fields.Finish();
        if (!call)
            item.Fail("needs a \"call\"");

        // Without a "target" the call goes to the object that holds this data.
        const Target target = FindTarget(path ? ReadObject(*path) : HolderOf(item), *call);
        event._calls.Subscribe(target.owner, target.operation.Bind(item));
    }
}

} // namespace Engine
