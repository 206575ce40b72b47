#include "frontend/menu/scene_load_system.h"

#include "platform/scene/project.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"

namespace game {

RECORD(sceneLoadSystem::sceneInfo, FIELDS(Name, sceneDescription, (sceneNumber, "", 0), sceneImage, sceneButton,
                                          addSceneToList, (fontSize, "", 1)));
RECORD(sceneLoadSystem::sceneSlotInfo, FIELDS(sceneNameText, sceneDescriptionText, sceneImage, sceneButton));

COMPONENT(sceneLoadSystem,
          FIELDS(mainMenuContent, sceneLoadMenu, sceneSlotTemplate, sceneSlotsParent, mainScrollbar, mainScrollRect,
                 sceneInfoList, startingSceneIndex, addSceneNumberToName),
          METHODS(loadScene, setSceneNumberInOrder, findScenesInProject, updateComponent));

COMPONENT(sceneSlot, FIELDS(sceneSlotInfo));

void sceneLoadSystem::onStart() {
    for (int index = 0; index < sceneInfoList.size(); ++index)
        if (sceneInfoList[index]->addSceneToList) addSlot(index, sceneInfoList[index]);
    sceneSlotTemplate->setActive(false);
    startSequence(resetScrollAtEndOfFrame());
}

void sceneLoadSystem::addSlot(int index, Shared<sceneInfo> scene) {
    const Ref<SceneObject> slot = clone(sceneSlotTemplate, Vec3::zero, Quat::identity);
    slot->setName(fmt::format("Scene Slot {}", index + 1));
    slot->setParent(sceneSlotsParent);
    slot->setLocalScale(Vec3::one);
    const sceneSlotInfo& widgets = slot->get<sceneSlot>()->sceneSlotInfo;
    // Entries that are left out keep their number, so the numbers may have gaps. The record keeps the name as written,
    // for finding the scene; the entry shows it in the chosen language.
    const std::string name = Translation::of(scene->Name);
    widgets.sceneNameText->setText(addSceneNumberToName ? fmt::format("{} - {}", index + 1, name) : name);
    widgets.sceneDescriptionText->setText(Translation::of(scene->sceneDescription));
    widgets.sceneDescriptionText->fontSize = float(scene->fontSize);
    widgets.sceneImage->setTexture(scene->sceneImage);
    scene->sceneButton = widgets.sceneButton;
}

// The scroll view is laid out by the end of the frame; only then can its position be set. A list opens at its top,
// where its first entry is (vertical 1; 0 would show its end).
Sequence sceneLoadSystem::resetScrollAtEndOfFrame() {
    co_await endOfFrame();
    sceneLoadMenu->setActive(true);
    mainScrollRect->setPosition({0.5f, 1});
    mainScrollbar->setValue(1);
    sceneLoadMenu->setActive(false);
}

void sceneLoadSystem::loadScene(Ref<Button> buttonToCheck) {
    mainMenuContent->setActive(false);
    if (const Shared<sceneInfo> scene =
            sceneInfoList.find([&](const Shared<sceneInfo>& entry) { return entry->sceneButton == buttonToCheck; }))
        Scenes::load(scene->sceneNumber);
}

void sceneLoadSystem::setSceneNumberInOrder() {
    for (int index = 0; index < sceneInfoList.size(); ++index)
        sceneInfoList[index]->sceneNumber = index + startingSceneIndex;
}

namespace {

std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

} // namespace

void sceneLoadSystem::findScenesInProject() {
    const List<std::string>& scenes = project().scenes;
    for (Shared<sceneInfo> scene : sceneInfoList) {
        const std::string wanted = lowerCase(scene->Name);
        const int index = scenes.indexWhere([&](const std::string& name) { return name == wanted; });
        scene->addSceneToList = index >= 0;
        if (index >= 0) scene->sceneNumber = index;
    }
}

} // namespace game
