/*
 * Throws a cart onto a wall and a globe with the gravity power, sets it on a shuttling deck, and
 * checks which surface it takes as its ground. SetUp writes the cart template before opening the
 * objects that name it, then looks up the body, gravity control and camera. The wall and globe
 * tests follow one order: get in, look at the target, press G, wait for the surface search to end,
 * then wait for ground contact. The shuttle test leaves the cart without a driver.
 */
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "support/play_test.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/gravity/vehicle_gravity_control.h"

namespace game {

/// Stands in for a driving controller: it only tells the vehicle gravity whether the vehicle is driven.
class gravityTestController : public Component {
public:
    bool driven = false;
    Ref<vehicleGravityControl> gravity;

    // Flips the flag and passes on its new value in one expression: the first call reports true,
    // the next false. It relies on being called once per change, and on gravity being set, which
    // the cart template does.
    void changeVehicleState() { gravity->changeGravityControlState(driven = !driven); }
};

// The cart template reaches these members by name: it sets gravity as a field and lists
// changeVehicleState as the HUD manager's state event.
COMPONENT(gravityTestController, FIELDS(gravity), STATE(driven), METHODS(changeVehicleState));

namespace {

/// The player beside a cart with the gravity power, built like every vehicle, in front of a wall (its face at z 20,
/// looking back along -z), under a globe tagged "sphere", and beside a shuttling platform; played by keys and mouse.
/// KEEP_GRAVITY_PICTURES=FOLDER keeps a picture of each moment worth looking at.
class GravityPlay : public PlayTest {
protected:
    void SetUp() override {
        writeContent("templates/cart.json", R"({"name": "Cart", "include": ["vehicles/core", "vehicles/camera",
                                                                             "vehicles/gravity"],
            "children": [
              {"template": "vehicles/common/camera_rig"},
              {"name": "Body", "position": [0, 0.6, 0], "components": {
                 "RigidBody": {"mass": 800, "useGravity": false, "angularDrag": 4},
                 "BoxCollider": {"size": [1.8, 1, 3]},
                 "gravityTestController": {"gravity": "."},
                 "vehicleHUDManager": {"vehicleName": "Cart", "healthAmount": 100, "boostAmount": 1, "fuelAmount": 1,
                   "changeVehicleStateEvent": [[".", "changeVehicleState"]]},
                 "vehicleGravityControl": {"checkSurfaceBelowOnRegularState": true,
                   "settings": {"rayDistance": 0.8, "vehicleRadius": 2.5, "centerOfMass": ".",
                                "canUseGravityControl": true}}},
               "children": [{"name": "Shell", "scale": [1.8, 1, 3],
                 "components": {"MeshRenderer": {"mesh": "cube", "materials": [{"color": "#e2692a"}]}}}]}]})");
        // Sizes the checks depend on: the ground's top is at 0 (centre -0.5, height 1), the
        // globe's radius is 5 (scale 10), and the deck is 0.12 thick. Changing a scale here means
        // changing the expected distances in the tests.
        openObjects(R"([{"template": "managers"}, {"template": "sky/morning"},
            {"template": "yard/box", "name": "Ground", "position": [0, -0.5, 0], "scale": [120, 1, 120],
             "with": {"colour": "#9aa3b5"}},
            {"template": "player/player", "name": "Player", "position": [-2.2, 0, 0]},
            {"template": "cart", "name": "Cart"},
            {"template": "yard/box", "name": "Wall", "position": [0, 8, 20.5], "scale": [30, 16, 1],
             "with": {"colour": "#c9a66f"}},
            {"template": "yard/ball", "name": "Globe", "tag": "sphere", "position": [-30, 9, 0], "scale": 10,
             "with": {"colour": "#79c48f"}},
            {"name": "Platform", "position": [20, 0, -10], "children": [
              {"name": "Shuttle", "components": {"ClipPlayer": {"clips": ["vehicle_gravity/platform_ride"],
                                                                "startClip": "platform_ride"}},
               "children": [{"template": "yard/box", "name": "Deck", "tag": "moving", "position": [0, 0.06, 0],
                             "scale": [7, 0.12, 8], "with": {"colour": "#ff9f4a"},
                             "components": {"parentAssignedSystem": {"parentSceneObject": ".."}}}]}]}])");
        body = at("Cart/Body");
        gravity = body->get<vehicleGravityControl>();
        eye = at("Player")->find("**/Main Camera")->get<Camera>();
        stepSeconds(1);
    }

    void getIn() {
        press("E");
        stepSeconds(0.7f);
        ASSERT_TRUE(body->get<vehicleHUDManager>()->isVehicleBeingDriven());
        ASSERT_TRUE(gravity->gravityControlEnabled);
    }
    /// Turns the view onto a point with the mouse, a pixel for about a degree.
    void lookAt(Vec3 point) {
        // Measures the remaining angle anew each frame, so errors in the mouse scale correct
        // themselves. A target 45 degrees to the right gives moves of about 20, 20 and 5 pixels.
        // After 120 frames it returns even if the view is not there yet.
        for (int frame = 0; frame < 120; ++frame) {
            const Vec3 local = eye->object->directionToLocal(point - eye->object->position());
            const int yawOff = roundToInt(std::atan2(local.x, local.z) * 57.3f);
            // Positive means the point lies below the view. The mouse counts upwards, hence the
            // minus sign when the move is sent.
            const int pitchOff = roundToInt(std::atan2(-local.y, std::hypot(local.x, local.z)) * 57.3f);
            // Both angles round to zero once the view is within half a degree.
            if (yawOff == 0 && pitchOff == 0) return;
            drive("mouse by {} {}", clampInt(yawOff, -20, 20), clampInt(-pitchOff, -20, 20));
            step();
        }
    }
    void keep(const std::string& name) {
        // Does nothing unless the environment variable names a folder, so ordinary runs take no
        // pictures.
        if (const char* folder = std::getenv("KEEP_GRAVITY_PICTURES")) drive("shot {}/{}.png", folder, name);
    }

    Ref<SceneObject> body;
    Ref<vehicleGravityControl> gravity;
    Ref<Camera> eye;
};

TEST_F(GravityPlay, ThePowerThrowsTheCartOntoTheWallAndTheOtherKeyBringsItBack) {
    getIn();
    lookAt({0, 4, 20});
    press("G");
    EXPECT_TRUE(gravity->powerActivated);
    // The search ends when a surface is chosen, which is before the cart arrives; contact needs
    // its own wait below.
    ASSERT_TRUE(stepUntil([&] { return !gravity->searchingSurface; }, 5));
    EXPECT_EQ(gravity->currentNormal, Vec3::back) << "the wall's face is the new ground";
    ASSERT_TRUE(stepUntil([&] { return gravity->OnGround; }, 3));
    EXPECT_EQ(gravity->currentObjectBelowVehicle, at("Wall"));
    EXPECT_TRUE(isNear(body->up(), Vec3::back, 0.02f));
    keep("on_the_wall");
    stepSeconds(1);
    EXPECT_NEAR(body->position().z, 20 - 0.5f, 0.1f) << "it stays on the wall, half its height off it";

    press("B");
    // Both conditions are needed: the normal can already point up while the cart is still falling.
    ASSERT_TRUE(stepUntil([&] { return gravity->currentNormal == Vec3::up && gravity->OnGround; }, 6));
    EXPECT_EQ(gravity->currentObjectBelowVehicle, at("Ground"));
    keep("back_down");
}

TEST_F(GravityPlay, OnTheGlobeTheCartIsPulledToItsCentreWhereverItLands) {
    getIn();
    const Vec3 centre = at("Globe")->position();
    lookAt(centre);
    press("G");
    ASSERT_TRUE(stepUntil([&] { return !gravity->searchingSurface; }, 6));
    ASSERT_TRUE(stepUntil([&] { return gravity->OnGround; }, 3));
    stepSeconds(1);
    EXPECT_TRUE(gravity->circumnavigableSurfaceFound && gravity->recalculatingSurface) << "it follows the globe";
    // The direction from the centre to the cart is the right normal at any landing point, so the
    // check does not depend on where the cart touched down.
    const Vec3 radial = (body->position() - centre).normalized();
    EXPECT_TRUE(isNear(gravity->currentNormal, radial, 0.05f)) << "the normal below it is the globe's";
    // Globe radius 5 plus half the cart's height of 1.
    EXPECT_NEAR(distance(body->position(), centre), 5 + 0.5f, 0.15f);
    keep("on_the_globe");
}

TEST_F(GravityPlay, TheShuttleCarriesTheCartParkedOnIt) {
    // Taken off and set down on the deck, as a driver parks it there.
    body->setPose(at("Platform/Shuttle/Deck")->position() + Vec3::up * 0.7f, Quat::identity);
    // The cart starts 0.7 above the deck's centre. Less half the deck (0.06) and half the cart
    // (0.5), that leaves a fall of 0.14.
    stepSeconds(0.5f);
    // The deck's parentAssignedSystem names its own parent, so the cart hangs under the shuttle,
    // which has no stretching scale, and not under the deck.
    EXPECT_EQ(body->parent(), at("Platform/Shuttle"));
    const float before = body->position().z;
    stepSeconds(4);
    EXPECT_GT(body->position().z - before, 5) << "it rides along as the shuttle moves";
    keep("riding");
}

} // namespace
} // namespace game
