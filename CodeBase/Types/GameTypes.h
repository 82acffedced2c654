#pragma once

namespace Engine {
class TypeCatalog;
}

namespace CodeBase {

/// Every component and asset type of the game that data may name.
void RegisterGameTypes(Engine::TypeCatalog& catalog);

void RegisterApplicationTypes(Engine::TypeCatalog& catalog);
void RegisterMenuTypes(Engine::TypeCatalog& catalog);
void RegisterPlayerTypes(Engine::TypeCatalog& catalog);
void RegisterNpcTypes(Engine::TypeCatalog& catalog);
void RegisterChoreTypes(Engine::TypeCatalog& catalog);
void RegisterItemTypes(Engine::TypeCatalog& catalog);
void RegisterPuzzleTypes(Engine::TypeCatalog& catalog);
void RegisterQuestTypes(Engine::TypeCatalog& catalog);
void RegisterCutsceneTypes(Engine::TypeCatalog& catalog);

} // namespace CodeBase
