#pragma once

#include "platform/ui/widget.h"

namespace platform {

/// Places the widgets of its object's shown children, in sibling order.
class Layout : public WidgetPart {
public:
    Vec2 padding;                  ///< At the sides, and above and below.
    Anchor align = Anchor::center; ///< Where the children gather when there is room to spare.
    bool fitContent = false;       ///< The widget takes the children's size, on each axis where it does not stretch.

protected:
    List<Ref<Widget>> items() const;
    /// The room within the padding.
    Rect room() const;
    /// Where children go that need this much together.
    Rect makeRoom(Vec2 needed);
};

/// A column from the top, or a row from the left. The children keep their sizes.
class ListLayout : public Layout {
public:
    bool horizontal = false;
    float spacing = 16;
    bool stretch = false; ///< The children fill the column's width or the row's height.

    void arrange() override;
};

/// Equal cells, row by row from the top left.
class GridLayout : public Layout {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{16, 16};
    int columns = 0; ///< 0 for as many as `rows` needs, or without that as many as fit.
    int rows = 0;

    void arrange() override;

private:
    int columnCount(int itemCount) const;
};

} // namespace platform
