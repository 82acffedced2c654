#pragma once

#include "Engine/Core/Random.h"

#include <vector>

namespace CodeBase::Utility::ListExtension {

/// The one generator that both operations draw from.
inline Engine::RandomGenerator& rng()
{
    return Engine::Random::GameStream();
}

/// Throws for an empty list.
template <class T>
const T& RandomItem(const std::vector<T>& list)
{
    return list.at(static_cast<std::size_t>(rng().Next(static_cast<int>(list.size()))));
}

template <class T>
std::vector<T>& Shuffle(std::vector<T>& list)
{
    for (int count = static_cast<int>(list.size()); count > 1; --count)
        std::swap(list[rng().Next(count)], list[count - 1]);
    return list;
}

} // namespace CodeBase::Utility::ListExtension
