/*
 * Checks a web address, records it and, if a browser may be used, hands it to an opener process.
 * Open passes every address through IsWebAddress first, so a refused one is neither recorded nor
 * launched. Launch first collects openers that have ended, then starts the next.
 */
#include "Engine/Platform/Links.h"

#include "Engine/Core/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace Engine {

void Links::Open(const std::string& url)
{
    if (!IsWebAddress(url)) {
        Log::Warning("\"{}\" is not opened: only http and https links are", url);
        return;
    }
    Log::Information("Opening {}", url);
    Links& links = Current();
    links._opened.push_back(url);
    if (links._useBrowser)
        links.Launch(url);
}

bool Links::IsWebAddress(std::string_view url)
{
    const auto hasScheme = [&](std::string_view scheme) { return url.starts_with(scheme) && url != scheme; };
    const auto isBlankOrControl = [](unsigned char letter) { return letter <= ' ' || letter == '\x7f'; };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::none_of(url, isBlankOrControl);
}

void Links::Launch(std::string url)
{
    // An opener may live as long as the browser, so it is never waited for, only collected once it has ended.
    std::erase_if(_openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });

    std::string program = "xdg-open";
    // The argument array wants writable characters, hence the url by value. It travels as one
    // argument.
    char* const arguments[] = {program.data(), url.data(), nullptr};
    pid_t opener = 0;
    if (const int error = posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ))
        Log::Warning("{} cannot be opened: {}: {}", url, program, std::strerror(error));
    else
        _openers.push_back(opener);
}

} // namespace Engine
