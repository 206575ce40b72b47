/*
 * Plays the yard's stations with keys, mouse, pad and taps, then checks where the body, camera,
 * menus and signs end up. `startAt` opens a station and fills `motor`, which the movement helpers
 * read, so it comes before them. Tests that open a scene or a list of objects instead look up
 * their own components. Positions taken through `position` are in the station's space, while the
 * sign checks work in world space with the two line-and-triangle functions below.
 */
#include "camera/rig/player_camera.h"
#include "damage/health/health.h"
#include "foundation/feedback/foot_step_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/modes/player_states_manager.h"
#include "foundation/motor/player_controller.h"
#include "foundation/players/player_characters_manager.h"
#include "movement/hook/grappling_hook.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/shortcut.h"
#include "platform/ui/text.h"
#include "support/yard_player_test.h"

namespace game {
namespace {

/// Whether the line from `from` to `to` passes through the triangle before it reaches `to`.
bool crosses(Vec3 from, Vec3 to, const std::array<Vec3, 3>& corner) {
    // A share of the line's length, not a distance: over a line of 4 units it leaves out 0.0004
    // units at each end. A surface that merely touches the eye or the target point therefore
    // doesn't count as lying between them.
    constexpr float margin = 1e-4f;
    const Vec3 way = to - from;
    const Vec3 edge1 = corner[1] - corner[0];
    const Vec3 edge2 = corner[2] - corner[0];
    // This is the Möller–Trumbore test. `u` and `v` are the weights of the second and third corner
    // at the point of crossing, and `along` is how far down the line it lies, from 0 at `from` to
    // 1 at `to`.
    const Vec3 across = cross(way, edge2);
    const float facing = dot(edge1, across);
    // Near zero, the line runs parallel to the triangle or the triangle has no area, and the
    // divisions below would blow up. Taking the absolute value keeps triangles seen from behind,
    // so both sides hide what is beyond them.
    if (std::abs(facing) < 1e-9f) return false;
    const Vec3 offset = from - corner[0];
    const float u = dot(offset, across) / facing;
    const Vec3 up = cross(offset, edge1);
    const float v = dot(way, up) / facing;
    const float along = dot(edge2, up) / facing;
    // The sum matters as well as each weight: u = 0.7 and v = 0.6 are each in range, yet the point
    // lies beyond the edge between the second and third corner.
    return u >= 0 && v >= 0 && u + v <= 1 && along > margin && along < 1 - margin;
}

/// Whether any triangle drawn under `root` lies across the line from `from` to `to`.
bool hiddenBy(Ref<SceneObject> root, Vec3 from, Vec3 to) {
    for (const Ref<MeshRenderer>& renderer : root->getAllInChildren<MeshRenderer>()) {
        const Mesh& mesh = *renderer->mesh;
        // Mesh positions are in the renderer's own space; this brings them into the world, where
        // `from` and `to` are given.
        const Mat4 place = renderer->placement();
        // Three indices make a triangle. An empty mesh gives no pass and an incomplete tail is
        // left out: with 7 indices, `first` takes 0 and 3 and stops at 6.
        for (size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
            std::array<Vec3, 3> corner;
            for (int k = 0; k < 3; ++k)
                corner[k] = place.transformPoint(mesh.positions[mesh.indices[first + k]]);
            if (crosses(from, to, corner)) return true;
        }
    }
    return false;
}

// Puts a player at a chosen station and drives it by key presses, so that the tests read like a
// short play session.
class Yard : public YardPlayerTest {
protected:
    // A test may call this several times. `motor` is fetched from `hero` each time, and blocks of
    // the station are best looked up after the call, as the stairs test does.
    void startAt(const std::string& stationName, Vec3 place) {
        openStation(stationName, place, 1);
        motor = hero->get<playerController>();
    }

    // Measured from the station, so the tests' numbers don't depend on where it stands in the
    // yard.
    Vec3 position() const { return station->pointToLocal(motor->object->position()); }
    /// The height of the top of a block of the station, in its space.
    float topOf(Ref<SceneObject> block) const {
        // Holds for an upright block whose mesh is one unit high and centred on its origin: with
        // its centre at 1 and a scale of 2, the top is at 2.
        return station->pointToLocal(block->position()).y + block->localScale().y / 2;
    }
    // True at once if the body is already on the ground, so after a jump, let it leave the ground
    // first. False if it is still aloft when the limit runs out.
    bool lands() {
        return stepUntil([&] { return motor->playerOnGround; }, 4);
    }

    /// Holds the key until `done`, and waits for the body to stop.
    bool runUntil(const std::string& key, const std::function<bool()>& done) {
        // The key goes up even if `done` never came true, so a failed run doesn't leave it held.
        // The body still coasts after the release, so it comes to rest somewhat past the point
        // that `done` names.
        drive("key {} down", key);
        const bool arrived = stepUntil(done, 5);
        drive("key {} up", key);
        stepSeconds(0.5f);
        return arrived;
    }

    // The wait begins once the first press is over. The second press must find the body still in
    // the air to count as the second jump.
    void doubleJump(int framesApart) {
        press("Space");
        step(framesApart);
        press("Space");
    }

    // Empty until `startAt` or the test itself sets it.
    Ref<playerController> motor;
};

TEST_F(Yard, ItFadesInFromBlack) {
    openScene("yard");
    const Ref<Image> backdrop = findComponent<menuPause>()->blackBottomImage;
    step();
    // The three readings fit a fade of about 0.8 seconds: black at first, half clear at 0.4, and
    // the image switched off by 0.9.
    EXPECT_GT(backdrop->color.a, 0.95f);
    stepSeconds(0.4f);
    EXPECT_NEAR(backdrop->color.a, 0.5f, 0.1f);
    stepSeconds(0.5f);
    EXPECT_FALSE(backdrop->isEnabled());
}

TEST_F(Yard, EverySignReadsTheSameFromBothSides) {
    openScene("yard");
    std::map<std::string, std::set<float>> facings; // by text, the ways along which it is read
    for (const Ref<WorldText> text : findAllComponents<WorldText>()) {
        if (text->object->path().find("/Sign/") != std::string::npos)
            facings[text->text].insert(std::round(text->object->forward().z));
    }
    // Without a minimum, a yard where no sign was found would pass the loop below unchecked.
    EXPECT_GT(facings.size(), 20);
    // Rounding has made each facing a whole number, so the sets can be compared exactly. One face
    // looks along +z and the other along -z; empty lines have nothing to read and are let through.
    for (const auto& [text, ways] : facings)
        EXPECT_TRUE(text.empty() || ways == std::set<float>({-1, 1})) << text;
}

// Read from the path before a station and from its plot behind the sign, the words are whole: from a few steps
// before either face, nothing of the signpost lies across the sight of either end of its lines.
TEST_F(Yard, NothingOfASignpostHidesItsWordsOnEitherFace) {
    openScene("yard");
    int read = 0;
    for (const Ref<WorldText> text : findAllComponents<WorldText>()) {
        if (text->text.empty() || text->object->path().find("/Sign/") == std::string::npos) continue;
        // Two levels up, past the face that holds the text, is the whole sign, so the board and
        // the opposite face are tested too.
        const Ref<SceneObject> sign = text->object->parent()->parent();
        const TextLayout& block = text->layout();
        // The layout's size times `unitSize` is the size in the text's own space; halved, it
        // reaches from the middle to an edge.
        const Vec2 half = Vec2{block.width, block.height} * (text->unitSize / 2);
        // A text is read along its forward direction, so the reader stands 4 units back against
        // it.
        const Vec3 reader = text->object->position() - text->object->forward() * 4;
        // Six points per text: its left and right ends, each at the middle and a quarter of the
        // block's height above and below. For a block 1 unit high, those are -0.25, 0 and 0.25.
        for (const float x : {-half.x, half.x})
            for (const float y : {-half.y / 2, 0.f, half.y / 2})
                EXPECT_FALSE(hiddenBy(sign, reader, text->object->pointToWorld({x, y, 0})))
                    << text->object->path() << " at " << x << ", " << y;
        ++read;
    }
    EXPECT_GT(read, 40);
}

// However long a translation runs, the words stay on the board's face.
TEST_F(Yard, EveryLineOfASignStaysOnItsBoardInEveryLanguage) {
    constexpr float faceWidth = 1.9f; // m, in the sign's own space
    // By their places in the list of language files, after the default.
    const std::vector<std::string> languages{"English", "Spanish", "French", "German", "Arabic"};
    // Counting starts at 1 because the default comes before these languages: 3 is French, found
    // here at index 2.
    for (int number = 1; number <= int(languages.size()); ++number) {
        relaunch(); // The language is read once, by the first scene that has the language files.
        // Must be set before the scene opens, since that is when the language is read.
        Preferences::setInt("language_selected", number);
        openScene("yard");
        for (const Ref<WorldText> text : findAllComponents<WorldText>()) {
            // The front is enough, as another test holds every text to being readable from both
            // sides.
            if (text->object->path().find("/Sign/Front/") == std::string::npos) continue;
            EXPECT_LE(text->layout().width * text->unitSize, faceWidth) << languages[number - 1] << ": " << text->text;
        }
    }
}

TEST_F(Yard, StepsSoundLikeTheGroundAndLeavePrints) {
    startAt("Devices", {-7, 0, -10});
    const Ref<footStepManager> steps = motor->stepManager;
    // Waits until the left foot's source is playing a clip from the pool of that surface. The
    // surface must be in the list of footsteps, as the entry found is used directly.
    const auto hears = [&](const std::string& surface) {
        const List<Asset<SoundClip>> clips =
            steps->footSteps.find([&](const auto& other) { return other->Name == surface; })->poolSounds;
        return stepUntil([&] {
            const bool sounding = steps->leftFootStep->audioSource->isPlaying();
            return sounding && clips.contains(steps->currentSoundEffect);
        });
    };
    const int printsBefore = steps->footPrints.size();
    // The key stays down to the end, so the walk crosses the gravel first and the wood after it;
    // the two expectations have to keep that order.
    drive("key W down");
    EXPECT_TRUE(hears("Gravel"));
    EXPECT_TRUE(hears("Wood"));
    // Stops the test here if prints are lacking, so that `last` below has one to give.
    ASSERT_GE(steps->footPrints.size(), printsBefore + 3);
    EXPECT_LT(distance(steps->footPrints.last()->position(), motor->object->position()), 1.5f);
}

TEST_F(Yard, KeysRunTheBodyRelativeToTheViewAndReleaseStopsIt) {
    startAt("Jumps", {0, 0, -14});
    // Turns the view off the world's axes. Looking straight ahead, a body that ignored the camera
    // would pass as well.
    drive("mouse by 300 0");
    stepSeconds(0.5f);
    const Vec3 view = motor->playerCameraTransform->forward();
    ASSERT_GT(view.x, 0.2f);
    drive("key S down");
    stepSeconds(1);
    // S runs against the view at 8 units a second: a view of (0.6, 0, 0.8) asks for a velocity of
    // (-4.8, 0, -6.4).
    EXPECT_TRUE(isNear(motor->mainRigidbody->velocity(), view * -8, 0.6f));
    drive("key S up");
    stepSeconds(0.4f);
    const Vec3 rest = position();
    stepSeconds(0.5f);
    EXPECT_TRUE(isNear(position(), rest));
}

TEST_F(Yard, StairsAreClimbedAndARampHolds) {
    // Each flight is climbed to its top, where the runner stands on the block it leads to.
    startAt("Stairs and ramp", {-7, 0, -8});
    const Ref<SceneObject> terrace = station->find("Terrace");
    // Letting go one unit before the block's centre leaves room to come to a stop on top of it.
    ASSERT_TRUE(runUntil("W", [&] { return position().z > terrace->localPosition().z - 1; }));
    EXPECT_NEAR(position().y, topOf(terrace), 0.03f);

    startAt("Stairs and ramp", {1.5f, 0, -5});
    const Ref<SceneObject> lookout = station->find("Lookout");
    ASSERT_TRUE(runUntil("W", [&] { return position().z > lookout->localPosition().z - 1; }));
    EXPECT_NEAR(position().y, topOf(lookout), 0.03f);

    startAt("Stairs and ramp", {-2.5f, 0, -8});
    ASSERT_TRUE(runUntil("W", [&] { return position().z > -2.5f; }));
    const Vec3 rest = position();
    // Between these heights the body has stopped partway up the slope, where it must then stay for
    // two seconds without sliding.
    EXPECT_GT(rest.y, 0.4f);
    EXPECT_LT(rest.y, 1.7f);
    stepSeconds(2);
    EXPECT_TRUE(isNear(position(), rest, 0.01f));
}

TEST_F(Yard, ABeamMakesThePlayerDuckUntilThereIsRoom) {
    startAt("Stairs and ramp", {7, 0, -8});
    ASSERT_TRUE(runUntil("W", [&] { return position().z > -1; }));
    // C is a toggle: this press crouches for the stretch up to z = 3.2, and the next one stands
    // the player up again.
    press("C");
    EXPECT_TRUE(motor->crouching);
    ASSERT_TRUE(runUntil("W", [&] { return position().z > 3.2f; }));
    press("C");
    EXPECT_FALSE(motor->crouching);
}

TEST_F(Yard, JumpDoubleJumpDashAndSlowFall) {
    startAt("Jumps", {0, 0, -8});
    const auto framesAloft = [&](int held) {
        const int start = Clock::frame();
        press("Space", held);
        // Gives the body time to leave the ground, or `lands` would be true at once.
        step(3);
        EXPECT_TRUE(lands());
        const int frames = Clock::frame() - start;
        stepSeconds(1);
        return frames;
    };
    // The held jump must last at least 7 frames longer than the tap. C++ doesn't fix which call
    // runs first; the pause at the end of each keeps the two jumps apart in either order.
    EXPECT_GT(framesAloft(42), framesAloft(1) + 6);

    doubleJump(14);
    step(20);
    EXPECT_GT(position().y, 4);
    EXPECT_TRUE(motor->landMark->isActive());
    EXPECT_NEAR(motor->landMark->position().y, 0.02f, 0.01f);
    // No direction key is pressed in this test, so getting from z = -8 to beyond -4.5 has to come
    // from X.
    press("X");
    ASSERT_TRUE(lands());
    EXPECT_GT(position().z, -4.5f);
    step(2);
    EXPECT_FALSE(motor->landMark->isActive());
}

TEST_F(Yard, AHighDropCostsHealthButADoubleJumpDoesNot) {
    startAt("Jumps", {8, 16, 1});
    const float before = motor->healthManager->getCurrentHealthAmount();
    // Tries an early, a middle and a late second jump, each taken on the spot from the high start,
    // and none may cost any health.
    for (const int framesApart : {14, 18, 24}) {
        doubleJump(framesApart);
        stepSeconds(2.5f);
        ASSERT_EQ(motor->healthManager->getCurrentHealthAmount(), before) << framesApart;
    }
    // Now the player runs off the edge. The fall must cost more than 10 health but leave more than
    // 50.
    ASSERT_TRUE(runUntil("S", [&] { return !motor->playerOnGround; }));
    ASSERT_TRUE(lands());
    EXPECT_LT(motor->healthManager->getCurrentHealthAmount(), before - 10);
    EXPECT_GT(motor->healthManager->getCurrentHealthAmount(), 50);
}

TEST_F(Yard, ADeckIsPassedFromBelowAndDroppedThrough) {
    startAt("One-way platforms", {0, 0, 1.5f});
    const Ref<SceneObject> lowestDeck = station->find("**/Deck");
    doubleJump(23);
    stepSeconds(2);
    EXPECT_NEAR(position().y, topOf(lowestDeck), 0.03f);
    press("S", 3);
    stepSeconds(1.5f);
    EXPECT_NEAR(position().y, 0, 0.03f);
    EXPECT_LT(std::abs(position().z), 2.4f); // Through it, not off its edge.
    EXPECT_TRUE(motor->playerOnGround);
}

TEST_F(Yard, TankControlsTurnOnTheSpotAndBackUp) {
    startAt("Tank controls", {0, 0, -4});
    ASSERT_TRUE(motor->isTankModeActive());
    const Vec3 start = position();
    ASSERT_TRUE(runUntil("D", [&] { return motor->object->forward().x > 0.9f; }));
    EXPECT_TRUE(isNear(position(), start, 0.1f));

    // Taken after the turn, so that the distances below are measured along the way the body now
    // faces.
    const Vec3 heading = motor->object->forward();
    press("S", 90);
    EXPECT_LT(dot(position() - start, heading), -1.5f);
    press("W", 60);
    // Measured from the start, not from where S left off: the body first makes up more than 1.5
    // units, then gains as much again. The unchanged heading shows that S backed up instead of
    // turning round.
    EXPECT_GT(dot(position() - start, heading), 1.5f);
    EXPECT_TRUE(isNear(motor->object->forward(), heading, 0.01f));
}

TEST_F(Yard, InASideViewATapTurnsThePlayerRightRound) {
    startAt("Side View", {-6, 0, 0});
    // The second pass starts from where the first left the body, facing right, so A must turn it
    // by a full 180 degrees. The key is down for only 3 frames, and the turn goes on after its
    // release.
    for (const auto& [key, way] : {std::pair{"D", Vec3::right}, {"A", Vec3::left}}) {
        press(key, 3);
        stepSeconds(1);
        EXPECT_TRUE(isNear(motor->object->forward(), way, 0.1f)) << key;
    }
}

TEST_F(Yard, AClickThrowsTheRopeOrPunchesByModeButNeverBoth) {
    for (const bool combat : {false, true}) {
        startAt("Jumps", {0, 0, -8});
        // Changes from the powers to close combat. The same click must then give the punch and no
        // rope, and without M the rope and no punch.
        if (combat) press("M");
        press("Mouse0", 6);
        EXPECT_EQ(motor->object->get<GrapplingHook>()->isInUse(), !combat);
        EXPECT_EQ(motor->animator->isInState("Punch 1", 3), combat);
    }
}

TEST_F(Yard, ModesCycleAndTheMenuChoosesAControlMode) {
    startAt("Jumps", {0, 0, -8});
    const auto modes = motor->object->get<playerStatesManager>();
    EXPECT_EQ(modes->currentPlayerModeText->text, "Powers");
    press("M");
    EXPECT_EQ(modes->currentPlayerModeText->text, "Close Combat");
    const std::string badge = modes->currentPlayerModeText->object->parent()->path();
    EXPECT_EQ(at(badge)->get<Shortcut>()->hint(), "M");
    tap(badge);
    EXPECT_EQ(modes->currentPlayerModeText->text, "Powers") << "the badge changes the mode as its key does";
    press("M");

    const auto regularIcon = modes->currentPlayerControlModeImage->texture;
    press("N");
    // With the menu open, M must not change the mode.
    press("M");
    EXPECT_EQ(modes->currentPlayerModeText->text, "Close Combat");
    tap(modes->playerControlModeMenu->find("List/Strafe Mode")->path());
    EXPECT_FALSE(modes->menuOpened);
    EXPECT_NE(modes->currentPlayerControlModeImage->texture, regularIcon);
    // In strafe mode D moves the body sideways while it keeps facing forward.
    press("D", 60);
    EXPECT_GT(position().x, 1);
    EXPECT_TRUE(isNear(motor->object->forward(), Vec3::forward, 0.1f));

    modes->checkPlayerStates();
    EXPECT_EQ(modes->currentControlStateName, "Regular Mode");
    press("N");
    press("Escape");
    EXPECT_FALSE(modes->playerControlModeMenu->isActive());
}

TEST_F(Yard, ASceneCanStartThePlayerInFirstPerson) {
    openObjects(R"([{"template": "yard/grounds"}, {"template": "managers"},
        {"template": "player/player", "author": [["Character", "playerStatesManager.setFirstPersonEditor"]]}])");
    stepSeconds(1);
    // No station is opened here, so `motor` is set by hand and the position is read in world
    // space.
    motor = at("Player/Character")->get<playerController>();
    EXPECT_TRUE(motor->firstPersonActive);
    EXPECT_FALSE(motor->usingAnimator);
    press("W", 60);
    EXPECT_GT(motor->object->position().z, 5);
}

TEST_F(Yard, ThirdPersonCanBeAuthoredBackAndAllComponentsSwitchTogether) {
    // The entries are listed in this order so that the second has to undo what the first set up.
    openObjects(R"([{"template": "yard/grounds"}, {"template": "managers"}, {"template": "player/player", "author": [
        ["Character", "playerStatesManager.setFirstPersonEditor"],
        ["Character", "playerStatesManager.setThirdPersonEditor"]]}])");
    stepSeconds(1);
    motor = at("Player/Character")->get<playerController>();
    EXPECT_TRUE(motor->usingAnimator && !motor->firstPersonActive);
    EXPECT_GT(distance(motor->mainCameraTransform->position(), motor->head->position()), 2);

    // Off comes first: the body must stay near the start, short of z = 1. Had it already run with
    // everything on, it would be past that mark and the check for off could not hold.
    for (const bool on : {false, true}) {
        motor->object->get<playerStatesManager>()->setAllControllerComponentsState(on);
        EXPECT_EQ(motor->playerCameraManager->isEnabled(), on);
        EXPECT_EQ(motor->mainCollider->isEnabled(), on);
        press("W", 40);
        EXPECT_EQ(motor->object->position().z > 1, on);
    }
}

TEST_F(Yard, TwoPlayersShareTheScreenAndThePause) {
    openScene("two_players");
    stepSeconds(1);
    const auto players = findComponent<playerCharactersManager>()->playerList;
    ASSERT_EQ(players.size(), 2);
    EXPECT_EQ(players[0]->playerCameraManager->mainCamera->viewport.width, 0.5f);
    EXPECT_EQ(players[1]->playerCameraManager->mainCamera->viewport.x, 0.5f);

    const auto z = [&](int player) { return players[player]->playerControllerSceneObject->position().z; };
    // The keys must drive the first player alone, both without a pad and after one has reported a
    // centred stick.
    for (const bool padPluggedIn : {false, true}) {
        if (padPluggedIn) drive("pad axis 1 0");
        stepSeconds(1);
        const float lead = z(0) - z(1);
        press("W", 40);
        EXPECT_GT(z(0) - z(1), lead + 2);
        press("Space", 10);
        EXPECT_TRUE(players[1]->playerControllerManager->playerOnGround);
        stepSeconds(1);
    }
    stepSeconds(0.5f);
    const float first = z(0);
    const float second = z(1);
    drive("pad axis 1 1");
    stepSeconds(1);
    EXPECT_NEAR(z(0), first, 0.01f);
    // Only the size of the move counts, as the direction that the axis stands for isn't tested
    // here.
    EXPECT_GT(std::abs(z(1) - second), 2);

    press("Escape");
    EXPECT_EQ(Clock::scale(), 0);
    // Time stops for both, and the second player's own pause manager must know of it.
    EXPECT_TRUE(players[1]->pauseManager->isMenuPaused());
    press("Escape");
    EXPECT_EQ(Clock::scale(), 1);
    EXPECT_FALSE(players[1]->pauseManager->isMenuPaused());
}

TEST_F(Yard, PlayersAreCopiedRemovedAndSwapped) {
    openScene("two_players");
    const auto manager = findComponent<playerCharactersManager>();
    manager->currentNumberOfPlayers = 3;
    manager->setNumberOfPlayers();
    ASSERT_EQ(manager->playerList.size(), 3);
    EXPECT_EQ(manager->playerList[2]->playerParentSceneObject->name(), "Player 3");
    // Three players meet a camera state laid out for two, hence the warning.
    manager->setCameraConfiguration();
    EXPECT_TRUE(warned("Camera state called 2 Players doesn't assign"));
    manager->currentNumberOfPlayers = 2; // The third player still has no rectangle.
    // Only the number has changed, since `setNumberOfPlayers` isn't called again: Player 3 still
    // exists and can be swapped in below.
    manager->setCameraConfiguration();
    manager->assignMapSystem();
    EXPECT_TRUE(warned("There is no map creator in the scene"));

    // Kept before the swap, because Player 3 must appear where the first player stood.
    const Vec3 place = manager->playerList[0]->playerControllerSceneObject->position();
    manager->setAsCurrentPlayerActive("Player 3");
    EXPECT_FALSE(at("Players/Player 1")->isActive());
    EXPECT_TRUE(isNear(at("Players/Player 3/Character")->position(), place));

    manager->setAsCurrentPlayerActive("Player 1");
    // Asking for no players still leaves one.
    manager->currentNumberOfPlayers = 0;
    manager->setNumberOfPlayers();
    EXPECT_EQ(manager->playerList.size(), 1);
}

} // namespace
} // namespace game
