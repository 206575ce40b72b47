#include "game.h"

#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"

namespace game {

/// Shows each label of the map, such as a part's name, only while its letters lie whole within the map's window: the
/// round cut of the minimap would otherwise leave half a word at its ring. It sits on the cut, a widget with a mask,
/// and cuts only while the picture lies in it: the open map takes its picture out, and shows it whole.
class MapLabelsWithinWindow : public Component {
public:
    Ref<Camera> camera;  ///< Draws the labels on its layers into the picture.
    Ref<Widget> picture; ///< Shows what the camera draws, its whole target over the widget.

    void onLateFrame() override;

private:
    /// The cut's window on the screen and the picture in it, in pixels: the same for every label of the frame.
    struct Window {
        Rect rect;
        float radius; // of its round corners
        Rect shown;   // the picture
    };

    Window window() const;
    bool withinTheCut(WorldText& label, const Window& cut) const;
};

// After the map's camera has followed the player.
COMPONENT(MapLabelsWithinWindow, ORDER(100), FIELDS(camera, picture));

namespace {

/// Whether a screen point lies within a rectangle with round corners of that radius, all in pixels.
bool withinRounded(Vec2 point, const Rect& rect, float radius) {
    const Vec2 inner{clamp(point.x, rect.x + radius, rect.max().x - radius),
                     clamp(point.y, rect.y + radius, rect.max().y - radius)};
    return distance(point, inner) <= radius;
}

} // namespace

void MapLabelsWithinWindow::onLateFrame() {
    const bool cut = picture->object->parent() == object;
    std::optional<Window> seen; // worked out at the first label that it cuts, once for all
    for (const Ref<WorldText>& label : findAllComponents<WorldText>()) {
        if (!camera->layers.contains(label->object->layer())) continue;
        if (cut && !seen) seen = window();
        label->setEnabled(!cut || withinTheCut(*label, *seen));
    }
}

MapLabelsWithinWindow::Window MapLabelsWithinWindow::window() const {
    const Widget& cut = *object->get<Widget>();
    const Rect rect = cut.screenRect();
    const float radius =
        std::min({object->get<Mask>()->radius * cut.canvas()->scale(), rect.width / 2, rect.height / 2});
    return {rect, radius, picture->screenRect()};
}

bool MapLabelsWithinWindow::withinTheCut(WorldText& label, const Window& cut) const {
    const Rect letters = label.area();
    for (const Vec2 corner :
         {letters.min(), Vec2{letters.max().x, letters.y}, letters.max(), Vec2{letters.x, letters.max().y}}) {
        const Vec3 seen = camera->worldToViewport(label.object->pointToWorld({corner.x, corner.y, 0}));
        if (!withinRounded(pointIn(cut.shown, seen.xy()), cut.rect, cut.radius)) return false;
    }
    return true;
}

} // namespace game
