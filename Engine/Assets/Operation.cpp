/*
 * Yields one node per argument of a call. A call without "with" yields none, so it passes only
 * where no arguments are expected.
 */
#include "Engine/Assets/Operation.h"

#include <fmt/core.h>

namespace Engine {

std::vector<DataNode> Operation::Arguments(const DataNode& call, std::size_t count)
{
    std::vector<DataNode> arguments;
    if (const auto with = call.Find("with"))
        arguments = count > 1 ? with->Items() : std::vector{*with};
    if (arguments.size() != count)
        call.Fail(fmt::format("the call takes {} argument(s) under \"with\", found {}", count, arguments.size()));
    return arguments;
}

} // namespace Engine
