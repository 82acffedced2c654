#pragma once

#include "Engine/Host/Application.h"
#include "Engine/Host/ComponentReference.h"

namespace Engine {

/// The whole of a `main`. The exit status is 2 if the program could not be set up as asked, and 1 if it failed.
/// `notes` are what `--components` tells beyond the declarations.
int RunProgram(int argc, char** argv, const std::string& assetFolder, RegisterGameTypes registerGameTypes,
               const ReferenceNotes& notes);

} // namespace Engine
