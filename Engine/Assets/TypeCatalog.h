#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Ambient.h"
#include "Engine/Core/TypeName.h"

namespace Engine {

/// The types that data may name: components, assets and typed records.
class TypeCatalog : public Ambient<TypeCatalog> {
public:
    /// Adds each type under its class name.
    template <std::derived_from<DataObject>... Types>
    void Add()
    {
        (AddAs<Types>(TypeName(typeid(Types))), ...);
    }

    /// For a class whose name another one already has.
    template <std::derived_from<DataObject> T>
    void AddAs(std::string name)
    {
        Insert(std::move(name), [] { return std::unique_ptr<DataObject>(new T()); });
    }

    /// Files with this ending, such as ".png", are assets of type T.
    template <std::derived_from<Asset> T>
    void AddFileType(std::string extension)
    {
        AddAs<T>(std::move(extension));
    }

    /// Every name that data may give, in order.
    std::vector<std::string> Names() const;
    /// Null for an unknown name.
    std::unique_ptr<DataObject> Create(std::string_view name) const;
    /// The type that `node` names under "type", or else the expected one itself.
    std::unique_ptr<DataObject> CreateFor(const DataNode& node, const ExpectedType& expected) const;

private:
    using Factory = std::unique_ptr<DataObject> (*)();

    void Insert(std::string name, Factory factory);

    std::map<std::string, Factory, std::less<>> _factories;
};

} // namespace Engine
