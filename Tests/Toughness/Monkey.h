#pragma once

#include "Engine/Core/Random.h"
#include "Engine/Input/Control.h"

#include <deque>
#include <string>

namespace Tests {

class WholeGame;

/// Plays without sense. It holds keys and fingers across other gestures, and often does several things in one frame.
class Monkey {
public:
    Monkey(WholeGame& game, std::uint64_t seed) : _game(game), _random(seed) {}

    void Act();
    /// The last gestures, for the report of a failure.
    std::string Diary() const;

private:
    void PressButton();
    void HoldOrRelease();
    void Walk();
    void Turn();
    void ClickAnywhere();
    void ClickWidget();
    void Drag();
    void Touch();
    void TiltOrScroll();
    void Resize();
    void Minimise();
    void Stutter();
    void Wait();
    void LoseOrFindAds();
    /// Appears beside something usable and uses it; walking at random would hardly ever find one.
    void Visit();

    void Note(std::string text);
    Engine::Control AnyButton();
    Engine::Vec2 AnyPixel();
    Engine::Vec2 AnyOffset(float most);
    bool OneIn(int count) { return _random.Next(count) == 0; }

    const auto& AnyOf(const auto& choices) { return choices[_random.Next(static_cast<int>(std::size(choices)))]; }

    WholeGame& _game;
    Engine::RandomGenerator _random;
    std::deque<std::string> _diary;
    bool _adsAreLost = false;
};

} // namespace Tests
