#pragma once

#include "Engine/Assets/ReadField.h"

#include <any>
#include <tuple>

namespace Engine {

/// A method that data may call by name.
class Operation {
public:
    Operation() = default;

    template <class... Args>
    explicit Operation(std::function<void(Args...)> function)
        : _function(std::move(function)), _bind(&BindTyped<Args...>)
    {
    }

    explicit operator bool() const { return _function.has_value(); }

    /// The method as a function, or an empty one unless it takes exactly these types (by value or by reference).
    template <class... Args>
    std::function<void(Args...)> As() const
    {
        const auto* function = std::any_cast<std::function<void(Args...)>>(&_function);
        return function ? *function : nullptr;
    }

    /// The method with the arguments that `call` gives under "with": one value, or a list for several.
    std::function<void()> Bind(const DataNode& call) const { return _bind(*this, call); }

private:
    static std::vector<DataNode> Arguments(const DataNode& call, std::size_t count);

    template <class... Args>
    static std::function<void()> BindTyped(const Operation& operation, const DataNode& call)
    {
        if constexpr ((requires(Args argument) { ReadField(call, argument); } && ...)) {
            const std::vector<DataNode> nodes = Arguments(call, sizeof...(Args));
            std::tuple<Args...> arguments;
            std::apply(
                [next = nodes.begin()](Args&... argument) mutable {
                    static_cast<void>(next);
                    (ReadField(*next++, argument), ...);
                },
                arguments);
            return [function = operation.As<Args...>(), arguments] { std::apply(function, arguments); };
        } else {
            call.Fail("this call takes an argument that data cannot give");
        }
    }

    std::any _function;
    std::function<void()> (*_bind)(const Operation&, const DataNode&) = nullptr;
};

} // namespace Engine
