/*
 * Builds a tree of objects from scene or template data in two passes. The first pass creates
 * objects, applies templates, arguments and overrides, and gathers each component's fields in
 * _pending without reading them. The second walks the finished tree and lets the components read
 * those fields, so a reference can lead to an object that stands later in the file. Data nodes
 * carry a Site, which ties them to one object and one document; paths and parameters are resolved
 * through it.
 */
#include "Engine/Scene/SceneBuilder.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/TypeCatalog.h"
#include "Engine/Scene/Layers.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {
namespace {

// Templates and repeats multiply, so a few lines of data could ask for any amount of work.
constexpr std::size_t MostSites = 200000;
// Limits two things separately: object lists inside one another, and templates open at the same
// time.
constexpr int DeepestTree = 48;
constexpr int MostRepeats = 1000;

struct Repeat {
    int count = 1;
    Vec3 step{};
    Vec3 turn{};

    void Describe(Fields& fields)
    {
        fields.Ranged("count", count, 1, MostRepeats).Optional("step", step).Optional("turn", turn);
    }
};

// Finds the one object of that name in a list. Two of the same name are a fault, since a path
// could not tell which one is meant.
SceneObject& ChildNamed(const SceneObject::List& objects, std::string_view name, const DataNode& node,
                        std::string_view path)
{
    const auto named = [name](const auto& object) { return object->Name() == name; };
    const auto found = std::ranges::find_if(objects, named);
    if (found == objects.end())
        node.Fail(fmt::format("no object \"{}\"", path));
    if (std::any_of(found + 1, objects.end(), named))
        node.Fail(fmt::format("several objects are called \"{}\"", name));
    return **found;
}

} // namespace

SceneBuilder::Site::Site(SceneBuilder& builder, const Document& document, SceneObject* object)
    : DataSource(document.asset.File(), builder._report), builder(builder), document(document), object(object)
{
}

// Walks the path step by step from the Site's object. For "/Yard/Door" the place starts as null,
// the empty step before the first slash changes nothing, "Yard" is looked up among the roots and
// "Door" among its children. From a root, ".." leads to null, so "../Other" finds another root.
SceneObject& SceneBuilder::Site::Resolve(const DataNode& node, std::string_view path) const
{
    // Null stands for the scene itself, above its roots.
    SceneObject* place = path.starts_with('/') ? nullptr : object;
    for (std::string_view rest = path; !rest.empty();) {
        const std::string_view step = rest.substr(0, rest.find('/'));
        rest.remove_prefix(std::min(step.size() + 1, rest.size()));
        if (step == "~")
            place = document.root;
        else if (step == ".." && place)
            place = place->Parent();
        else if (!step.empty() && step != ".")
            place = &ChildNamed(place ? place->Children() : builder.Roots(), step, node, path);
    }
    // A path such as "/" ends above the roots, where there is no object to return.
    if (!place)
        node.Fail(fmt::format("no object \"{}\"", path));
    return *place;
}

// Text without a leading "$" is an ordinary value and gives nothing. "$color" gives what the
// document holds for the parameter "color", which is the caller's argument or else the template's
// default.
std::optional<DataSource::Argument> SceneBuilder::Site::FindArgument(const std::string& text) const
{
    if (!text.starts_with('$'))
        return std::nullopt;
    for (const auto& [name, argument] : document.parameters) {
        if (name == std::string_view(text).substr(1))
            return argument;
    }
    throw DataError(fmt::format("no parameter \"{}\"", text));
}

// Finds where a field of a component was written. It needs the component's entry in _pending, and
// its members too, which is why ReadComponents may copy them instead of moving them out.
std::optional<DataSource::Place> SceneBuilder::Site::PlaceOf(const DataObject& component, std::string_view field) const
{
    const auto pending = builder._pending.find(dynamic_cast<const Component*>(&component));
    if (pending == builder._pending.end())
        return std::nullopt;
    return Engine::PlaceOf(pending->second.node, pending->second.members, field);
}

SceneBuilder::SceneBuilder() : _report(AssetLibrary::Current().IsChecking()) {}

// The scene's own Site has no object and its document no root, so "~" in a scene means the level
// above the roots. Components are read before the roots are handed over, because their paths still
// look them up in _roots.
SceneObject::List SceneBuilder::Build(const Scene& scene)
{
    const DataNode data(scene.Data(), SiteFor(_documents.emplace_back(Document{scene}), nullptr), {});
    Fields fields(data);
    fields.Take("type");
    if (const DataNode* objects = fields.Take("objects"))
        AddObjects(*objects, nullptr);
    fields.Finish();
    ReadComponents();
    return std::move(_roots);
}

std::unique_ptr<SceneObject> SceneBuilder::Build(const Template& objectTemplate, const SceneObject::List& surroundings)
{
    // Set before anything is read, because Roots() then returns this list and not _roots, which
    // holds the new object itself.
    _surroundings = &surroundings;
    // The empty name lets ApplyTemplate name the object after the template.
    ApplyTemplate(objectTemplate, nullptr, *_roots.emplace_back(std::make_unique<SceneObject>("")));
    ReadComponents();
    return std::move(_roots.front());
}

// Sites live in a deque because nodes refer to them, and adding to the end of a deque leaves
// references to its elements valid. The limit counts Sites, not objects: a single object takes
// several once it has components, a template or overrides.
const SceneBuilder::Site& SceneBuilder::SiteFor(const Document& document, SceneObject* object)
{
    if (_sites.size() == MostSites)
        throw DataError(fmt::format("{}: too many objects", document.asset.File()));
    return _sites.emplace_back(*this, document, object);
}

// Gives the same data a new object to start its paths from, but keeps its document, so "~" and "$"
// still mean what they mean in the file that holds the text. The cast needs a node whose source is
// a Site, as the nodes made in this builder have.
DataNode SceneBuilder::AsSeenFrom(const DataNode& data, SceneObject& object)
{
    return {data.Raw(), SiteFor(static_cast<const Site&>(data.Source()).document, &object), {}};
}

void SceneBuilder::AddObjects(const DataNode& list, SceneObject* parent)
{
    // The list of roots counts as level 1, so level 48 still passes and level 49 fails.
    if (++_depth > DeepestTree)
        list.Fail("nested too deeply");

    for (const DataNode& data : list.Items()) {
        if (data.Raw().IsNull())
            continue;
        Repeat repeat;
        if (const auto node = data.Find("repeat"))
            ReadField(*node, repeat);

        // With count 3, step (2, 0, 0) and an object "Post" at x = 1, this makes Post1 at 1, Post2
        // at 3 and Post3 at 5. The data is applied anew for each copy, so the offset starts from
        // the written pose and does not add up.
        for (int index = 0; index < repeat.count; ++index) {
            SceneObject& object = AddObject(data, parent);
            // A single object keeps its name without a number.
            if (repeat.count == 1)
                break;
            const auto steps = static_cast<float>(index);
            object.SetName(object.Name() + std::to_string(index + 1));
            object.SetLocalPosition(object.LocalPosition() + repeat.step * steps);
            object.SetLocalRotation(FromEuler(repeat.turn * steps) * object.LocalRotation());
        }
    }
    --_depth;
}

SceneObject& SceneBuilder::AddObject(const DataNode& data, SceneObject* parent)
{
    auto created = std::make_unique<SceneObject>("");
    // The object joins the tree before its data is applied, so that its path is already complete
    // when a fault is reported. It lives on the heap, so the reference holds when the list grows.
    SceneObject& object = parent ? parent->Adopt(std::move(created)) : *_roots.emplace_back(std::move(created));
    const DataNode seen = AsSeenFrom(data, object);
    Fields fields(seen);
    fields.Take("repeat");
    Apply(fields, object);
    // Still empty here if neither the data nor a template gave a name.
    if (object._name.empty())
        object._name = "Object";
    return object;
}

// Applies one use of a template to an object that already exists. Each use gets its own document,
// so two uses of one template can have different arguments.
void SceneBuilder::ApplyTemplate(const Template& objectTemplate, const DataNode* arguments, SceneObject& object)
{
    Document& document = _documents.emplace_back(Document{objectTemplate, &object});
    const Site& site = SiteFor(document, &object);
    const DataNode data(objectTemplate.Data(), site, {});
    // _openTemplates holds the templates being applied at this moment, outermost first. Using one
    // twice side by side is fine, as the first use has been popped by then.
    if (std::ranges::count(_openTemplates, &objectTemplate) > 0 || std::ssize(_openTemplates) == DeepestTree)
        data.Fail(fmt::format("the template \"{}\" contains itself", objectTemplate.Key()));

    if (const Value* parameters = objectTemplate.Data().Find("parameters")) {
        if (!parameters->IsObject())
            data.Fail("\"parameters\" must be an object");
        // Every parameter starts with its default, read as part of this template.
        for (const auto& [name, value] : parameters->AsObject())
            document.parameters.push_back({name, {&value, &site, "parameters." + name}});
    }
    for (const DataMember& argument : arguments ? arguments->Members() : std::vector<DataMember>()) {
        const auto parameter =
            std::ranges::find(document.parameters, argument.name, [](const auto& entry) { return entry.first; });
        if (parameter == document.parameters.end())
            argument.node.Fail(fmt::format("\"{}\" has no such parameter", objectTemplate.Key()));
        // An argument keeps the source and path of the place where it was written, so an object
        // path in it starts from the caller's object and not from inside the template. Null leaves
        // the default.
        if (!argument.node.Raw().IsNull())
            parameter->second = {&argument.node.Raw(), &argument.node.Source(), argument.node.Path()};
    }

    const bool named = !object._name.empty();
    // The key "Props/Lamp" gives "Lamp". Without a slash rfind returns npos, and npos + 1 is 0, so
    // the whole key is used.
    if (!named)
        object._name = objectTemplate.Key().substr(objectTemplate.Key().rfind('/') + 1);
    const std::string name = object._name;

    _openTemplates.push_back(&objectTemplate);
    Fields fields(data);
    fields.Take("type");
    fields.Take("parameters");
    Apply(fields, object);
    _openTemplates.pop_back();
    // The template's own "name" writes to the same member, so a name given by the user of the
    // template is put back.
    if (named)
        object._name = name;
}

// Reads an object's fields in an order that matters: the template first, so that the object's own
// values then overwrite it, and the overrides last, because they look for children that must exist
// by then. An object, a template's body and an override all pass through here.
void SceneBuilder::Apply(Fields& fields, SceneObject& object)
{
    // The name first, so that a fault inside the template is reported under it.
    fields.Optional("name", object._name);
    if (const DataNode* key = fields.Take("template")) {
        AssetPtr<Template> objectTemplate;
        ReadField(*key, objectTemplate);
        // The pointer is kept in _templates, from which ReadComponents later takes the keys for
        // TemplatesUsed().
        ApplyTemplate(*_templates.emplace_back(objectTemplate), fields.Take("arguments"), object);
    }

    fields.Optional("position", object._localPosition)
        .Optional("rotation", object._localRotation)
        .Optional("scale", object._localScale)
        .Optional("tag", object._tag)
        .Optional("active", object._active);
    if (const DataNode* layer = fields.Take("layer"))
        object._layer = ReadLayer(*layer);
    if (const DataNode* components = fields.Take("components"))
        AddComponents(*components, object);
    if (const DataNode* children = fields.Take("children"))
        AddObjects(*children, &object);
    if (const DataNode* overrides = fields.Take("overrides"))
        ApplyOverrides(*overrides, object);
    fields.Finish();
}

// Applies further data to objects below this one, usually those that a template brought along. A
// path that leads to the object itself or out of its tree is a fault.
void SceneBuilder::ApplyOverrides(const DataNode& overrides, SceneObject& object)
{
    for (const auto& [path, data] : overrides.Members()) {
        SceneObject* target = object.Find(path);
        if (!target || !target->IsWithin(object) || target == &object)
            data.Fail(fmt::format("no object \"{}\" to override", path));
        // The values are seen from the target, so "." in them means the target, while parameters
        // still come from the document that wrote the override.
        const DataNode seen = AsSeenFrom(data, *target);
        Fields fields(seen);
        Apply(fields, *target);
    }
}

// Creates components or adds to those with the same label, but leaves their fields unread. In a
// label such as "Lamp#left" the part before "#" is the type, and the whole label tells components
// of one object apart.
void SceneBuilder::AddComponents(const DataNode& components, SceneObject& object)
{
    for (const auto& [label, data] : components.Members()) {
        const DataNode node(data.Raw(), data.Source(), std::string(label));
        const auto existing = std::ranges::find(object._components, label, &Component::Label);
        Component* component = existing != object._components.end() ? existing->get() : nullptr;

        // Null leaves a component out, or takes away the one that the template gave.
        if (node.Raw().IsNull()) {
            // The entry has to go along with the component, since _pending is keyed by its
            // address. If no component was found, the null key erases nothing and `existing`,
            // which is then the end, is not touched.
            if (_pending.erase(component) > 0)
                object._components.erase(existing);
            continue;
        }
        if (!component) {
            auto created = TypeCatalog::Current().Create(label.substr(0, label.find('#')));
            if (!dynamic_cast<Component*>(created.get())) {
                // Noted in the report instead of thrown, so that the remaining components are
                // still looked at.
                _report.Add(node.Source().Fault(label, "unknown type of component"));
                continue;
            }
            component = &object.Attach(std::unique_ptr<Component>(static_cast<Component*>(created.release())));
            component->_label = label;
        }

        const DataNode owner(node.Raw(), SiteFor(static_cast<const Site&>(node.Source()).document, &object),
                             node.Path());
        // A component that a template already gave keeps its entry. Its node moves on to the
        // newest place, and the new members are added behind the older ones, each with its own
        // source.
        PendingFields& pending = _pending.try_emplace(component, PendingFields{owner}).first->second;
        pending.node = owner;
        std::ranges::move(node.Members(), std::back_inserter(pending.members));
    }
}

void SceneBuilder::ReadComponents()
{
    for (const auto& used : _templates)
        _templatesUsed.insert(used->Key());
    for (const auto& root : _roots)
        ReadComponents(*root);
    _report.Conclude();
}

void SceneBuilder::ReadComponents(const SceneObject& object)
{
    for (const auto& component : object._components) {
        PendingFields& pending = _pending.at(component.get());
        // A check keeps them for the rules, which may complain of another component's field.
        Fields fields(pending.node, _report.TriesRules() ? pending.members : std::move(pending.members));
        // A fault in one component is noted and the walk goes on, so that Conclude can report the
        // faults together.
        try {
            component->Describe(fields.Optional("enabled", component->_enabled));
            fields.Finish();
        } catch (const DataError& error) {
            _report.Add(error.what());
        }
    }
    for (const auto& child : object._children)
        ReadComponents(*child);
}

} // namespace Engine
