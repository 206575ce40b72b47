/*
 * Menu buttons pass the selection among themselves by listening to the fight's actions while they
 * are enabled. Each listening button gets the event, but only the selected one acts: it looks up
 * its neighbour in that direction and selects it a frame later.
 */
#include "level/input/ui_button_events.h"

#include "common/references.h"
#include "level/audio/global_audio_player.h"
#include "platform/ui/selectable.h"

namespace game {

COMPONENT(UIButtonEvents, BASE(UISceneLoader), FIELDS(selectOnStart, SFXOnButtonPress, SFXOnButtonSelect, inputManager),
          STATE((menuOpenTime, "s")));

namespace {

/// The selection that a menu opens with makes no sound.
constexpr float quietSeconds = 0.1f;

constexpr std::pair<std::string_view, Vec2> arrows[] = {
    {"Up", Vec2::up}, {"Down", Vec2::down}, {"Left", Vec2::left}, {"Right", Vec2::right}};

} // namespace

void UIButtonEvents::onEnable() {
    // Set before the selection below, because onSelect measures its quiet time from here.
    menuOpenTime = Clock::now();
    InputManager::onInputEvent().subscribe(this, &UIButtonEvents::OnInputEvent);
    fillFromScene(inputManager);
    if (selectOnStart) Selection::set(object);
}

void UIButtonEvents::onFrame() {
    fillFromScene(inputManager);
    const bool usesKeys = inputManager && inputManager->inputType != INPUTTYPE::TOUCHSCREEN;
    // With keys or pad, a lost selection would leave no button to answer the arrows, so the start
    // button takes it back.
    if (usesKeys && selectOnStart && !Selection::current()) Selection::set(object);
}

void UIButtonEvents::OnInputEvent(const std::string& action, BUTTONSTATE state) {
    // An arrow key walks the widgets by itself; the press that brought the selection here must not move it again.
    if (state != BUTTONSTATE::PRESS || Selection::current() != object || selectedInFrame == Clock::frame()) return;
    for (const auto& [name, direction] : arrows) {
        // An action that is no direction, or a side without a neighbour, leaves the selection
        // where it is.
        const Ref<Selectable> next = action == name ? object->get<Selectable>()->neighbour(direction) : nullptr;
        if (next) startSequence(selectNextFrame(next->object));
    }
}

Sequence UIButtonEvents::selectNextFrame(Ref<SceneObject> button) {
    // The wait lets the other buttons handle this press before the selection changes.
    co_await nextFrame();
    Selection::set(button);
}

void UIButtonEvents::onSelect() {
    selectedInFrame = Clock::frame();
    // In a menu opened at 5.0 s, a selection at 5.05 s is silent and one at 5.2 s is heard.
    if (Clock::now() - menuOpenTime > quietSeconds) GlobalAudioPlayer::PlaySFX(SFXOnButtonSelect);
}

void UIButtonEvents::onSubmit() { GlobalAudioPlayer::PlaySFX(SFXOnButtonPress); }

} // namespace game
