#pragma once

#include "game.h"

namespace platform {
class Image;
class Slider;
class Text;
class Widget;
} // namespace platform

namespace game {

class playerHealthBarManagementSystem;

/// The parts of a health bar's widget template.
class AIHealtSliderInfo : public Component {
public:
    Ref<Slider> healthSlider;
    Ref<Text> nameText;
    Ref<Image> sliderBackground;
};

/// One weak spot's label on the scan visor, which makes and fills it.
struct healthElementInfo {
    bool used = false;
    Ref<SceneObject> healthElementSceneObject;
    Ref<Text> healthSpot;
    Ref<Transform> target; ///< The weak spot.
    Ref<Widget> healthElementRectTransform;
};

/// Carried by the label's template.
class weakSpotInfo : public Component {
public:
    healthElementInfo elementInfo;
};

/// One bar: the hub's record of its owner, and each manager's own copy with its widget.
struct healthSliderInfo {
    std::string Name;
    Ref<Transform> sliderOwner; ///< The bar goes when it does.
    Ref<SceneObject> sliderSceneObject;
    Ref<Widget> sliderRectTransform;
    Ref<AIHealtSliderInfo> sliderInfo;
    bool sliderOwnerLocated = false; ///< Seen once by the player: until then the bar stays hidden.
    bool sliderCanBeShown = true;    ///< The owner allows its bar.
    Vec3 sliderOffset;               ///< m from the owner's position to the bar, in world axes.
    Ref<Slider> healthSlider;
    bool iconCurrentlyEnabled = false;
    int ID = 0;
};

/// The scene's hub of health bars: it numbers the characters that show one and passes each change on to every
/// player's manager, which keeps the widget.
class healthBarManagementSystem : public Component {
public:
    // Kept by the code.
    List<Shared<healthSliderInfo>> healthSliderInfoList;
    List<Ref<playerHealthBarManagementSystem>> playerHealthBarManagementSystemList; ///< In the order they joined.
    int currentID = 0; ///< The last number given; the first bar gets 1, and numbers are never given again.

    // What the characters ask.

    int addNewTargetSlider(Ref<SceneObject> sliderOwner, Ref<SceneObject> sliderTemplate, Vec3 sliderOffset,
                           float healthAmount, const std::string& ownerName, Color textColor, Color sliderColor);
    void removeTargetSlider(int objectID);
    void setSliderVisibleState(int objectID, bool state);
    /// The same, for the manager of that player only.
    void setSliderVisibleStateForPlayer(int objectID, Ref<SceneObject> player, bool state);
    void udpateSliderInfo(int objectID, const std::string& newName, Color textColor, Color backgroundColor);
    void setSliderInfo(int objectID, const std::string& newName, Color textColor, Color backgroundColor);
    void updateSliderAmount(int objectID, float value);
    void setSliderAmount(int objectID, float value);

    // For every player.

    void enableOrDisableHealhtBars(bool state);
    void enableHealhtBars() { enableOrDisableHealhtBars(true); }
    void disableHealhtBars() { enableOrDisableHealhtBars(false); }
    void pauseOrResumeShowHealthSliders(bool state);

    // What the managers tell the hub.

    void addNewPlayer(Ref<playerHealthBarManagementSystem> newPlayer) {
        playerHealthBarManagementSystemList.add(newPlayer);
    }
    /// A manager saw the owner go: the hub drops its record, and every other player its bar.
    void removeElementFromObjectiveListCalledByPlayer(int objectId, Ref<SceneObject> currentPlayer);

private:
    /// The joined managers, once those of players removed from the scene are dropped.
    const List<Ref<playerHealthBarManagementSystem>>& players();
};

} // namespace game
