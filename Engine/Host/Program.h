#pragma once

#include "Engine/Host/Application.h"
#include "Engine/Host/ClassPurposes.h"

namespace Engine {

/// The whole of a `main`. The exit status is 2 if the program could not be set up as asked, and 1 if it failed.
/// `purposes` are what `--components` tells of each type.
int RunProgram(int argc, char** argv, const std::string& assetFolder, RegisterGameTypes registerGameTypes,
               const ClassPurposes& purposes);

} // namespace Engine
