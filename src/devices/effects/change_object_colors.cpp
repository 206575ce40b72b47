/*
 * Blends each material toward its recorded colour, frame by frame, once setCurrentColors has
 * handed over the lists.
 */
#include "devices/effects/change_object_colors.h"

namespace game {

COMPONENT(changeObjectColors, STATE(changeColors, materials, originalColor, (timer, "s")));

void changeObjectColors::setCurrentColors(List<Asset<Material>> materialsList, List<Color> originalColorList) {
    materials = std::move(materialsList);
    originalColor = std::move(originalColorList);
    changeColors = true;
}

void changeObjectColors::onFrame() {
    constexpr float restoreSeconds = 3;
    if (!changeColors) return;
    timer += Clock::frameTime();
    // Blends from the current colour: at 1.5 s a frame covers half the remaining difference. Needs
    // a colour for every material index.
    for (int i = 0; i < materials.size(); ++i)
        materials[i]->color = lerp(materials[i]->color, originalColor[i], timer / restoreSeconds);
}

} // namespace game
