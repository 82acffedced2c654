#pragma once

namespace Engine {
class TypeCatalog;
}

/// Adds the components that the chess game's scenes name.
void RegisterChessTypes(Engine::TypeCatalog& catalog);
