/*
 * Describes an ending's fields, three of its methods by name, and a rule that ties the ending's
 * number to the count of the registrar that lists it. The rule finds that registrar by searching
 * the scene.
 */
#include "CodeBase/Endings/Ending.h"

#include "CodeBase/Endings/EndingRegistrar.h"

#include <fmt/core.h>

#include <algorithm>

namespace CodeBase::Endings {

void Ending::Describe(Engine::Fields& fields)
{
    fields.Required("endingKey", endingKey)
        .Optional("endingSprite", endingSprite)
        .Required("endingNumber", endingNumber)
        .Rule("endingNumber", "must be from 1 to the scene's `endingsCount`",
              [this, owner = fields.Owner()](const Engine::Fields::Complain& complain) {
                  // The card shows the number out of the count, and "Ending 9/7" would make no sense to the player.
                  Engine::RefList<EndingRegistrar> registrars;
                  Engine::AllInScene(*owner, registrars);
                  for (const auto& registrar : registrars) {
                      const int count = registrar->EndingsCount();
                      // A registrar that does not list this ending has no say over its number.
                      // With a count of 7, the numbers 1 and 7 pass, while 0 and 8 are reported.
                      if (std::ranges::count(registrar->Endings(), this, &Engine::Ref<Ending>::Get) == 0 ||
                          (endingNumber >= 1 && endingNumber <= count))
                          continue;
                      complain(fmt::format("must be from 1 to {}, the `endingsCount` of the scene's EndingRegistrar, "
                                           "or the ending card reads \"Ending {}/{}\"",
                                           count, endingNumber, count));
                      // One complaint is enough, even if further registrars list the ending too.
                      return;
                  }
              })
        .Optional("unlockNight", unlockNight)
        .Callable("End", this, &Ending::End)
        .Callable("HideHud", this, &Ending::HideHud)
        .Callable("UnlockAdditional", this, &Ending::UnlockAdditional);
}

} // namespace CodeBase::Endings
