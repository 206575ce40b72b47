#include "level/input/ui_button_events.h"

#include "level/audio/global_audio_player.h"
#include "level/screens/button_flicker.h"
#include "level/screens/game_settings.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"

namespace game {

// The fight's own screens, for scenes outside the level flow.

/// One entry of the level list.
class UILevelItem : public UIButtonEvents {
public:
    LevelData levelData;

    void onSubmit() override {
        UIButtonEvents::onSubmit();
        appWide<GlobalGameSettings>().currentLevelId = levelData.levelId;
        LoadScene(levelData.sceneToLoad);
    }
};
COMPONENT(UILevelItem, BASE(UIButtonEvents), FIELDS(levelData));

/// Fills a grid with an item for each level.
class UILevelSelection : public Component {
public:
    List<LevelData> levelData;
    Ref<SceneObject> LevelItemTemplate;
    Ref<SceneObject> UIGrid;

    void onStart() override {
        for (const LevelData& level : levelData) {
            appWide<GlobalGameSettings>().LevelData.add(level);
            const Ref<SceneObject> item = clone(LevelItemTemplate, UIGrid);
            const auto entry = item->getOrAdd<UILevelItem>();
            entry->levelData = level;
            entry->selectOnStart = &level == &levelData[0];
            if (entry->selectOnStart) Selection::set(item);
            item->getInChildren<Text>()->text = level.levelTitle;
            const auto image = item->getAllInChildren<Image>().last();
            image->picture = level.levelSprite;
            image->setEnabled(bool(level.levelSprite));
        }
    }
};
COMPONENT(UILevelSelection, FIELDS(levelData, LevelItemTemplate, UIGrid));

class UICharSelectionPortrait : public Component, public PointerHandler {
public:
    bool Selected = false;
    Ref<SceneObject> PlayerTemplate;
    Asset<Texture> HUDPortrait;
    Ref<SceneObject> mark; ///< Shown while it is the selected one.

    void onPointerClick(const Pointer&) override;
    void onFrame() override { mark->setActive(Selected); }
};
COMPONENT(UICharSelectionPortrait, FIELDS(Selected, PlayerTemplate, HUDPortrait, mark));

/// Chooses among the portraits below it, by the actions "Left" and "Right" or by clicks.
class UICharSelection : public UISceneLoader {
public:
    void SelectPlayer(Ref<UICharSelectionPortrait> chosen) {
        for (auto portrait : portraits())
            portrait->Selected = portrait == chosen;
        appWide<GlobalGameSettings>().Player1Template = chosen->PlayerTemplate;
    }

    void onEnable() override { InputManager::onInputEvent().subscribe(this, &UICharSelection::step); }
    void onDisable() override { InputManager::onInputEvent().unsubscribe(this); }

private:
    List<Ref<UICharSelectionPortrait>> portraits() const { return object->getAllInChildren<UICharSelectionPortrait>(); }

    void step(const std::string& action, BUTTONSTATE state) {
        const auto all = portraits();
        if (state != BUTTONSTATE::PRESS || (action != "Left" && action != "Right") || all.empty()) return;
        const int current = all.indexWhere([](auto portrait) { return portrait->Selected; });
        SelectPlayer(all[clampInt(current + (action == "Left" ? -1 : 1), 0, all.size() - 1)]);
    }
};
COMPONENT(UICharSelection, BASE(UISceneLoader), METHODS(SelectPlayer));

/// Makes the fighter that was chosen on the character screen, where this object stands.
class ChosenFighterSpawn : public Component {
public:
    Ref<SceneObject> untilChosen;
    Ref<SceneObject> mark; ///< Optional: goes with the fighter, so that the scene has something to refer to.

    void onCreate() override {
        const Ref<SceneObject> chosen = appWide<GlobalGameSettings>().Player1Template;
        const auto fighter = clone(chosen ? chosen : untilChosen, object->position(), object->rotation());
        if (mark) mark->setParent(fighter);
    }
};
COMPONENT(ChosenFighterSpawn, FIELDS(untilChosen, mark));

void UICharSelectionPortrait::onPointerClick(const Pointer&) {
    object->getInParents<UICharSelection>()->SelectPlayer(this);
}

/// After a defeat or a finished level: any press goes on to the next level, or plays this one again.
class GameOverScrn : public UISceneLoader {
public:
    Ref<Text> text;
    Ref<Text> subtext;
    List<Color> ColorTransition{Color::white}; ///< Evenly spaced; the title swings through them.
    float speed = 3.5f;
    std::string TextRestart = "Press any key to restart";
    std::string TextNextLevel = "Press any key to continue";

    void onEnable() override {
        InputManager::onInputEvent().subscribe(this, [this](const std::string&, BUTTONSTATE state) {
            if (state == BUTTONSTATE::PRESS) leave();
        });
        leaving = false; // The screen outlives the scene that it left last time.
        subtext->text = hasNextLevel() ? TextNextLevel : TextRestart;
    }
    void onDisable() override { InputManager::onInputEvent().unsubscribe(this); }

    void onFrame() override {
        const float place = (std::sin(Clock::now() * speed) + 1) / 2 * (ColorTransition.size() - 1);
        text->color = lerp(ColorTransition[floorToInt(place)], ColorTransition[ceilToInt(place)], repeat(place, 1));
        if (Input::pointerPressed() || Input::pressed(Key::Return)) leave();
    }

private:
    static bool hasNextLevel() {
        const auto& chosen = appWide<GlobalGameSettings>();
        return chosen.LevelData.hasIndex(chosen.currentLevelId + 1);
    }

    void leave() {
        if (std::exchange(leaving, true)) return;
        GlobalAudioPlayer::PlaySFX("ButtonStart");
        if (const auto flicker = object->getInChildren<ButtonFlicker>()) flicker->StartButtonFlicker();
        auto& chosen = appWide<GlobalGameSettings>();
        LoadScene(hasNextLevel() ? chosen.LevelData[++chosen.currentLevelId].sceneToLoad : Scenes::currentName());
    }

    bool leaving = false;
};
COMPONENT(GameOverScrn, BASE(UISceneLoader), FIELDS(text, subtext, ColorTransition, speed, TextRestart, TextNextLevel));

} // namespace game
