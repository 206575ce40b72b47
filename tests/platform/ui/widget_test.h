#pragma once

#include "platform/ui/ui.h"
#include "support/play_test.h"

namespace platform {

/// Writes down the pointer events that it gets.
class PressSpy : public Component, public PointerHandler {
public:
    std::string events;

    void onPointerDown(const Pointer&) override { events += "down "; }
    void onPointerUp(const Pointer&) override { events += "up "; }
    void onPointerClick(const Pointer&) override { events += "click "; }
    void onSubmit() override { events += "submit "; }
};

class DragSpy : public PressSpy, public DragHandler {
public:
    void onPointerEnter(const Pointer&) override { events += "enter "; }
    void onPointerExit(const Pointer&) override { events += "exit "; }
    void onDragBegin(const Pointer&) override { events += "begin "; }
    void onDrag(const Pointer& pointer) override { events += fmt::format("drag{} ", pointer.delta.x); }
    void onDragEnd(const Pointer&) override { events += "end "; }
};

class WidgetTest : public PlayTest {
protected:
    /// Opens a scene of one canvas, 1280 x 720, with these children.
    void openCanvas(const std::string& children) {
        openObjects(R"([{"template": "ui/canvas", "children": [)" + children + "]}]");
        step();
    }

    template <class T>
    static Ref<T> part(const std::string& path) {
        return at("Canvas/" + path)->get<T>();
    }

    /// What that object's spy has seen since it was last asked.
    static std::string eventsOf(const std::string& path) { return std::exchange(part<PressSpy>(path)->events, ""); }

    /// Runs each command, and a frame after it.
    void play(std::initializer_list<const char*> commands) {
        for (const char* command : commands) {
            driveLine(command);
            step();
        }
    }
};

} // namespace platform
