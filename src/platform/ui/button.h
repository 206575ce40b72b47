#pragma once

#include "platform/ui/selectable.h"

namespace platform {

class Button : public Selectable {
public:
    EventList onClick;

    /// Raises `onClick`, unless the button is hidden, disabled or not interactable.
    void click();

    void onPointerClick(const Pointer&) override { click(); }
    void onSubmit() override { click(); }
};

class Toggle : public Selectable {
public:
    Ref<SceneObject> onMark; ///< Shown while it is on.
    Ref<SceneObject> offMark;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    /// Raises `onValueChanged` at once, if that is a change.
    void setOn(bool on);

    void onEnable() override { showMarks(); }
    void onFieldsChanged() override { showMarks(); }
    void onPointerClick(const Pointer&) override { onSubmit(); }
    void onSubmit() override;

private:
    LISTS_PRIVATE(Toggle);

    void showMarks();

    bool isOn_ = false;
};

} // namespace platform
