/*
 * Finds HUD objects by comparing names against the hudElements registry, from start to end on each
 * call. The lookup of a single part goes through the lookup of several.
 */
#include "hud/show_game_info_hud.h"

namespace game {

COMPONENT(showGameInfoHud, FIELDS(hudElements));
RECORD(showGameInfoHud::hudElementInfo, FIELDS(name, hudParent, rectTransformList));
RECORD(showGameInfoHud::rectTransformInfo, FIELDS(name, rectTransform, hudElementyType));
ENUM(showGameInfoHud::elementType, Text, Slider, Panel);

Ref<SceneObject> showGameInfoHud::getHudElement(const std::string& parentName, const std::string& elementName) const {
    const auto parts = getHudElements(parentName, {elementName});
    return parts.empty() ? nullptr : parts[0];
}

// The result can be shorter than the list of names, since names without a match are passed over
// silently.
List<Ref<SceneObject>> showGameInfoHud::getHudElements(const std::string& parentName,
                                                       const List<std::string>& elementNames) const {
    List<Ref<SceneObject>> parts;
    for (const hudElementInfo& element : hudElements) {
        // The search goes on after a match, so elements that share a name all contribute parts. A
        // matching part must have its widget set.
        if (element.name != parentName) continue;
        for (const rectTransformInfo& part : element.rectTransformList)
            if (elementNames.contains(part.name)) parts.add(part.rectTransform->object);
    }
    return parts;
}

Ref<SceneObject> showGameInfoHud::getHudElementParent(const std::string& parentName) const {
    return hudElements.find([&](const hudElementInfo& element) { return element.name == parentName; }).hudParent;
}

} // namespace game
