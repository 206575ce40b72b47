#pragma once

#include "game.h"
#include "platform/ui/image.h"

namespace game {

/// Fades a full-screen image.
class UIFader : public Component {
public:
    /// As the scene sees it: fading in clears the image.
    enum class FADE { FadeIn, FadeOut };

    Ref<Image> img;

    void Fade(FADE fadeDir, float fadeDuration, float StartDelay);

private:
    Sequence fade(bool covering, float length, float delay);
};

struct UI_Screen {
    std::string UI_Name;
    Ref<SceneObject> UI_Sceneobject;
    bool showTouchControls = false;
};

/// Shows the fight's own screens by name, in scenes outside the level flow. It outlives its scene.
class UIManager : public Component {
public:
    Ref<UIFader> UI_fader;
    List<UI_Screen> UIMenus;

    void ShowMenu(const std::string& name) { ShowMenu(name, true); }
    void ShowMenu(const std::string& name, bool disableAllScreens);
    void CloseMenu(const std::string& name);
    void DisableAllScreens();
    void SetTouchScreenControls(const UI_Screen& UI);

    void onCreate() override;
};

/// The base of the screens that leave for another scene behind a fade.
class UISceneLoader : public Component {
public:
    void LoadScene(const std::string& name);

private:
    Sequence fadeAndLoad(std::string name);

    SequenceHandle loading;
};

} // namespace game
