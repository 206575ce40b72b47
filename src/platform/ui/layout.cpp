/*
 * Places child widgets in a row, column or grid. Both `arrange` methods gather `items`, add up the
 * space they need, let `makeRoom` settle the widget's size and the block's corner, then have each
 * child occupy its place in that block. Y grows upward, so columns and grid rows count down from
 * the block's top.
 */
#include "platform/ui/layout.h"

namespace platform {

COMPONENT(Layout, BASE(WidgetPart), ORDER(-80), FIELDS(padding, align, fitContent));
COMPONENT(ListLayout, BASE(Layout), ORDER(-80), FIELDS(horizontal, (spacing, "canvas units"), stretch));
COMPONENT(GridLayout, BASE(Layout), ORDER(-80), FIELDS(cellSize, spacing, (columns, "", 0), (rows, "", 0)));

List<Ref<Widget>> Layout::items() const {
    List<Ref<Widget>> found;
    for (const Ref<SceneObject> child : object->children()) {
        const Ref<WidgetPart> part = child->get<WidgetPart>();
        const Ref<Widget> item = part ? part->widget() : child->get<Widget>();
        if (item && child->isActiveSelf() && !item->ignoresLayout) found.add(item);
    }
    return found;
}

Rect Layout::room() const {
    const Rect rect = widget()->rect();
    return {rect.x + padding.x, rect.y + padding.y, rect.width - 2 * padding.x, rect.height - 2 * padding.y};
}

Rect Layout::makeRoom(Vec2 needed) {
    if (fitContent) {
        const Ref<Widget> own = widget();
        const Vec2 stretch = own->anchorMax() - own->anchorMin();
        const Vec2 whole = needed + padding * 2;
        // The resize must come before `room` is read below. A stretched axis keeps the size it
        // has.
        own->setSize({stretch.x == 0 ? whole.x : own->size().x, stretch.y == 0 ? whole.y : own->size().y});
    }
    // Lines up the same point of the block and the room: at a pivot of 0.5, 60 needed in a room of
    // 100 starts 20 in.
    const Vec2 corner = pointIn(room(), pivotOf(align)) - scaled(needed, pivotOf(align));
    return {corner.x, corner.y, needed.x, needed.y};
}

void ListLayout::arrange() {
    const List<Ref<Widget>> children = items();
    const auto sizeOf = [&](Ref<Widget> child) {
        const Vec2 own = child->rect().size();
        return !stretch ? own : horizontal ? Vec2{own.x, room().height} : Vec2{room().width, own.y};
    };

    // Gaps lie only between children: three with a spacing of 16 add 32, and an empty list adds 0.
    Vec2 sum = Vec2::one * (spacing * float(std::max(children.size() - 1, 0)));
    Vec2 largest;
    for (const Ref<Widget> child : children) {
        const Vec2 size = sizeOf(child);
        sum += size;
        largest = {std::max(largest.x, size.x), std::max(largest.y, size.y)};
    }

    const Rect block = makeRoom(horizontal ? Vec2{sum.x, largest.y} : Vec2{largest.x, sum.y});
    float passed = 0;
    for (const Ref<Widget> child : children) {
        // Asked again, as `makeRoom` may have changed the room that a stretched child fills.
        const Vec2 size = sizeOf(child);
        const Vec2 aligned = block.min() + scaled(block.size() - size, pivotOf(align));
        const Vec2 corner =
            horizontal ? Vec2{block.x + passed, aligned.y} : Vec2{aligned.x, block.max().y - passed - size.y};
        child->occupy({corner.x, corner.y, size.x, size.y});
        passed += (horizontal ? size.x : size.y) + spacing;
    }
}

int GridLayout::columnCount(int itemCount) const {
    if (columns > 0) return columns;
    // Rounds up: 7 items in 3 rows need 3 columns.
    if (rows > 0) return (itemCount + rows - 1) / rows;
    constexpr float rounding = 0.001f;
    // The last column needs no gap after it, so one is added to the width: (332 + 16) / 116 is 3.
    // `rounding` keeps a hair less than 3 from becoming 2.
    return floorToInt((room().width + spacing.x) / std::max(cellSize.x + spacing.x, 1.0f) + rounding);
}

void GridLayout::arrange() {
    const List<Ref<Widget>> children = items();
    // At least one, even without children, because the next line divides by it.
    const int across = std::max(std::min(columnCount(children.size()), children.size()), 1);
    const int down = std::max((children.size() + across - 1) / across, 1);
    const Vec2 pitch = cellSize + spacing;
    const Rect block = makeRoom(scaled(pitch, {float(across), float(down)}) - spacing);
    for (int i = 0; i < children.size(); ++i) {
        const Vec2 passed = scaled(pitch, {float(i % across), float(i / across)});
        children[i]->occupy({block.x + passed.x, block.max().y - passed.y - cellSize.y, cellSize.x, cellSize.y});
    }
}

} // namespace platform
