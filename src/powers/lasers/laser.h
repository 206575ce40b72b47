#pragma once

#include "game.h"

namespace platform {
class LineRenderer;
class Renderer;
} // namespace platform

namespace game {

/// What every beam shares: its line, whose texture scrolls and whose width pulses, and a small random drift of both
/// so that no two beams look alike. A beam places its line itself and then calls `animateLaser`.
class laser : public Component {
public:
    float scrollSpeed = 0.09f;   ///< Texture lengths a second, times `aniDir`.
    float pulseSpeed = 0.28f;    ///< Pulses a second.
    float noiseSize = 0.19f;     ///< Not read.
    float maxWidth = 0.1f;       ///< Metres, at the pulse's height.
    float minWidth = 0.2f;       ///< 0..1: the pulse's floor, as a share of `maxWidth`.
    Ref<LineRenderer> lRenderer; ///< On its own object.
    float aniDir = 0;            ///< Direction and rate of the scroll.
    float laserDistance = 0;     ///< Metres: the beam's length now, which sets how often the texture repeats.
    Ref<Renderer> mainRenderer;  ///< On its own object; its material's "_TintColor" is the beam's colour.

    /// Scrolls and pulses the line once; for every frame.
    void animateLaser();
    /// Drifts the scroll and the pulse's floor once, a frame apart; started before the beam's first frame.
    Sequence laserAnimation();

    void onCreate() override;

private:
    LISTS_PRIVATE(laser);
};

} // namespace game
