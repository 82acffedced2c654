#pragma once

#include <string>

namespace Engine {

class Fields;

/// A language that the game can be played in.
struct Locale {
    /// What the tables file its texts under: "en".
    std::string code;
    /// What settings store it under: "English".
    std::string name;

    void Describe(Fields& fields);
    bool operator==(const Locale&) const = default;
};

} // namespace Engine
