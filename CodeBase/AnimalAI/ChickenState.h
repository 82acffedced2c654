#pragma once

// Names set aside for a chicken that flees. Nothing uses them: the hens that do flee have an `Ai::Brain`.
namespace CodeBase::AnimalAI {

enum class ChickenState { Default, Escape };

class DetectPlayerAction {};
class EscapeAction {};
class SetNewRandomWaypointAction {};
class SetNextEscapeWaypointAction {};

} // namespace CodeBase::AnimalAI
