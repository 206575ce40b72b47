// The icon legend: a row with an on/off slider for each kind of icon.

#include "map/icons/glossary_element.h"
#include "map/map_system.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"

namespace game {

// Builds the legend's rows from mapIconTypes and turns kinds of icon on and off through sliders.
// buildLegend has to run first, as it fills glossaryList, which the slider handlers use to find
// the names of the kinds. Both handlers end in enableOrDisableMapIconTypeByName, which sets
// isActivated on the matching records; placeRecord reads that flag when it next runs.
CONCERN(mapSystem, STATE(mapIndexEnabled, glossaryList),
        METHODS(showOrHideMapIndexWindow, changeMapIndexWindowState, enableOrDisableAllMapIconType,
                enableOrDisableMapIconType));

// The map menu is shown while the rows are made, so that they are laid out, and hidden again after.
void mapSystem::buildLegend() {
    mapMenu->setActive(true);
    mapIndexWindow->setActive(true);
    // The content must hold at least one child, the row to copy.
    const Ref<SceneObject> rowTemplate = mapIndexWindowContent->children()[0];
    for (const mapIconType& kind : mapIconTypes) {
        const Ref<SceneObject> row = clone(rowTemplate, mapIndexWindowContent);
        row->setLocalScale(Vec3::one);
        row->setName(kind.typeName);
        // Unlike the search in the kind's icon below, the row's lookups do not ask for hidden
        // children, so the template stays active until the loop is done.
        const Ref<Text> name = row->getInChildren<Text>();
        name->text = Translation::of(kind.typeName);
        const Ref<RawImage> picture = row->getInChildren<RawImage>();
        const Ref<RawImage> iconPicture = kind.icon->object->getInChildren<RawImage>(Search::includeHidden);
        picture->texture = iconPicture->texture;
        picture->color = iconPicture->color;
        const Shared<glossaryElementInfo> info = row->get<glossaryElement>()->glossaryInfo;
        info->textName = name;
        info->slider = row->getInChildren<Slider>();
        // Kept untranslated, since it is the key compared with the records' typeName.
        info->typeName = kind.typeName;
        glossaryList.add(info);
    }
    rowTemplate->setActive(false);
    mapIndexWindowScroller->setValue(1); // The top.
    mapIndexWindow->setActive(false);
    mapMenu->setActive(false);
}

void mapSystem::showOrHideMapIndexWindow(bool state) {
    mapIndexWindow->setActive(state);
    mapIndexEnabled = state;
}

// Goes by the window's own flag, so a hidden parent does not change the outcome.
void mapSystem::changeMapIndexWindowState() { showOrHideMapIndexWindow(!mapIndexWindow->isActiveSelf()); }

void mapSystem::enableOrDisableAllMapIconType(Ref<Slider> slider) {
    for (const Shared<glossaryElementInfo>& row : glossaryList)
        enableOrDisableMapIconTypeByName(slider->value() != 0, row->typeName);
}

void mapSystem::enableOrDisableMapIconType(Ref<Slider> slider) {
    std::string typeName;
    for (const Shared<glossaryElementInfo>& row : glossaryList) {
        if (row->slider == slider) typeName = row->typeName;
    }
    enableOrDisableMapIconTypeByName(slider->value() != 0, typeName);
}

// Switching on leaves alone the icons whose part is not revealed yet.
void mapSystem::enableOrDisableMapIconTypeByName(bool state, const std::string& typeName) {
    for (const Shared<mapObjectInfo>& record : mapObjects) {
        if (record->typeName == typeName && (!state || record->mapPartOwnerFound)) record->isActivated = state;
    }
    // The row's slider follows, so that it agrees when the change came from the slider for all
    // kinds.
    for (const Shared<glossaryElementInfo>& row : glossaryList) {
        if (row->typeName == typeName) row->slider->setValue(state ? 1 : 0);
    }
}

} // namespace game
