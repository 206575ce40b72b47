/*
 * Each press with a picture puts an icon at the front of the strip, and the oldest drops off at
 * the end.
 */
#include "level/input/ui_input_list.h"

#include "level/screens/ui_sprite_fade.h"
#include "platform/ui/image.h"

namespace game {

COMPONENT(UIInputList, FIELDS(maxIconCount));

void UIInputList::OnInputEvent(const std::string& action, BUTTONSTATE state) {
    if (state != BUTTONSTATE::PRESS) return;
    const std::string picture = "Icons/Icon" + action;
    if (Texture::fileOf(picture)) addIcon(action, Asset<Texture>::load(picture));
    // With a limit of 20, the 21st icon sits at index 20 and goes. One removal is enough, as a
    // press adds one icon at most.
    if (object->children().size() > maxIconCount) destroy(object->children()[maxIconCount]);
}

void UIInputList::addIcon(const std::string& action, Asset<Texture> picture) {
    const Ref<SceneObject> icon = createObject(action, object);
    icon->setSiblingIndex(0);
    icon->add<Image>()->picture = picture;
    icon->add<UISpriteFade>();
}

} // namespace game
