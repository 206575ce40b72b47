/*
 * Builds the demo's button panel once, at start, and from then on acts only when a button is
 * clicked. A click first hands the button's subject to the orbiting camera and then runs the
 * change bound to the button, if it has one. The beam and view buttons bind none, so they move
 * just the camera. Beamer, Custom and Stoner are dereferenced while the panel is built, so they
 * must be set before the start.
 */
#include "level/demos/character_effects.h"

#include "level/cameras/scene_cameras.h"
#include "platform/ui/ui.h"

namespace game {

/// The buttons of the character-effects demo. Each points the orbiting camera at its figure, and may change it.
class BeamGui : public Component {
public:
    Ref<BeamController> Beamer;
    Ref<CustomColorsController> Custom;
    Ref<StoneController> Stoner;
    Ref<OrbitViewer> Orbiter;
    Ref<SceneObject> HoloGuy;
    Ref<SceneObject> SpiritGuy;

    void onStart() override {
        canvas = clone(loadTemplate("ui/canvas"), object);
        addButton("Beam Out", {5, 5, 80, 20}, Beamer->object);
        addButton("Beam In", {90, 5, 80, 20}, Beamer->object);
        addButton("Change Eyes", {5, 30, 100, 20}, Custom->object, recolour(&CustomColorsController::SetEyeColor));
        addButton("Change \"Hair\"", {5, 60, 100, 20}, Custom->object, recolour(&CustomColorsController::SetHairColor));
        addButton("Change Skin", {5, 90, 100, 20}, Custom->object, recolour(&CustomColorsController::SetSkinColor));
        addButton("Stone " + Stoner->object->name(), {5, 120, 100, 20}, Stoner->object,
                  [this] { Stoner->TurnToStone(); });
        addButton("Stone To Flesh", {5, 150, 100, 20}, Stoner->object, [this] { Stoner->StoneToFlesh(); });
        addButton("View Hologram", {5, 180, 100, 20}, HoloGuy);
        addButton("View Spirit", {5, 210, 100, 20}, SpiritGuy);
    }

private:
    // The setter comes as a member pointer, so one lambda serves eyes, hair and skin. The colour
    // is drawn inside the lambda, so each click gives a new one.
    std::function<void()> recolour(void (CustomColorsController::*set)(float, float, float)) {
        return [this, set] {
            const Color color{Random().value(), Random().value(), Random().value()};
            (*Custom.*set)(color.r, color.g, color.b);
        };
    }

    /// `place` is from the top left, in half units of the canvas: at full size the captions could not be read.
    void addButton(const std::string& caption, Rect place, Ref<SceneObject> subject,
                   std::function<void()> change = {}) {
        const Ref<SceneObject> button = clone(loadTemplate("ui/button"), canvas);
        button->setName(caption);
        button->getInChildren<Text>()->text = caption;
        const auto widget = button->get<Widget>();
        widget->setAnchor(Anchor::topLeft);
        // Doubles the half units: {5, 30, 100, 20} becomes a size of 200 by 40 at offset (10,
        // -60). The y is negated because `place` counts downward from the top.
        widget->setSize(place.size() * 2);
        widget->setOffset(Vec2{place.x, -place.y} * 2);
        button->get<Button>()->onClick.subscribe(this, [this, subject, change] {
            Orbiter->SetTransform(subject);
            // An empty function would throw when called, hence the test.
            if (change) change();
        });
    }

    Ref<SceneObject> canvas;
};
COMPONENT(BeamGui, FIELDS(Beamer, Custom, Stoner, Orbiter, HoloGuy, SpiritGuy));

} // namespace game
