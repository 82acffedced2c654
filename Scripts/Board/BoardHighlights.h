#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Rules/MoveGrid.h"

#include <array>

class Chessman;

/// The coloured tiles on the squares. All of them are made once, and only switched on and off afterwards.
class BoardHighlights : public Engine::Component {
public:
    static inline Engine::Ref<BoardHighlights> Instance;

    void DisableAllHighlights();
    void SetTileBlue(Square square) { Light(BlueTiles, square); }
    void SetTileYellow(Square square) { Light(YellowTiles, square); }
    void SetTileRed(Square square) { Light(RedTiles, square); }
    void SetTilePurple(Square square) { Light(PurpleTiles, square); }
    void SetTileCheck(Square square) { Light(CheckTiles, square); }

    /// The selected piece's targets: captures red, en passant and castling purple, all others blue.
    void HighlightPossibleMoves(const MoveGrid& allowedMoves, bool isWhiteTurn);
    /// Lights the pieces that hem in the king of the side to move.
    void HighlightCheckmate(bool isWhiteTurn);

private:
    /// By `Square::Index`.
    using Tiles = std::array<Engine::Ref<Engine::SceneObject>, BoardSize * BoardSize>;

    void Describe(Engine::Fields& fields) override;
    void OnStart() override;

    void PlaceAllTiles();
    void PlaceTile(const Engine::Template& tileTemplate, Tiles& tiles, Square square);
    void HighlightCheckers(Square square, const Chessman& king);
    static void Light(const Tiles& tiles, Square square) { tiles[square.Index()]->SetActive(true); }

    Engine::AssetPtr<Engine::Template> BlueHighlightTemplate;
    Engine::AssetPtr<Engine::Template> YellowHighlightTemplate;
    Engine::AssetPtr<Engine::Template> RedHighlightTemplate;
    Engine::AssetPtr<Engine::Template> PurpleHighlightTemplate;
    Engine::AssetPtr<Engine::Template> CheckHighlightTemplate;
    Tiles BlueTiles;
    Tiles YellowTiles;
    Tiles RedTiles;
    Tiles PurpleTiles;
    Tiles CheckTiles;
};
