#pragma once

#include "Engine/Host/ClassPurposes.h"

#include <string>

namespace Engine {

/// In Markdown, every type that the catalog lets data name: what it is for, the fields that its `Describe` declares
/// with their kinds, what they hold when left out and what they must refer to, and the calls that data may make.
std::string ComponentReference(const ClassPurposes& purposes);

} // namespace Engine
