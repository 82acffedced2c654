#pragma once

#include "Engine/Injection/Container.h"

namespace Engine {

/// Takes a scope's registrations. Their order is the order of the scope's lists.
///
///     builder.Register<HudProxy>().AsSelf().As<IHud, ILoadUnit, IConstructed>();
class ContainerBuilder {
public:
    template <class T>
    class Registration {
    public:
        Registration(Container& container, Container::Service& service) : _container(container), _service(service) {}

        template <class... Interfaces>
        Registration& As()
        {
            (_container._roles.push_back({typeid(Interfaces*), &_service, &Cast<Interfaces>}), ...);
            return *this;
        }

        Registration& AsSelf() { return As<T>(); }

    private:
        template <class Interface>
        static void* Cast(void* instance)
        {
            Interface* role = static_cast<T*>(instance);
            return role;
        }

        Container& _container;
        Container::Service& _service;
    };

    explicit ContainerBuilder(Container& container) : _container(container) {}

    /// A service with one instance in this scope. Every parameter of its constructor is a reference to a service or
    /// to a `RefList`. If it has a `Dispose()`, that is called when the scope ends.
    template <std::derived_from<Owner> T>
    [[nodiscard]] Registration<T> Register()
    {
        Container::Service& service = _container._services.emplace_back(Container::Service{&typeid(T)});
        service.create = &Create<T>;
        service.end = &End<T>;
        return {_container, service};
    }

    /// Something that exists already, under its declared type. An `IInjected` is injected when the scope is built.
    template <class T>
    Registration<T> RegisterInstance(T& instance)
    {
        Container::Service& service = _container._services.emplace_back(Container::Service{&typeid(T), &instance});
        if constexpr (std::is_polymorphic_v<T>)
            service.injected = dynamic_cast<IInjected*>(&instance);
        return Registration<T>(_container, service).AsSelf();
    }

    /// A run-time copy, which the scope keeps.
    template <class T>
    Registration<T> RegisterCopy(const T& original)
    {
        const auto copy = std::make_shared<T>(original);
        const Registration<T> registration = RegisterInstance(*copy);
        _container._services.back().storage = copy;
        return registration;
    }

    /// Adds scene components to the scope's `RefList<T>`.
    template <class T, class Element>
    void RegisterList(const RefList<Element>& elements)
    {
        for (const Ref<Element>& element : elements)
            RegisterInstance<T>(*element);
    }

    template <class T>
    void RegisterList(const RefList<T>& elements)
    {
        RegisterList<T, T>(elements);
    }

    template <std::derived_from<IEntryPoint> T>
    void RegisterEntryPoint()
    {
        Register<T>().template As<IEntryPoint>();
    }

private:
    static constexpr std::size_t MostDependencies = 16;

    /// Turns into whichever service a constructor's parameter asks for.
    template <class Receiver>
    struct Dependency {
        Container& container;

        template <class T>
            requires(!std::is_same_v<std::remove_const_t<T>, Receiver>)
        operator T&() const
        {
            return container.Resolve<std::remove_const_t<T>>();
        }
    };

    /// Tries no dependency, then one, then two, until the constructor takes that many.
    template <class T, class... Dependencies>
    static std::shared_ptr<void> Create(Container& container)
    {
        static_assert(sizeof...(Dependencies) <= MostDependencies,
                      "a service must not be abstract, and needs a public constructor that takes only references");
        if constexpr (std::is_constructible_v<T, Dependencies...>)
            return std::shared_ptr<T>(new T(Dependencies{container}...));
        else if constexpr (sizeof...(Dependencies) <= MostDependencies)
            return Create<T, Dependencies..., Dependency<T>>(container);
    }

    template <class T>
    static void End(void* instance)
    {
        T& service = *static_cast<T*>(instance);
        service.EndLife();
        if constexpr (requires { service.Dispose(); })
            service.Dispose();
    }

    Container& _container;
};

} // namespace Engine
