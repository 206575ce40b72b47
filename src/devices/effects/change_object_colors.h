#pragma once

#include "game.h"
#include "platform/render/material.h"

namespace game {

/// Brings materials back to their own colours within three seconds.
class changeObjectColors : public Component {
public:
    bool changeColors = false;
    List<Asset<Material>> materials;
    List<Color> originalColor; ///< One for each material.
    float timer = 0;

    void setCurrentColors(List<Asset<Material>> materialsList, List<Color> originalColorList);

    void onFrame() override;
};

} // namespace game
