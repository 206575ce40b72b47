#include "hud/pickups/pick_ups_screen_info.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"

#include <algorithm>

namespace game {

RECORD(pickUpsScreenInfo::pickupScreenInfo, FIELDS(pickupText, hasIcon, pickupIcon, targetPosition));
COMPONENT(pickUpsScreenInfo,
          FIELDS(pickUpScreenInfoEnabled, originalText, originalTextRectTransform, (durationTimerPerText, "s", 0),
                 verticalDistance, horizontalOffset, useIconsEnabled, originalIcon, iconHeight, verticalIconOffset,
                 horizontalIconOffset, usedByAI, (mostLines, "", 0)),
          STATE(textList, lastTexTime, originalTextRectTransformPosition, targetPosition, currentHeight));

namespace {

/// Characters that the template's width holds; each further one widens a line by `extraWidth` units.
constexpr int charactersInWidth = 12;
constexpr float extraWidth = 20;

Ref<SceneObject> copyOf(Ref<SceneObject> original) {
    const auto copy = clone(original, original->position(), original->rotation(), original->parent());
    copy->setActive(true);
    copy->setLocalScale(Vec3::one);
    return copy;
}

Widget& widgetOf(Ref<SceneObject> line) { return *line->get<Widget>(); }

/// Letters rather than bytes, so that "ajoutées" or an Arabic text widens its line no more than its letters need.
int lettersIn(const std::string& text) {
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

} // namespace

void pickUpsScreenInfo::onStart() {
    if (!originalTextRectTransform) originalTextRectTransform = originalText->get<Widget>();
    const Vec2 base = originalTextRectTransform->offset();
    originalTextRectTransformPosition = Vec3{base.x, base.y, 0};
}

void pickUpsScreenInfo::recieveInfo(const std::string& info) {
    if (usedByAI || !pickUpScreenInfoEnabled) return;
    makeRoomForALine();
    if (!textList.empty() && textList.last().hasIcon) currentHeight += verticalIconOffset * -0.5f;
    const auto line = addLine(info, 0);
    textList.add({.pickupText = line, .targetPosition = widgetOf(line).offset().y});
    currentHeight += verticalDistance;
}

void pickUpsScreenInfo::recieveInfo(const std::string& info, Asset<Texture> icon) {
    if (!useIconsEnabled) {
        recieveInfo(info);
        return;
    }
    if (usedByAI || !pickUpScreenInfoEnabled) return;
    makeRoomForALine();
    if (!textList.empty() && !textList.last().hasIcon) currentHeight += verticalIconOffset * 0.5f;
    const float lift = currentHeight;
    const auto line = addLine(info, iconHeight + horizontalIconOffset);
    currentHeight += verticalDistance + verticalIconOffset;
    const auto picture = copyOf(originalIcon);
    Widget& placed = widgetOf(picture);
    placed.setOffset(placed.offset() + Vec2{horizontalIconOffset, lift});
    picture->get<Image>()->setPicture(icon);
    textList.add(
        {.pickupText = line, .hasIcon = true, .pickupIcon = picture, .targetPosition = widgetOf(line).offset().y});
}

/// The oldest lines leave early while the stack is full; the others move up into their places, as when they time out.
void pickUpsScreenInfo::makeRoomForALine() {
    while (mostLines > 0 && textList.size() >= mostLines)
        removeOldestLine();
}

/// A copy of the template, as wide as its text needs, at the height of the next line.
Ref<SceneObject> pickUpsScreenInfo::addLine(const std::string& info, float iconRoom) {
    const auto line = copyOf(originalText);
    Widget& placed = widgetOf(line);
    const int extra = lettersIn(info) - charactersInWidth;
    if (extra > 0) placed.setSize(placed.size() + Vec2{extra * extraWidth, 0});
    const float width = placed.size().x;
    placed.setOffset(
        Vec2{horizontalOffset - width / 2 - iconRoom, originalTextRectTransformPosition.y + currentHeight});
    line->get<Text>()->setText(info);
    lastTexTime = Clock::now();
    return line;
}

void pickUpsScreenInfo::onFrame() {
    if (!textList.empty() && Clock::now() > lastTexTime + durationTimerPerText) removeOldestLine();
}

/// The others move up into the freed places.
void pickUpsScreenInfo::removeOldestLine() {
    destroy(textList[0].pickupText);
    if (textList[0].hasIcon) destroy(textList[0].pickupIcon);
    for (int i = textList.size() - 1; i > 0; --i) {
        const float height = textList[i - 1].targetPosition;
        for (const auto& part : {textList[i].pickupText, textList[i].pickupIcon}) {
            if (!part) continue;
            Widget& placed = widgetOf(part);
            targetPosition = Vec2{placed.offset().x, height};
            placed.setOffset(targetPosition);
        }
    }
    for (pickupScreenInfo& line : textList)
        line.targetPosition = widgetOf(line.pickupText).offset().y;
    textList.removeAt(0);
    lastTexTime = Clock::now();
    if (textList.empty()) {
        currentHeight = 0;
    } else if (useIconsEnabled) {
        // One step past the newest line, as adding it left the height. Not its distance from the first line's place:
        // that counts the shift of a long line to the left as height, and lands the next line on the newest one.
        const pickupScreenInfo& newest = textList.last();
        const float newestHeight = widgetOf(newest.pickupText).offset().y - originalTextRectTransformPosition.y;
        currentHeight = newestHeight + verticalDistance + (newest.hasIcon ? verticalIconOffset : 0);
    } else {
        currentHeight -= verticalDistance;
    }
}

} // namespace game
