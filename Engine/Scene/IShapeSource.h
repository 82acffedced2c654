#pragma once

#include <cstddef>

namespace Engine {

struct ShapePart;

/// A component made of shapes, so that a collider beside it can take its form.
class IShapeSource {
public:
    virtual std::size_t PartCount() const = 0;
    virtual const ShapePart& Part(std::size_t index) const = 0;

protected:
    ~IShapeSource() = default;
};

} // namespace Engine
