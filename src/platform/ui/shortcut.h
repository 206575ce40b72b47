#pragma once

#include "platform/input/key.h"
#include "platform/ui/text/text_layout.h"
#include "platform/ui/widget.h"

namespace platform {

/// Keys that press this object as a pointer would, and only while one could: down with the key, up and click with its
/// release. It works for any `PointerHandler`. Of several that name the same key, the frontmost gets it.
class Shortcut : public WidgetPart {
public:
    Key key = Key::None;
    Key otherKey = Key::None;
    Key pad = Key::None;
    /// Off touch platforms, `key` is shown on the widget's edge; `pad` instead while the player uses one. Without
    /// either, a focused control shows the key that confirms.
    bool showHint = true;
    Anchor hintAnchor = Anchor::bottom;
    /// False where something else acts on these keys, such as an action of the player's, and they are only shown.
    bool pressesOnKeys = true;

    bool names(Key pressed) const { return pressesOnKeys && (pressed == key || pressed == otherKey || pressed == pad); }
    /// What is shown now; empty for nothing.
    std::string hint() const;

    void paintOver(Painter& painter) override;

private:
    CachedTextLayout cache;
};

} // namespace platform
