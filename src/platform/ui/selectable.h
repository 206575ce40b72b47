#pragma once

#include "platform/ui/pointer.h"

namespace platform {

/// The base of the controls. It shows, on its widget and all below, whether it is pointed at, pressed, focused or out
/// of use; no colour or scale that the game reads is changed for that. The focused control, which confirming presses,
/// has a ring, and one under the mouse a fainter ring.
class Selectable : public WidgetPart, public PointerHandler {
public:
    bool interactable = true;
    bool walkable = true;   ///< The arrows and the d-pad can reach it.
    bool preferred = false; ///< Walking starts here, and confirming with nothing selected presses it.
    float pressedScale = 0.95f;
    /// Where the arrows lead. An empty one means the nearest control that way.
    Ref<Selectable> up, down, left, right;

    void setInteractable(bool value) { interactable = value; }
    bool isPressed() const { return interactable && presses > 0; }
    void select();
    /// Whether confirming would press it now, which a ring shows.
    bool isFocused() const;
    /// The control that an arrow (`Vec2::up`...) leads to, if any.
    Ref<Selectable> neighbour(Vec2 direction);
    /// Offered each arrow while selected; true uses it up.
    virtual bool adjust(Vec2 /*direction*/) { return false; }

    /// How it is drawn now.
    Color tint() const;
    float drawnScale() const { return isPressed() ? pressedScale : 1; }

    void onDisable() override;
    void onPointerDown(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;
    void onPointerEnter(const Pointer& pointer) override;
    void onPointerExit(const Pointer& pointer) override;
    void paintOver(Painter& painter) override;

private:
    int presses = 0;
    bool hovered = false;
};

/// The one object that Return or the pad's A confirms. The arrows, the d-pad and the left stick move it among the
/// controls that a pointer could reach; a pointer's press clears it.
struct Selection {
    /// Empty once it is hidden.
    static Ref<SceneObject> current();
    static void set(Ref<SceneObject> object);
};

} // namespace platform
