#pragma once

#include "Engine/Core/Ambient.h"

#include <string>
#include <vector>

namespace Engine {

/// Opens web addresses in the player's browser.
class Links : public Ambient<Links> {
public:
    /// Without a browser, links are only recorded.
    explicit Links(bool useBrowser) : _useBrowser(useBrowser) {}

    /// Anything but an http or https address is refused with a warning.
    static void Open(const std::string& url);
    static bool IsWebAddress(std::string_view url);

    const std::vector<std::string>& Opened() const { return _opened; }

private:
    void Launch(std::string url);

    bool _useBrowser;
    std::vector<std::string> _opened;
    std::vector<int> _openers;
};

} // namespace Engine
