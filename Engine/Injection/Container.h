#pragma once

#include "Engine/Core/Ref.h"

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace Engine {

class Container;

/// A constructor parameter `const RefList<T>&` receives every registration of T: the scope's own in their order,
/// then the parent's.
template <class T>
using RefList = std::vector<Ref<T>>;

/// The flow of a scope.
class IEntryPoint {
public:
    virtual ~IEntryPoint() = default;
    /// Once, in the frame after the scope was built.
    virtual void Start() = 0;
    /// Every frame from then on, after the components' per-frame callbacks.
    virtual void Tick() {}
};

/// A scene component that needs services. It answers with `container.Call(this, &Type::Construct)`.
class IInjected {
public:
    virtual ~IInjected() = default;
    virtual void Inject(Container& container) = 0;
};

/// The services of one scope. It creates them in dependency order and ends them in the reverse of it.
class Container {
public:
    explicit Container(Container* parent) : _parent(parent) {}
    Container(const Container&) = delete;
    ~Container();

    /// The latest registration of T here or in the parent. Throws if there is none.
    template <class T>
    T& Resolve()
    {
        if constexpr (IsList<T>) {
            std::any& list = _lists[typeid(T*)];
            if (!list.has_value())
                list = Collect(static_cast<T*>(nullptr));
            return std::any_cast<T&>(list);
        } else {
            return *static_cast<T*>(ResolveOne(typeid(T*)));
        }
    }

    /// Calls a method whose parameters are all references to services.
    template <class T, class... Services>
    void Call(T* object, void (T::*method)(Services&...))
    {
        (object->*method)(Resolve<std::remove_const_t<Services>>()...);
    }

    /// Creates every registered service and injects the registered components.
    void Build();
    /// Disposes of the services and ends their tasks and subscriptions. They are freed with the container.
    void End();
    IEntryPoint* EntryPoint() const { return _entryPoint; }

private:
    friend class ContainerBuilder;

    template <class T>
    static constexpr bool IsList = false;
    template <class T>
    static constexpr bool IsList<RefList<T>> = true;

    struct Service {
        const std::type_info* type = nullptr;
        void* instance = nullptr;
        std::shared_ptr<void> storage;
        std::shared_ptr<void> (*create)(Container&) = nullptr;
        void (*end)(void* instance) = nullptr;
        IInjected* injected = nullptr;
        bool creating = false;
    };

    /// One type under which a service is known.
    struct Role {
        std::type_index type;
        Service* service;
        void* (*cast)(void* instance);
    };

    template <class T>
    RefList<T> Collect(RefList<T>*)
    {
        RefList<T> list;
        for (void* instance : ResolveAll(typeid(T*)))
            list.emplace_back(static_cast<T*>(instance));
        return list;
    }

    void* ResolveOne(const std::type_info& type);
    std::vector<void*> ResolveAll(const std::type_info& type);
    void* InstanceOf(Service& service);

    Container* _parent;
    std::deque<Service> _services;
    std::vector<Role> _roles;
    std::vector<Service*> _created;
    std::map<std::type_index, std::any> _lists;
    IEntryPoint* _entryPoint = nullptr;
};

} // namespace Engine
