#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

#include <deque>
#include <set>

namespace Engine {

/// Turns a scene or a template into objects that are not yet in the world. It first builds the whole tree and then
/// reads the components' fields, so a field may point anywhere. Throws one `DataError` with every fault.
class SceneBuilder {
public:
    struct Site;

    /// One use of one file.
    struct Document {
        const ObjectData& asset;
        /// What "~" means in it; null in a scene.
        SceneObject* root = nullptr;
        std::vector<std::pair<std::string_view, DataSource::Argument>> parameters;
    };

    /// An object as one document speaks of it.
    struct Site : DataSource {
        Site(SceneBuilder& builder, const Document& document, SceneObject* object);

        SceneObject& Resolve(const DataNode& node, std::string_view path) const;
        std::optional<Argument> FindArgument(const std::string& text) const override;
        std::optional<Place> PlaceOf(const DataObject& component, std::string_view field) const override;
        std::string ObjectPath() const override { return object ? object->Path() : std::string(); }

        SceneBuilder& builder;
        const Document& document;
        SceneObject* object;
    };

    SceneBuilder();

    SceneObject::List Build(const Scene& scene);
    /// Paths that begin with "/" lead to `surroundings`.
    std::unique_ptr<SceneObject> Build(const Template& objectTemplate, const SceneObject::List& surroundings);

    const SceneObject::List& Roots() const { return _surroundings ? *_surroundings : _roots; }
    /// The keys of the templates that the tree was built from, once it stands.
    const std::set<std::string>& TemplatesUsed() const { return _templatesUsed; }

private:
    /// A component's fields from the template up to the last override.
    struct PendingFields {
        DataNode node;
        std::vector<DataMember> members;
    };

    const Site& SiteFor(const Document& document, SceneObject* object);
    void AddObjects(const DataNode& list, SceneObject* parent);
    SceneObject& AddObject(const DataNode& data, SceneObject* parent);
    void ApplyTemplate(const Template& objectTemplate, const DataNode* arguments, SceneObject& object);
    void Apply(Fields& fields, SceneObject& object);
    void ApplyOverrides(const DataNode& overrides, SceneObject& object);
    void AddComponents(const DataNode& components, SceneObject& object);
    DataNode AsSeenFrom(const DataNode& data, SceneObject& object);
    void ReadComponents();
    void ReadComponents(const SceneObject& object);

    DataReport _report;
    SceneObject::List _roots;
    const SceneObject::List* _surroundings = nullptr;
    std::deque<Document> _documents;
    std::deque<Site> _sites;
    std::map<const Component*, PendingFields> _pending;
    std::vector<const Template*> _openTemplates;
    std::vector<AssetPtr<Template>> _templates;
    std::set<std::string> _templatesUsed;
    int _depth = 0;
};

} // namespace Engine
