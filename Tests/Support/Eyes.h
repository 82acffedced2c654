#pragma once

#include "Engine/Rendering/Image.h"
#include "Tests/Support/Stage.h"

namespace Tests {

/// The same setup with a real window, off screen and silent.
Setup InWindow(Setup setup = {}, int width = 320, int height = 180);

/// Runs one frame and gives what it drew.
Engine::Image Glance(Stage& stage);

} // namespace Tests
