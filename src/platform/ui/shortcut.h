#pragma once

#include <optional>

#include "platform/input/key.h"
#include "platform/ui/text/text_layout.h"
#include "platform/ui/widget.h"

namespace platform {

/// What a key cap shows for a key: its `keyCaption`, and for a pad button named by a word, such as "Start", that word
/// in the chosen language. Empty for `None`.
std::string captionOf(Key key);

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
    /// The same for `pad` alone, where the pad reaches the same end by another way, such as a menu that its button
    /// opens: pressing the widget as well would do it twice.
    bool padPresses = true;

    bool names(Key pressed) const {
        if (!pressesOnKeys) return false;
        return pressed == key || pressed == otherKey || (padPresses && pressed == pad);
    }
    /// What is shown now; empty for nothing.
    std::string hint() const;
    /// Where the key cap of `hint` lies, in the widget's own space, past its edge; nothing while none is shown.
    std::optional<Rect> hintRect() const;

    void paintOver(Painter& painter) override;

private:
    /// The key cap for `caption`, without its ring.
    Rect capAround(const TextLayout& caption) const;

    mutable CachedTextLayout cache; // kept from one ask to the next, as the hint rarely changes
};

} // namespace platform
