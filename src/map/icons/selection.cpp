// Name labels in the chosen language, and what a press on an icon selects: the info panel with its two buttons and the
// pressed-icon marker.

#include "map/map_object_information.h"
#include "map/map_system.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"

namespace game {

// Labels, the info panel, the cursor and the pressed-icon marker.
CONCERN(mapSystem,
        FIELDS(useTextInIcons, mapObjectTextIcon, mapObjectTextIconColor, (mapObjectTextSize, "", 1), textIconsOffset,
               disabledRemoveMarkColor, disabledQuickTravelColor, useMapCursor, mapCursor, showInfoIconInsideCursor,
               (maxDistanceToMapIcon, "", 0), mapCursorRectTransform, useCurrentMapIconPressed, currenMapIconPressed),
        STATE(originalRemoveMarkColor, originalQuickTravelColor, currentIconOnMapCursor, previousIconOnMapCursor,
              currentMapObjectIndexOnMapCursor, currentDistanceToMapCursor, currentQuickTravelStation),
        METHODS(getMapObjectInfo, removeMapObjectInfo, checkCurrentMapIconPressedParent, disableButtons,
                enableOrDisableTextInIcons));

// Made hidden at registration; turning labels on later makes none for objects already registered.
Ref<SceneObject> mapSystem::addMapTextIcon(Shared<mapObjectInfo> record) {
    const Ref<SceneObject> icon = record->mapIcon->object;
    const Ref<SceneObject> label = clone(mapObjectTextIcon, icon->position(), Quat::identity, icon);
    label->setLocalScale(Vec3::one);
    label->setActive(false);
    const Ref<Text> text = label->getInChildren<Text>(Search::includeHidden);
    text->text = Translation::of(record->name);
    std::replace(text->text.begin(), text->text.end(), ' ', '\n');
    text->takesHits = false;
    text->color = mapObjectTextIconColor;
    text->fontSize = static_cast<float>(mapObjectTextSize);
    record->textName = label->get<Widget>();
    return label;
}

void mapSystem::enableOrDisableTextInIcons(Ref<Slider> slider) { useTextInIcons = slider->value() != 0; }

void mapSystem::getMapObjectInfo(int index) {
    const Shared<mapObjectInfo> record = mapObjects[index];
    const Ref<mapObjectInformation> information =
        record->mapObject ? record->mapObject->get<mapObjectInformation>() : nullptr;
    if (!information) {
        removeMapObjectInfo();
        return;
    }
    mapObjectNameField->text = Translation::of(information->name);
    mapObjectInfoField->text = Translation::of(information->description);
    // The station stays remembered when something else is selected, and the button still travels there.
    if (information->typeName == "Beacon") {
        quickTravelButtonImage->color = originalQuickTravelColor;
        currentQuickTravelStation = record->mapObject;
    } else {
        quickTravelButtonImage->color = disabledQuickTravelColor;
    }
    if (record->typeName == "Mark") {
        currentMark = record;
        removeMarkButtonImage->color = originalRemoveMarkColor;
    }
}

void mapSystem::removeMapObjectInfo() {
    mapObjectNameField->text.clear();
    mapObjectInfoField->text.clear();
}

void mapSystem::disableButtons() {
    removeMarkButtonImage->color = disabledRemoveMarkColor;
    quickTravelButtonImage->color = disabledQuickTravelColor;
}

void mapSystem::checkCurrentIconPressed(bool state, Ref<Transform> iconTransform) {
    if (!useCurrentMapIconPressed) return;
    if (state) {
        currenMapIconPressed->object->setParent(iconTransform);
        currenMapIconPressed->setOffset(Vec2::zero);
        currenMapIconPressed->object->setLocalRotation(Quat::identity);
    }
    currenMapIconPressed->object->setActive(state);
}

// Before an icon is destroyed, so that the marker is not destroyed with it.
void mapSystem::checkCurrentMapIconPressedParent() {
    if (!useCurrentMapIconPressed || !currenMapIconPressed) return;
    currenMapIconPressed->object->setParent(mapWindow->object);
    currenMapIconPressed->object->setActive(false);
}

} // namespace game
