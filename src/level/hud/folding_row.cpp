#include "game.h"

#include "platform/ui/widget.h"

namespace game {

/// A row of a dialog that gives its room back while none of its children is shown.
class FoldingRow : public Component {
public:
    float room = 0; ///< The row's height with its gap, in canvas units.

    void onLateFrame() override {
        const bool empty = !object->children().any([](Ref<SceneObject> child) { return child->isActive(); });
        if (std::exchange(folded, empty) == empty) return;
        Widget& dialog = *object->parent()->get<Widget>();
        dialog.setSize(dialog.size() + Vec2{0, folded ? -room : room});
    }

private:
    bool folded = false;
};
COMPONENT(FoldingRow, FIELDS((room, "", 0)));

} // namespace game
