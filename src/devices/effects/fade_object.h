#pragma once

#include "game.h"
#include "platform/render/renderer.h"

namespace game {

/// Fades its object out and then destroys it.
class fadeObject : public Component {
public:
    bool vanish = false;
    float vanishSpeed = 0; ///< Alpha a second.

    void activeVanish(float speed);

    void onStart() override { meshRenderer = object->getInChildren<Renderer>(); }
    void onFrame() override;

private:
    Ref<Renderer> meshRenderer;
};

} // namespace game
