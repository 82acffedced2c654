/*
 * Checks which addresses are opened and how they reach the system's opener. One test reads back
 * the list of opened addresses, the other puts a script named xdg-open on the search path and
 * reads the arguments it received.
 */
#include "Engine/Platform/Links.h"
#include "Tests/Support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

namespace Engine {
namespace {

TEST(Links, OnlyWebAddressesAreOpened)
{
    const Links links(false);
    for (const char* url : {"https://example.org/a?b=c", "file:///etc/passwd", "javascript:alert(1)", "--help", "",
                            "https://", "https://example.org/\nls", " http://example.org", "http://example.org"})
        Links::Open(url);
    EXPECT_EQ(links.Opened(), (std::vector<std::string>{"https://example.org/a?b=c", "http://example.org"}));
}

TEST(Links, OpenerGetsTheAddressUntouchedByAShell)
{
    const Tests::TemporaryFolder folder;
    const auto opener = folder.Path() + "/xdg-open";
    // Each argument is followed by a bar, so an address that was split would show more than one.
    folder.Write("xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.arguments\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

    const std::string url = "https://example.org/$(id);a&b'c";
    // Copied into a string, because setenv may invalidate what getenv returned.
    const std::string searchPath = std::getenv("PATH");
    setenv("PATH", folder.Path().c_str(), true);
    const Links links(true);
    Links::Open(url);
    setenv("PATH", searchPath.c_str(), true);

    // The opener is a child process, and its output is complete only once it has ended.
    wait(nullptr);
    EXPECT_EQ(folder.Read("xdg-open.arguments"), url + "|");
}

} // namespace
} // namespace Engine
