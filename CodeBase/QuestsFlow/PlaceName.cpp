/*
 * Reads the place's localized words, which the data must supply.
 */
#include "CodeBase/QuestsFlow/PlaceName.h"

namespace CodeBase::QuestsFlow {

void PlaceName::Describe(Engine::Fields& fields)
{
    fields.Required("words", words);
}

} // namespace CodeBase::QuestsFlow
