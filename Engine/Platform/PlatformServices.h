/*
 * Bundles the platform systems into one object, built from one set of settings.
 */
#pragma once

#include "Engine/Platform/AdManager.h"
#include "Engine/Platform/Cursor.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Links.h"
#include "Engine/Platform/Notifications.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Platform/Screen.h"

namespace Engine {

/// Every system of this module, for the application to own.
struct PlatformServices {
    struct Settings {
        RuntimePlatform platform = RuntimePlatform::Desktop;
        int width = 1280;
        int height = 720;
        std::filesystem::path profileFolder;
        bool useBrowser = false;
    };

    explicit PlatformServices(const Settings& settings)
        : device(settings.platform),
          screen(settings.width, settings.height),
          preferences(settings.profileFolder),
          links(settings.useBrowser)
    {
    }

    // Members are built in this order and destroyed in reverse. The last write of the preferences
    // therefore happens after ads, notifications and links are gone, while the cursor, screen and
    // device still exist.
    Device device;
    Screen screen;
    Cursor cursor;
    Preferences preferences;
    Links links;
    Notifications notifications;
    AdManager ads;
};

} // namespace Engine
