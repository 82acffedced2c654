#pragma once

#include "Engine/Host/ClassPurposes.h"

#include <string>

namespace Engine {

/// What a program's component reference tells beyond the declarations.
struct ReferenceNotes {
    ClassPurposes purposes;
    /// A Markdown link to the program's own doc on how the pieces work together; none if empty.
    std::string_view guide;
};

/// In Markdown, every type that the catalog lets data name: what it is for, the fields that its `Describe` declares
/// with their kinds, what they hold when left out and what they must refer to, and the calls that data may make.
/// `program` is the name of the program that prints it.
std::string ComponentReference(const ReferenceNotes& notes, std::string_view program);

} // namespace Engine
