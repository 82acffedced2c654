#pragma once

#include "Engine/Core/TaskState.h"

#include <concepts>
#include <optional>
#include <type_traits>
#include <vector>

namespace Engine {

template <class T = void>
class Task;

namespace Detail {

template <class T>
struct ResultState : TaskState {
    std::optional<T> value;
};

template <>
struct ResultState<void> : TaskState {};

template <class T>
struct PromiseBase {
    std::shared_ptr<ResultState<T>> state = std::make_shared<ResultState<T>>();

    struct Ending {
        bool await_ready() const noexcept { return false; }
        void await_resume() const noexcept {}

        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> frame) const noexcept
        {
            const auto finished = std::move(frame.promise().state);
            finished->Finish();
        }
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    Ending final_suspend() const noexcept { return {}; }
    void unhandled_exception() { state->Fail(std::current_exception()); }
};

template <class T>
struct Returning : PromiseBase<T> {
    void return_value(T value) { this->state->value.emplace(std::move(value)); }
};

template <>
struct Returning<void> : PromiseBase<void> {
    void return_void() const {}
};

} // namespace Detail

/// A coroutine that starts at once and runs to its first wait. Await it or simply drop it.
///
/// It belongs to the `Owner` whose method it is, and is never resumed after that has ended. A free function belongs
/// to its first parameter if that is an `Owner&`, and else to whoever awaits it. A failure that nobody awaits is
/// logged. Take parameters by value, and never make a lambda with captures a coroutine.
template <class T>
class Task {
public:
    struct promise_type : Detail::Returning<T> {
        promise_type() = default;

        template <std::derived_from<Owner> Self, class... Args>
        explicit promise_type(Self& self, Args&...)
        {
            this->state->BelongTo(self.Life());
        }

        Task get_return_object()
        {
            this->state->Begin(std::coroutine_handle<promise_type>::from_promise(*this));
            return Task(this->state);
        }
    };

    bool IsDone() const { return _state->IsDone(); }
    TaskState& State() const { return *_state; }

    bool await_ready() const { return IsDone(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const
    {
        const std::shared_ptr<TaskState> awaiter = frame.promise().state;
        if (_state->IsAbandoned())
            awaiter->Abandon();
        else
            _state->SetAwaiter(awaiter);
    }

    T await_resume() const
    {
        _state->RethrowFailure();
        if constexpr (!std::is_void_v<T>)
            return std::move(*_state->value);
    }

protected:
    explicit Task(std::shared_ptr<Detail::ResultState<T>> state) : _state(std::move(state)) {}

private:
    std::shared_ptr<Detail::ResultState<T>> _state;
};

/// Ends when every task has ended, or fails as soon as one has failed.
Task<> WhenAll(std::vector<Task<>> tasks);

} // namespace Engine

// Whoever writes a task also waits.
#include "Engine/Core/Wait.h"
