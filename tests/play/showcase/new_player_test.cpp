// What a new player meets in the compound, the vault, the yard's scene gate and the range when he does what their cards and signs say.

#include "ai/allies/friend_list_manager.h"
#include "ai/brain/find_objectives_system.h"
#include "damage/health/health.h"
#include "devices/switches/interaction_object_message.h"
#include "devices/terminals/access_terminal.h"
#include "devices/terminals/computer_device.h"
#include "foundation/devices/electronic_device.h"
#include "foundation/modes/player_states_manager.h"
#include "foundation/motor/player_controller.h"
#include "map/map_system.h"
#include "platform/physics/collider.h"
#include "platform/ui/shortcut.h"
#include "platform/ui/text.h"
#include "powers/controller/other_powers.h"
#include "support/range_player_test.h"
#include "support/runner_bot.h"
#include "support/yard_player_test.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/player_weapons_manager.h"
#include "weapons/placement/ik_weapon_system.h"

#include <regex>

namespace game {
namespace {

/// The mode that the badge at the top right names.
std::string modeBadge(const Ref<SceneObject>& hero) { return hero->get<playerStatesManager>()->currentPlayerModeText->text; }

/// The least and most x and z of a map part's numbered corners.
std::pair<Vec2, Vec2> cornersOf(const Ref<SceneObject>& part) {
    Vec2 least{infinity, infinity};
    Vec2 most{-infinity, -infinity};
    for (const Ref<SceneObject>& corner : part->children()) {
        if (corner->name().size() != 3) continue; // The corners are numbered; the label and the tile are not.
        least = {std::min(least.x, corner->position().x), std::min(least.y, corner->position().z)};
        most = {std::max(most.x, corner->position().x), std::max(most.y, corner->position().z)};
    }
    return {least, most};
}

class CompoundAsANewPlayer : public PlayTest {
protected:
    CompoundAsANewPlayer() {
        openScene("compound");
        hero = at("Players/Player 1/Character");
        step(30);
    }
    void runTo(Vec3 place, float reach) {
        const auto way = [&] { return (place - hero->position()).withY(0); };
        EXPECT_TRUE(RunnerBot(*world).moveUntil(way, [&] { return way().length() < reach; })) << place.x << place.z;
    }
    Ref<IKWeaponSystem> pistol() const { return hero->find("**/Weapons/Pistol")->get<IKWeaponSystem>(); }

    Ref<SceneObject> hero;
};

// The card: "Walk over the pistol a few steps to your right to take it: H draws or stows it, left click fires, right click aims."
TEST_F(CompoundAsANewPlayer, ThePistolAheadIsTakenByWalkingOverItAndHDrawsItToAimAndFire) {
    EXPECT_EQ(modeBadge(hero), "Weapons");
    runTo(at("Player Pistol")->position(), 0.3f);
    ASSERT_TRUE(stepUntil([&] { return pistol()->weaponEnabled; }, 2)) << "walking over it takes it";
    press("H");
    ASSERT_TRUE(stepUntil([&] { return pistol()->carryingWeapon; }, 3));
    stepSeconds(1);

    const auto arms = hero->get<playerWeaponsManager>();
    drive("key Mouse1 down");
    ASSERT_TRUE(stepUntil([&] { return arms->aimingInThirdPerson && !pistol()->moving; }, 3));
    const int rounds = pistol()->weaponSystemManager->getWeaponClipSize();
    press("Mouse0");
    step(10);
    EXPECT_EQ(pistol()->weaponSystemManager->getWeaponClipSize(), rounds - 1);
    drive("key Mouse1 up");
    EXPECT_TRUE(stepUntil([&] { return !arms->aimingInThirdPerson; }, 2)) << "the aim lasts while the button is held";
}

// The card sends a new player to the pistol first. It lies beyond the reach of the yard guard's sight, his all-round
// sphere and the wedge ahead, from every point of his round, and a player who takes it and draws it there is left
// alone while the guard walks a whole round past him: 2.5 m ahead of the gate, it lay within the guard's sphere as he
// went by, and a player who had just taken it was seen and brought down.
TEST_F(CompoundAsANewPlayer, ThePistolAheadLiesOutOfTheYardGuardsSightAllRoundHisRound) {
    const Vec3 pistolAt = at("Player Pistol")->position().withY(0);
    const Ref<SceneObject> guard = at("Guards/Yard Guard/Character");
    const float body = hero->get<CapsuleCollider>()->radius();
    const auto wedge = guard->find("Sight")->get<BoxCollider>();
    const float reach = std::max(guard->find("Vision")->get<SphereCollider>()->radius(), wedge->size().x / 2) + body;
    const List<Ref<SceneObject>> round = at("Patrol Routes/Patrol_1")->children();
    for (int leg = 0; leg < round.size(); ++leg) {
        const Vec3 from = round[leg]->position().withY(0);
        const Vec3 to = round[(leg + 1) % round.size()]->position().withY(0);
        const float along = clamp(dot(pistolAt - from, (to - from).normalized()), 0, distance(from, to));
        EXPECT_GT(distance(pistolAt, from + (to - from).normalized() * along), reach) << "leg " << leg + 1;
    }

    runTo(at("Player Pistol")->position(), 0.3f);
    ASSERT_TRUE(stepUntil([&] { return pistol()->weaponEnabled; }, 2));
    press("H");
    const auto takenFor = [&] {
        for (const Ref<findObjectivesSystem> brain : findAllComponents<findObjectivesSystem>())
            if (brain->enemies.contains(hero) || brain->posibleThreat == hero) return brain->object->parent()->name();
        return std::string();
    };
    constexpr float roundSeconds = 30; // his round of four legs and four waits, as walked
    EXPECT_FALSE(stepUntil([&] { return !takenFor().empty(); }, roundSeconds)) << "noticed by " << takenFor();
    EXPECT_EQ(hero->get<health>()->healthAmount, hero->get<health>()->maxhealthAmount);
}

// With empty hands right click aimed a power that stayed on after the button was let go, and a character who aims a
// power cannot crouch: C did nothing until right click was pressed again.
TEST_F(CompoundAsANewPlayer, ARightClickWithEmptyHandsLeavesCToCrouch) {
    press("Mouse1", 10);
    step(10);
    EXPECT_FALSE(hero->get<otherPowers>()->isAimingPower());
    press("C");
    step(5);
    EXPECT_TRUE(hero->get<playerController>()->crouching);
}

// The depot's hands are neither friend nor foe: walking by them, they neither follow the player nor show in his
// allies' menu, as only the scout does.
TEST_F(CompoundAsANewPlayer, TheDepotHandsFollowNobodyWhoWalksByThem) {
    for (const char* hand : {"People/Worker/Character", "People/Civilian/Character"}) {
        SCOPED_TRACE(hand);
        const Ref<SceneObject> character = at(hand);
        hero->setPosition(character->position() + Vec3{2, 0, 0});
        stepSeconds(1.5f);
        EXPECT_FALSE(character->get<findObjectivesSystem>()->partner);
        EXPECT_TRUE(hero->get<friendListManager>()->friendsList.empty());
    }
}

// The card: "The scout by the car on your right joins you." Nothing had said where the ally was, or how he came to
// take orders: walking right from the gate, the player meets him and he follows.
TEST_F(CompoundAsANewPlayer, TheScoutOnTheRightJoinsThePlayerWhoWalksUpToHim) {
    const Ref<SceneObject> scout = at("People/Ally/Character");
    EXPECT_GT(dot(scout->position() - hero->position(), hero->right()), 15) << "well to the right of the gate";
    const Ref<friendListManager> allies = hero->get<friendListManager>();
    runTo(scout->position(), 4);
    EXPECT_TRUE(stepUntil([&] { return !allies->friendsList.empty(); }, 3)) << "he joins once he sees the player";
}

// The yard's corners, in the map's own part of it, give its half width and depth: the open map's square window
// takes in the whole yard around a player at its south gate, with the names of its parts still written.
TEST_F(CompoundAsANewPlayer, TheMapOpensAtAZoomThatTakesInTheYard) {
    const auto [least, most] = cornersOf(at("Map/Compound/Building Content/Floor-000/001 (Yard)"));
    const Vec2 half = (most - least) / 2;
    ASSERT_GT(half.x, 20) << "the yard's corners were read";
    const auto map = at("Players/Player 1/Managers")->get<mapSystem>();
    press("F4");
    stepSeconds(1.2f);
    ASSERT_TRUE(map->mapOpened);
    EXPECT_GE(map->mainMapCamera->orthographicSize, std::max(half.x, half.y));
    EXPECT_LE(map->mainMapCamera->orthographicSize, map->zoomToActivateTextIcons);
}

// The map drew the vault's first three plots only: at the pads and the lifts, the minimap showed nothing but black,
// and the map had no name for the halls that the signs send the player to.
class VaultAsANewPlayer : public PlayTest {};

TEST_F(VaultAsANewPlayer, EveryStationLiesOnAPlotOfTheMap) {
    openScene("vault");
    for (const Ref<SceneObject>& station : at("Stations")->children()) {
        SCOPED_TRACE(station->name());
        const Vec2 place{station->position().x, station->position().z};
        bool drawn = false;
        for (const Ref<SceneObject>& part : at("Map/Vault/Building Content/Floor-000")->children()) {
            if (part->name() == "001 (Grounds)") continue;
            const auto [least, most] = cornersOf(part);
            drawn = drawn || (place.x > least.x && place.x < most.x && place.y > least.y && place.y < most.y);
        }
        EXPECT_TRUE(drawn);
    }
}

/// The vault's terminal hall.
class TerminalHallAsANewPlayer : public YardPlayerTest {
protected:
    TerminalHallAsANewPlayer() {
        sceneName = "vault";
        openStation("Terminal Hall", {0, 0, -9});
    }
    /// Set-up: at the hall's entrance in front of that device; then walks forward until the player reaches it.
    void walkUpTo(const std::string& device, float stopShortBy) {
        const Vec3 place = station->pointToLocal(station->find(device)->position());
        hero->setPosition(station->pointToWorld({place.x, 0, -9}));
        stepSeconds(0.5f);
        drive("key W down");
        EXPECT_TRUE(stepUntil([&] { return station->pointToLocal(hero->position()).z >= place.z - stopShortBy; }));
        drive("key W up");
        step(2);
    }
    void typeLine(const std::string& text) {
        for (const char letter : text)
            press(std::isdigit(letter) ? fmt::format("Alpha{}", letter) : std::string(1, char(std::toupper(letter))));
    }
    /// What the note by the keypads says, as the player reads it: E shows it.
    std::string readTheNote() {
        walkUpTo("Codes Note", 0.9f);
        const auto note = station->find("Codes Note")->get<interactionObjectMessage>();
        press("E");
        step(5);
        EXPECT_TRUE(note->usingDevice) << "E reads it";
        return note->message;
    }
    static std::string firstMatch(const std::string& text, const std::string& pattern) {
        std::smatch found;
        EXPECT_TRUE(std::regex_search(text, found, std::regex(pattern))) << pattern << " in " << text;
        return found.size() > 1 ? found[1].str() : "";
    }
};

// Nothing in the hall gave the left keypad's code or the computer's password, which the sign asks the player to type.
TEST_F(TerminalHallAsANewPlayer, TheNoteGivesTheLeftKeypadsCodeAndTheComputersPassword) {
    const std::string note = readTheNote();
    std::string code = firstMatch(note, "code is ([0-9 ]+)\\.");
    std::erase(code, ' ');
    const std::string password = firstMatch(note, "password is (\\w+)\\.");

    walkUpTo("Keypad", 1.4f);
    const auto keypad = station->find("Keypad")->get<accessTerminal>();
    press("E");
    stepSeconds(1.2f);
    ASSERT_TRUE(keypad->usingDevice);
    typeLine(code);
    step(2);
    EXPECT_TRUE(keypad->unlocked) << code;

    walkUpTo("Computer", 1.6f);
    const auto computer = station->find("Computer")->get<computerDevice>();
    press("E");
    stepSeconds(1.5f);
    ASSERT_TRUE(computer->usingDevice);
    typeLine(password);
    press("Return");
    EXPECT_TRUE(computer->unlocked) << password;
}

class SceneGateAsANewPlayer : public YardPlayerTest {
protected:
    SceneGateAsANewPlayer() { openStation("Scene Gate", {0, 0, -4}); }

    bool listShows() { return station->find("Scene Terminal/Gate Canvas/Scenes")->isActive(); }
};

// The scene list said nowhere how to leave it: its close button does, by a click or a finger, and E, which its cap
// shows, does as well; the arrows still walk the scenes alone.
TEST_F(SceneGateAsANewPlayer, TheListClosesByItsButtonOrTheKeyOnItsCap) {
    press("E");
    stepSeconds(1);
    ASSERT_TRUE(listShows()) << "E at the terminal lists the scenes";
    const std::string close = "Stations/Scene Gate/Scene Terminal/Gate Canvas/Scenes/Close";
    tap(close);
    stepSeconds(1);
    EXPECT_FALSE(listShows());
    EXPECT_FALSE(station->find("Scene Terminal/Gate Terminal")->get<electronicDevice>()->usingDevice);

    press("E");
    stepSeconds(1);
    ASSERT_TRUE(listShows()) << "the terminal is used again after its button closed it";
    EXPECT_EQ(at(close)->get<Shortcut>()->hint(), "E");
    press("E");
    stepSeconds(1);
    EXPECT_FALSE(listShows());

    // The arrows walk the scenes, not the button: the first brings the ring to the first scene.
    press("E");
    stepSeconds(1);
    press("DownArrow");
    press("DownArrow");
    press("Return");
    stepSeconds(1);
    EXPECT_EQ(drive("stats")["scene"], "range");
}

class TowerAsANewPlayer : public PlayTest {};

// The cut-in's flight passed over its focus, where for two seconds the camera looked down at bare grass: it goes
// round the plaza, looking across it, until it flies back to the player.
TEST_F(TowerAsANewPlayer, TheCutInLooksAcrossThePlazaAllTheWay) {
    openScene("tower");
    const Ref<SceneObject> hero = at("Players/Player 1/Character");
    const Ref<SceneObject> camera = at("Players/Player 1")->find("**/Main Camera");
    const Ref<SceneObject> rig = camera->parent();
    hero->setPosition(at("Missions/Cut In/Plate")->position());
    ASSERT_TRUE(stepUntil([&] { return !camera->parent(); }, 1)) << "the plate lends the camera to the flight";
    float steepest = 0; // degrees below the horizon
    ASSERT_TRUE(stepUntil(
        [&] {
            steepest = std::max(steepest, 90 - angleBetween(camera->forward(), Vec3::down));
            return camera->parent() == rig;
        },
        30));
    EXPECT_LT(steepest, 50);
}

class RangeAsANewPlayer : public RangePlayerTest {};

// The card: "M changes to the powers". With a weapon in hand the mode key was refused, so it did nothing; now it puts
// the weapon away, and coming round to the weapons again draws it.
TEST_F(RangeAsANewPlayer, MWithTheRifleDrawnPutsItAwayForThePowersAndComingBackDrawsIt) {
    enter("Rifle", {0, 0, -8.4f});
    take("Rifle");
    draw("Rifle");
    press("M");
    stepSeconds(1.5f);
    EXPECT_EQ(modeBadge(hero), "Powers");
    EXPECT_FALSE(weapon("Rifle")->carryingWeapon);
    EXPECT_TRUE(hero->get<otherPowers>()->powersModeActive);

    for (const char* next : {"Close Combat", "Weapons"}) {
        press("M");
        stepSeconds(1.5f);
        EXPECT_EQ(modeBadge(hero), next);
    }
    EXPECT_TRUE(weapon("Rifle")->carryingWeapon);
}

} // namespace
} // namespace game
