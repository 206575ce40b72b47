/*
 * Checks the faction table and its members without any brain: who counts as friend, enemy or
 * neutral, how an attack changes that, and whom an alert reaches. The tests act through one
 * member, which consults and changes the shared table, and then read the table's relations or the
 * counters of the listeners beside the members. The fixture's constructor builds the same five
 * members for each test, while the last two tests start from tables of their own and edit them.
 */
#include "ai/factions/character_faction_manager.h"
#include "ai/factions/faction_system.h"
#include "support/game_test.h"

namespace game {

/// Counts the faction's two messages, as a brain would answer them.
class factionListener : public Component {
public:
    int alerts = 0;
    int looksAround = 0;
    Ref<SceneObject> lastTarget;

    // The tests never call this or the method below. Both are reached by name from the faction
    // code, so the names have to match the messages it sends.
    void enemyAlert(Ref<SceneObject> target) {
        ++alerts;
        lastTarget = target;
    }
    void checkCharactersAroundAI() { ++looksAround; }
};
COMPONENT(factionListener, METHODS(enemyAlert, checkCharactersAroundAI), CODE_ONLY(alerts, looksAround, lastTarget));

namespace {

using relationType = factionSystem::relationType;

class Factions : public GameTest {
protected:
    Factions() {
        // The one pattern is repeated for each entry of `each`, whose values fill the `$` places.
        // An index must be the row of the named faction in the template's table: Player 0, Guards
        // 1, Allies 2, Civilians 3. Near and Far lie on both sides of the 10 m used as alert
        // radius.
        openObjects(R"([{"template": "ai/factions"},
            {"name": "$name", "position": "$at", "components": {
                "characterFactionManager": {"factionName": "$faction", "factionIndex": "$index"}, "factionListener": {}},
             "each": [{"name": "Guard", "faction": "Guards", "index": 1, "at": [0, 0, 0]},
                      {"name": "Near", "faction": "Guards", "index": 1, "at": [0, 0, 10]},
                      {"name": "Far", "faction": "Guards", "index": 1, "at": [0, 0, 10.5]},
                      {"name": "Walker", "faction": "Civilians", "index": 3, "at": [5, 0, 0]},
                      {"name": "Hero", "faction": "Player", "index": 0, "at": [0, 0, -5]}]}])");
        table = at("Factions")->get<factionSystem>();
        // Gives the members a frame to start before a test uses them.
        step();
    }
    Ref<characterFactionManager> member(const std::string& name) { return at(name)->get<characterFactionManager>(); }
    Ref<factionListener> ears(const std::string& name) { return at(name)->get<factionListener>(); }
    // Reads one direction only, the view that this faction holds of the other. The opposite view
    // is a separate entry and may differ.
    relationType relation(int faction, const std::string& other) {
        for (const auto& entry : table->factionList[faction].relationWithFactions)
            if (entry.factionName == other) return entry.relation;
        // `ADD_FAILURE` marks the test as failed but does not leave the function, so a value must
        // still be returned.
        ADD_FAILURE() << "no relation to " << other;
        return relationType::friend_;
    }

    Ref<factionSystem> table;
};

TEST_F(Factions, AnswerByRelationAndTakeAMissingOneOrAMissingFactionForHostile) {
    struct Case {
        int own;
        std::string other;
        // Three separate answers, because they do not exclude each other: an unknown name such as
        // Strangers, or an index of 9 or -1, is answered as enemy and neutral at once.
        bool friendly, enemy, neutral;
    };
    for (const Case& c : {Case{1, "Guards", true, false, false},
                          {1, "Player", false, true, false},
                          {1, "Civilians", false, false, true},
                          {0, "Allies", true, false, false},
                          {1, "Strangers", false, true, true},
                          {9, "Guards", false, true, true},
                          {-1, "Guards", false, true, true}}) {
        EXPECT_EQ(table->isCharacterFriendly(c.own, c.other), c.friendly) << c.own << " about " << c.other;
        EXPECT_EQ(table->isCharacterEnemy(c.own, c.other), c.enemy) << c.own << " about " << c.other;
        EXPECT_EQ(table->isCharacterNeutral(c.own, c.other), c.neutral) << c.own << " about " << c.other;
    }
}

TEST_F(Factions, AnAttackBetweenMembersIsHostileOnlyWithFriendlyFire) {
    EXPECT_FALSE(member("Guard")->isAttackerEnemy("Guards"));
    // Row 1 is the Guards' own. The setting belongs to the attacked member's faction, so the
    // Player row is untouched and the Hero's answer below stays false.
    table->factionList[1].friendlyFireTurnIntoEnemies = true;
    EXPECT_TRUE(member("Guard")->isAttackerEnemy("Guards"));
    EXPECT_TRUE(member("Guard")->isAttackerEnemy("Allies")) << "an enemy";
    EXPECT_FALSE(member("Hero")->isAttackerEnemy("Allies")) << "a friend, in a faction that does not turn";
}

TEST_F(Factions, AnAttackTurnsTheAttackedFactionForGoodAndHasItLookAgain) {
    // The call answers and also acts: the attacked member's row turns from neutral to enemy, and
    // its faction is told to look around.
    EXPECT_TRUE(member("Walker")->isAttackerEnemy("Player"));
    EXPECT_EQ(relation(3, "Player"), relationType::enemy);
    EXPECT_EQ(relation(0, "Civilians"), relationType::neutral) << "the attacker's view stays";
    // The message stays within the attacked faction: its one member hears it once, a guard not at
    // all.
    EXPECT_EQ(ears("Walker")->looksAround, 1);
    EXPECT_EQ(ears("Guard")->looksAround, 0);
}

TEST_F(Factions, WithoutTurningTheFactionOnlyTheAttackedTakesTheAttackerForAnEnemy) {
    // The switch is read from the attacked side, row 3. The answer stays true for the Walker
    // himself, but the shared relation and the other members are left alone.
    table->factionList[3].turnFactionToEnemy = false;
    EXPECT_TRUE(member("Walker")->isAttackerEnemy("Player"));
    EXPECT_EQ(relation(3, "Player"), relationType::neutral);
    EXPECT_EQ(ears("Walker")->looksAround, 0);
}

TEST_F(Factions, AFactionIndexOutsideTheTableTurnsAndAlertsNobody) {
    // The table has five factions, 0 to 4, so 7 is no row. The three calls below each have to cope
    // with it without touching another row.
    member("Walker")->factionIndex = 7;
    EXPECT_TRUE(member("Walker")->isAttackerEnemy("Player"));
    table->changeFactionRelation(7, "Player", relationType::friend_);
    // A radius of 100 m covers the whole scene, so the silence is due to the index and not to
    // distance.
    member("Walker")->alertFactionOnSpotted(100, at("Hero"), Vec3::zero);
    EXPECT_EQ(relation(3, "Player"), relationType::neutral);
    // Neither counter can fall, so a sum of zero means that both are zero.
    EXPECT_EQ(ears("Walker")->looksAround + ears("Walker")->alerts, 0);
}

TEST_F(Factions, AMemberWhoseIndexIsNoFactionIsWarnedOf) {
    // Shows that the fixture's own members raise no such warning, so the one found below comes
    // from Stray.
    EXPECT_FALSE(warned("factionIndex"));
    // 5 is the first index past a table of five, the value that a comparison off by one would let
    // through.
    make(
        R"({"name": "Stray", "components": {"characterFactionManager": {"factionName": "Guards", "factionIndex": 5}}})");
    step();
    EXPECT_TRUE(warned("factionIndex 5 of Stray"));
}

TEST_F(Factions, AnAlertReachesTheFactionWithinItsRadiusEdgeIncluded) {
    // Near stands at exactly 10 m and is reached, so the comparison includes equality; Far at 10.5
    // m is not. Walker is only 5 m away but belongs to another faction.
    member("Guard")->alertFactionOnSpotted(10, at("Hero"), Vec3::zero);
    EXPECT_EQ(ears("Guard")->alerts, 1) << "the alerting member too";
    EXPECT_EQ(ears("Near")->alerts, 1);
    EXPECT_EQ(ears("Near")->lastTarget, at("Hero"));
    EXPECT_EQ(ears("Far")->alerts, 0);
    EXPECT_EQ(ears("Walker")->alerts, 0);
}

TEST_F(Factions, AMemberThatIsGoneIsPassedOver) {
    // Near is the only one to have detected the Hero, so once Near is gone nobody holds him as an
    // enemy.
    member("Near")->addDetectedEnemyFromFaction(at("Hero"));
    // Destroyed at once and with no frame after it, so the calls below must manage without a
    // clean-up in between.
    destroyNow(at("Near"));
    EXPECT_FALSE(member("Guard")->isCharacterDetectedAsEnemyByOtherFaction(at("Hero")));
    member("Guard")->alertFactionOnSpotted(10, at("Hero"), Vec3::zero);
    EXPECT_EQ(ears("Guard")->alerts, 1);
    EXPECT_EQ(table->characterFactionManagerList.size(), 4);
}

TEST_F(Factions, DetectedEnemiesAreForgottenOnDeath) {
    member("Guard")->addDetectedEnemyFromFaction(at("Hero"));
    // The second entry of the same target is ignored, so a single removal is enough to forget him.
    member("Guard")->addDetectedEnemyFromFaction(at("Hero"));
    EXPECT_EQ(member("Guard")->currentDetectedEnemyList.size(), 1);
    // Walker is a civilian while the record is a guard's: the question goes through all members of
    // the table, not just the asker's faction.
    EXPECT_TRUE(member("Walker")->isCharacterDetectedAsEnemyByOtherFaction(at("Hero"))) << "whoever asks";
    // Takes the member out of the table, and its detections drop out of the search with it. The
    // object itself lives on, which is why it can still be looked up below.
    member("Guard")->removeCharacterDeadFromFaction();
    EXPECT_FALSE(member("Walker")->isCharacterDetectedAsEnemyByOtherFaction(at("Hero")));
    EXPECT_FALSE(table->characterFactionManagerList.contains(member("Guard")));
}

TEST_F(Factions, ACharacterChangesOnlyToAFactionThatExists) {
    member("Walker")->changeCharacterToFaction("Allies");
    // The number is looked up from the name, so name and index change together: Allies is row 2.
    EXPECT_EQ(member("Walker")->factionIndex, 2);
    // An unknown name changes nothing, and the member stays with the Allies.
    member("Walker")->changeCharacterToFaction("Pirates");
    EXPECT_EQ(member("Walker")->getFactionName(), "Allies");
    EXPECT_TRUE(member("Walker")->checkIfCharacterBelongsToFaction("Allies", at("Walker")));
}

using FactionAuthoring = GameTest;

TEST_F(FactionAuthoring, NewFactionsBefriendTheOthersByTheirNamesThen) {
    openObjects(R"([{"name": "Factions", "components": {"factionSystem": {}}}])");
    const auto table = at("Factions")->get<factionSystem>();
    // The first faction finds no others, so it starts without relations. The second gives each of
    // the two one relation to the other.
    table->addFaction();
    // Renamed before the second is added, because a relation takes the name that the other faction
    // bears at that moment: the second records "A", the first records the default name.
    table->factionList[0].Name = "A";
    table->addFaction();
    ASSERT_EQ(table->factionList.size(), 2);
    ASSERT_EQ(table->factionList[0].relationWithFactions.size(), 1);
    EXPECT_EQ(table->factionList[0].relationWithFactions[0].factionName, "New Faction");
    EXPECT_EQ(table->factionList[0].relationWithFactions[0].relation, relationType::friend_);
    EXPECT_EQ(table->factionList[1].relationWithFactions[0].factionName, "A");
    EXPECT_EQ(table->getFactionStringList(), (List<std::string>{"A", "New Faction"}));
}

TEST_F(FactionAuthoring, ARemovalRenumbersTheRelationsAndEndsAMomentLater) {
    openObjects(R"([{"template": "ai/factions"}])");
    const auto table = at("Factions")->get<factionSystem>();
    // Row 1 is the Guards. The Player's four relations shrink to three, and their indices 2, 3 and
    // 4 move down to 1, 2 and 3 so that they still point at the right rows.
    table->removeFaction(1);
    EXPECT_TRUE(table->removingFaction);
    const auto& player = table->factionList[0].relationWithFactions;
    ASSERT_EQ(player.size(), 3);
    EXPECT_EQ(player[0].factionName, "Allies");
    EXPECT_EQ(player[0].factionIndex, 1);
    EXPECT_EQ(player[2].factionIndex, 3);
    // The flag outlives the call and is cleared by later frames, so it has to be checked on both
    // sides of this step.
    step(2);
    EXPECT_FALSE(table->removingFaction);
    EXPECT_EQ(table->factionStringList, (List<std::string>{"Player", "Allies", "Civilians", "Friend Turrets"}));
}

} // namespace
} // namespace game
