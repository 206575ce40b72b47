#include "hud/keep_clear.h"

#include "platform/ui/canvas.h"
#include "platform/ui/widget.h"

namespace game {

COMPONENT(KeepClear, FIELDS(widgets));

namespace {

bool within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.max().x <= outer.max().x &&
           inner.max().y <= outer.max().y;
}

/// The shorter move, in pixels, that takes `own` out of `other` toward the screen's middle, across or up or down, and
/// leaves it on the screen; none when neither has room. Away from the middle lie the edge and what else the HUD keeps
/// there, such as the health bar over the minimap.
Vec2 wayOut(const Rect& own, const Rect& other, const Rect& screen) {
    const Vec2 middle = screen.center() - other.center();
    const Vec2 ways[] = {{middle.x > 0 ? other.max().x - own.x : other.x - own.max().x, 0},
                         {0, middle.y > 0 ? other.max().y - own.y : other.y - own.max().y}};
    Vec2 shortest;
    float shortestLength = infinity;
    for (const Vec2 way : ways) {
        const bool onScreen = within({own.x + way.x, own.y + way.y, own.width, own.height}, screen);
        if (onScreen && way.length() < shortestLength) {
            shortest = way;
            shortestLength = way.length();
        }
    }
    return shortest;
}

} // namespace

void KeepClear::onLateFrame() {
    const Ref<Widget> own = object->get<Widget>();
    const Rect screen = own->canvas()->viewport();
    for (const Ref<Widget>& other : widgets) {
        const Rect mine = own->screenRect();
        const Rect theirs = other->screenRect();
        if (!other->object->isActive() || !mine.overlaps(theirs)) continue;
        // Pixels to the widget's own units, as the HUD's canvas is scaled to the screen.
        const float pixelsPerUnit = mine.width / own->size().x;
        own->setOffset(own->offset() + wayOut(mine, theirs, screen) / pixelsPerUnit);
    }
}

} // namespace game
