/*
 * Animates a beam's line from the clock, while a short sequence nudges its scroll rate and width
 * floor by random amounts.
 */
#include "powers/lasers/laser.h"

#include "platform/render/line_renderer.h"

namespace game {

COMPONENT(laser,
          FIELDS((scrollSpeed, "1/s"), (pulseSpeed, "1/s", 0), noiseSize, (maxWidth, "m", 0), (minWidth, "", 0, 1)),
          STATE(aniDir, (laserDistance, "m", 0)), CODE_ONLY(lRenderer, mainRenderer));

void laser::onCreate() {
    lRenderer = object->get<LineRenderer>();
    mainRenderer = object->get<Renderer>();
}

void laser::animateLaser() {
    const Asset<Material> material = lRenderer->ownMaterial();
    material->offset.x += Clock::frameTime() * aniDir * scrollSpeed;
    // With `maxWidth` 0.1 and `minWidth` 0.2, a pulse of 0.05 is held at 0.02 m, and one of 0.6
    // gives 0.06 m.
    lRenderer->setWidth(std::max(minWidth, pingPong(Clock::now() * pulseSpeed, 1)) * maxWidth);
    // One texture length every 10 m, so the pattern keeps its size however long the beam.
    material->tiling.x = laserDistance * 0.1f;
}

Sequence laser::laserAnimation() {
    // At 0 the texture stands still; from there this step gives 0.05 to 0.15.
    aniDir = aniDir * 0.9f + Random().range(0.5f, 1.5f) * 0.1f;
    co_await nextFrame();
    minWidth = minWidth * 0.8f + Random().range(0.1f, 1.0f) * 0.2f;
}

} // namespace game
