/*
 * Prepares setups that really draw, and reads the screen back after a frame.
 */
#include "Tests/Support/Eyes.h"

#include "Engine/Rendering/RenderSystem.h"

#include <cstdlib>

namespace Tests {

Setup InWindow(Setup setup, int width, int height)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Keeps a copy of the caller's `adjust` and runs it last, so that it can override these
    // options.
    setup.adjust = [=, adjust = setup.adjust](Engine::Options& options) {
        options.headless = false;
        options.silent = true;
        options.width = width;
        options.height = height;
        if (adjust)
            adjust(options);
    };
    return setup;
}

Engine::Image Glance(Stage& stage)
{
    stage.Step();
    return Engine::RenderSystem::Current().ReadScreen();
}

} // namespace Tests
