/*
 * Switches named screens on and off, and covers or clears the view around scene changes. ShowMenu
 * hides the others if asked, activates each entry with the given name, lets that entry decide
 * about the touch controls, and then starts a clearing fade. UISceneLoader uses the same fader the
 * other way round, and loads the new scene once the image covers the old one.
 */
#include "level/screens/ui_manager.h"

#include "level/input/input_manager.h"

namespace game {

COMPONENT(UIFader, FIELDS(img));
RECORD(UI_Screen, FIELDS(UI_Name, UI_Sceneobject, showTouchControls));
COMPONENT(UIManager, FIELDS(UI_fader, UIMenus), METHODS(CloseMenu, DisableAllScreens),
          OVERLOAD(ShowMenu, const std::string&));
COMPONENT(UISceneLoader, METHODS(LoadScene));

void UIFader::Fade(FADE fadeDir, float fadeDuration, float StartDelay) {
    if (img) startSequence(fade(fadeDir == FADE::FadeOut, fadeDuration, StartDelay));
}

Sequence UIFader::fade(bool covering, float length, float delay) {
    co_await seconds(delay);
    img->setEnabled(true);
    co_await easeOver(length, [&](float t) { img->setAlpha(covering ? t : 1 - t); });
    // A cleared image is switched off altogether, while a covering one stays on.
    img->setEnabled(covering);
}

void UIManager::onCreate() {
    DisableAllScreens();
    Scenes::keep(object);
}

void UIManager::DisableAllScreens() {
    for (UI_Screen screen : UIMenus)
        if (screen.UI_Sceneobject) screen.UI_Sceneobject->setActive(false);
}

void UIManager::ShowMenu(const std::string& name, bool disableAllScreens) {
    if (disableAllScreens) DisableAllScreens();
    for (UI_Screen screen : UIMenus) {
        if (screen.UI_Name != name) continue;
        if (!screen.UI_Sceneobject) {
            logInfo("no menu found with name: " + name);
            continue;
        }
        screen.UI_Sceneobject->setActive(true);
        SetTouchScreenControls(screen);
    }
    if (!UI_fader) return;
    UI_fader->object->setActive(true);
    UI_fader->Fade(UIFader::FADE::FadeIn, 0.5f, 0.3f);
}

void UIManager::CloseMenu(const std::string& name) {
    for (UI_Screen screen : UIMenus)
        if (screen.UI_Name == name) screen.UI_Sceneobject->setActive(false);
}

void UIManager::SetTouchScreenControls(const UI_Screen& UI) {
    const std::string touchControls = "TouchScreenControls";
    const auto input = findComponent<InputManager>();
    // The name check ends the recursion: showing the touch controls through ShowMenu comes back
    // here with their own entry.
    if (UI.UI_Name == touchControls || !input || input->inputType != INPUTTYPE::TOUCHSCREEN) return;
    if (UI.showTouchControls)
        ShowMenu(touchControls, false);
    else
        CloseMenu(touchControls);
}

void UISceneLoader::LoadScene(const std::string& name) {
    // While a load is under way, further requests are dropped, so the first scene asked for wins.
    if (!loading.isRunning()) restart(loading, fadeAndLoad(name));
}

// The name is a copy because the sequence goes on after LoadScene has returned.
Sequence UISceneLoader::fadeAndLoad(std::string name) {
    if (const auto fader = findComponent<UIFader>()) fader->Fade(UIFader::FADE::FadeOut, 0.4f, 0.4f);
    // The fade waits 0.4 s and takes 0.4 s, so it is done at 0.8 s, before the load.
    co_await seconds(1);
    Scenes::load(name);
}

} // namespace game
