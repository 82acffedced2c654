#pragma once

#include "Engine/Assets/Asset.h"

namespace Engine {

/// The asset "Project": what the engine must know of a game before its first scene.
class Project : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string title;
    /// The build list. The first scene starts the program.
    std::vector<std::string> scenes;
    std::vector<std::string> layers{"Default"};
    /// The quality level that holds until the game sets another.
    int quality = 0;
    /// Short keys by which the code asks for assets, and the keys they stand for.
    std::map<std::string, std::string, std::less<>> keys;
};

} // namespace Engine
