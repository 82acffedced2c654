#pragma once

#include <stdexcept>

namespace Engine {

/// Base of an engine system. The application owns the system; while it lives, `T::Current()` reaches it, so that
/// asking for the time or casting a ray needs no parameter. Nothing is left behind when the application ends.
template <class T>
class Ambient {
public:
    Ambient(const Ambient&) = delete;
    Ambient& operator=(const Ambient&) = delete;

    static bool Exists() { return s_current != nullptr; }

    static T& Current()
    {
        if (!s_current)
            throw std::logic_error("an engine system was used while no application is running");
        return static_cast<T&>(*s_current);
    }

protected:
    Ambient()
    {
        if (s_current)
            throw std::logic_error("only one application can run at a time");
        s_current = this;
    }

    ~Ambient() { s_current = nullptr; }

private:
    static inline Ambient* s_current = nullptr;
};

} // namespace Engine
