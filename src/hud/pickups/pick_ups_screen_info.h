#pragma once

#include "game.h"

namespace platform {
struct Texture;
class Widget;
} // namespace platform

namespace game {

/// The short stack of lines on a player's HUD that names what was just picked up, each with an icon when wanted. The
/// oldest line leaves one at a time, `durationTimerPerText` seconds after the last change.
class pickUpsScreenInfo : public Component {
public:
    /// One line on screen.
    struct pickupScreenInfo {
        Ref<SceneObject> pickupText;
        bool hasIcon = false;
        Ref<SceneObject> pickupIcon;
        float targetPosition = 0; ///< The line's height.
    };

    bool pickUpScreenInfoEnabled = false;
    Ref<SceneObject> originalText;  ///< The line template; also where lines go.
    Ref<Widget> originalTextRectTransform; ///< The template's; where it sits before the first frame is the base.
    float durationTimerPerText = 0; ///< Seconds.
    float verticalDistance = 0;     ///< Units from one line to the next; its sign says which way they stack.
    float horizontalOffset = 0;
    bool useIconsEnabled = false;
    Ref<SceneObject> originalIcon;  ///< The icon template.
    float iconHeight = 0;           ///< Room left for the icon before the text.
    float verticalIconOffset = 0;   ///< Extra height of a line with an icon.
    float horizontalIconOffset = 0;
    bool usedByAI = false;          ///< Messages are ignored.
    /// Lines shown at once, 0 for no limit. A line beyond it sends the oldest away first, so that a quick run of
    /// pickups keeps to the room the HUD leaves the stack rather than running over what lies past it.
    int mostLines = 0;

    List<pickupScreenInfo> textList; ///< Oldest first.
    float lastTexTime = 0;
    Vec3 originalTextRectTransformPosition; ///< Where the first line sits.
    Vec2 targetPosition;
    float currentHeight = 0;                ///< Of the next line.

    void recieveInfo(const std::string& info);
    void recieveInfo(const std::string& info, Asset<Texture> icon);

    void onStart() override;
    void onFrame() override;

private:
    LISTS_PRIVATE(pickUpsScreenInfo);

    Ref<SceneObject> addLine(const std::string& info, float iconRoom);
    void makeRoomForALine();
    void removeOldestLine();
};

} // namespace game
