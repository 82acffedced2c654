#pragma once

#include "Engine/Timeline/Track.h"

namespace Engine {

/// Tracks of clips that say what happens when. A `Director` says to whom.
class Timeline : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    const std::vector<std::unique_ptr<Track>>& Tracks() const { return tracks; }
    float Length() const { return length; }
    /// Whether the clips that reach the end stay in effect after it.
    bool Holds() const { return hold; }

private:
    std::vector<std::unique_ptr<Track>> tracks;
    float length = 0;
    bool hold = false;
};

} // namespace Engine
