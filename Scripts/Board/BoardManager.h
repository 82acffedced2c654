#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Rules/Position.h"

namespace Engine {
class Camera;
}

/// Runs a game: takes white's clicks, asks the computer for black's moves, and keeps the models where the pieces are.
class BoardManager : public Engine::Component {
public:
    static inline Engine::Ref<BoardManager> Instance;

    /// Moves the selected piece there if it is allowed to. Either way the selection ends.
    void MoveChessman(Square to);
    /// Names the winner in the log and sets the board up again.
    void EndGame();

    const Position& Board() const { return _position; }

    Chessman* SelectedChessman = nullptr;
    MoveGrid allowedMoves;
    bool isWhiteTurn = true;

private:
    /// A piece of the position, and the object that shows it.
    struct Model {
        const Chessman* piece;
        Engine::Ref<Engine::SceneObject> object;
    };

    void Describe(Engine::Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

    /// Whether the pause menu or the game-over screen is up. Neither side plays then.
    bool IsHeld() const;

    /// The square under the pointer.
    Square Selection() const { return {selectionX, selectionY}; }
    void UpdateSelection();
    void DrawChessBoard() const;
    void SelectChessman();
    void ClearSelection();
    void isCheckmate();

    void SpawnAllChessmans();
    void SpawnChessman(const Chessman& piece);
    void ShowMove(const State& move);
    void PlaceModel(const Chessman& piece);
    void RemoveModel(const Chessman& piece);

    /// White's in the order of `Chessman::Kind`, then black's.
    std::vector<Engine::AssetPtr<Engine::Template>> ChessmanTemplates;
    std::vector<Model> ActiveChessmans;
    Engine::Ref<Engine::Camera> cam;
    Engine::LayerMask _chessPlane;
    Position _position;
    int selectionX = NoSquare.x;
    int selectionY = NoSquare.y;
    bool _isGameOver = false;
};
