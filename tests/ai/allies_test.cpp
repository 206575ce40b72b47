/*
 * Plays out a player character's list of allies in a small scene: how an ally joins, how his row
 * is labelled and numbered, and which orders reach him. Each test first calls openAllies, which
 * builds the scene and fills the list and ally references that the other helpers read. Allies then
 * enter the list through join, or in the first test by seeing the player, and orders go in as the
 * button that stands for them. Results are read from two sides, the flags and target on the ally's
 * navigation and the text on his row, so that the two cannot drift apart unnoticed.
 */
#include "ai/ai_on_floor.h"
#include "ai/allies/ai_hide_positions_manager.h"
#include "ai/allies/friend_list_manager.h"
#include "ai/brain/find_objectives_system.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"
#include "platform/ui/widget.h"

namespace game {
namespace {

/// The player's kind with the ally menu, two allies beside him and a guard farther off.
class Allies : public AIOnFloor {
protected:
    // Extra objects come as JSON objects separated by commas, without enclosing brackets, because
    // they are spliced into the array that open builds. An empty string adds no comma, which keeps
    // that array well formed.
    void openAllies(const std::string& more = "") {
        // The two remote events tie the names to addFriend and removeFriend, the first handing
        // over a scene object and the second a transform. Ally 2 gets no attack type so that one
        // order can be seen to reach one ally and pass over the other.
        open(std::string(R"({"template": "ui/canvas", "children": [{"template": "ai/ally_menu"}]},
            {"template": "ai/character", "name": "Hero", "position": [0, 0, -20],
             "with": {"faction": "Player", "factionIndex": 0},
             "overrides": {"Character": {"tag": "Player", "layer": "Player", "components": {
               "findObjectivesSystem": {"layerToCheckTargets": []},
               "friendListManager": {
                 "playerControllerManager": ".", "mainCollider": ".", "friendsMenuContent": "/Canvas/Allies",
                 "friendListElement": "/Canvas/Allies/List/Ally Row",
                 "attackButton": "/Canvas/Allies/Orders/Attack", "followButton": "/Canvas/Allies/Orders/Follow",
                 "waitButton": "/Canvas/Allies/Orders/Wait", "hideButton": "/Canvas/Allies/Orders/Hide",
                 "tagToLocate": ["Enemy"]},
               "remoteEventSystem": {"eventInfoList": [
                 {"Name": "Add AI To Friend List Manager", "useRegularEvent": false, "useSceneObjectOnEvent": true,
                  "eventToActiveSceneObject": [[".", "friendListManager.addFriend"]]},
                 {"Name": "Remove AI From Friend List Manager", "useRegularEvent": false, "useTransformOnEvent": true,
                  "eventToActiveTransform": [[".", "friendListManager.removeFriend"]]}]}}}}},
            {"template": "ai/ally", "name": "Ally 1", "position": [3, 0, -30]},
            {"template": "ai/ally", "name": "Ally 2", "position": [-3, 0, -30],
             "overrides": {"Character": {"components": {"findObjectivesSystem": {"attackType": "none"}}}}})") +
             (more.empty() ? "" : ", " + more));
        list = at("Hero/Character")->get<friendListManager>();
        ally1 = at("Ally 1/Character");
        ally2 = at("Ally 2/Character");
    }
    // Adds the ally directly, so he need not see the player first.
    void join(Ref<SceneObject> ally) { list->addFriend(ally); }
    // The row is an index into friendsList, not the number shown in the label; after a removal,
    // row 0 can read "2.- ". The index is not checked, so the list must already be that long.
    std::string stateText(int row) const { return list->friendsList[row]->currentState->text; }
    std::string nameText(int row) const { return list->friendsList[row]->nameText->text; }
    Ref<AINavMesh> walkerOf(Ref<SceneObject> ally) const { return ally->get<AINavMesh>(); }

    // The references are to the Character children, which carry the components, and not to the
    // template roots above them.
    Ref<friendListManager> list;
    Ref<SceneObject> ally1, ally2;
};

TEST_F(Allies, AnAllyWhoSeesThePlayerJoinsOnceNumberedAndFollowing) {
    openAllies();
    EXPECT_FALSE(at("Canvas/Allies")->isActiveSelf()) << "the menu starts closed";
    // Ally 1 stands at (3, 0, -30), so this brings the player from about 10.4 units away to 3.
    at("Hero/Character")->setPosition({3, 0, -27});
    step(3);
    ASSERT_EQ(ally1->get<findObjectivesSystem>()->partner, at("Hero/Character"));
    ASSERT_EQ(list->friendsList.size(), 1) << "his navigation announced him through the player's remote event";
    join(ally1);
    EXPECT_EQ(list->friendsList.size(), 1) << "the same ally keeps one row";
    EXPECT_EQ(nameText(0), "1.- " + list->friendsList[0]->Name);
    EXPECT_EQ(stateText(0), "State: Following");
    EXPECT_TRUE(list->friendsList[0]->friendListElement->isActiveSelf());
    EXPECT_EQ(list->friendsList[0]->friendListElement->name(), "New Friend List Element 1");
}

TEST_F(Allies, ARowNamesTheAllyAndWhatHeDoesInTheChosenLanguage) {
    // The brackets make every lookup visible. In "[State: [Following]]" the state word is
    // translated first and then the whole line, while the "1.- " of a name stays outside its
    // translation.
    Translation::setLookup([](const std::string& text) { return "[" + text + "]"; });
    openAllies();
    join(ally1);
    const std::string name = list->friendsList[0]->Name;
    EXPECT_EQ(nameText(0), "1.- [" + name + "]");
    EXPECT_EQ(stateText(0), "[State: [Following]]");
}

// The orders' buttons are drawn after the labels, and so over any of them that reaches under them.
TEST_F(Allies, ARowsNameAndStateLieClearOfItsOrders) {
    openAllies();
    join(ally1);
    step();
    const Ref<SceneObject> row = list->friendsList[0]->friendListElement;
    const Rect name = row->find("Name")->get<Widget>()->screenRect();
    const Rect state = row->find("State")->get<Widget>()->screenRect();
    EXPECT_FALSE(name.overlaps(state));
    for (const char* order : {"Attack", "Follow", "Wait", "Hide"})
        EXPECT_FALSE(state.overlaps(row->find(order)->get<Widget>()->screenRect())) << order;
}

TEST_F(Allies, OrdersGoToEachAllyByNameWithTheirTarget) {
    openAllies(R"({"name": "Hide Spots", "position": [10, 0, -30], "components": {"AIHidePositionsManager": {}}},
                  {"template": "ai/character", "name": "Foe", "position": [0, 0, 40],
                   "overrides": {"Character": {"tag": "Enemy"}}})");
    const auto spots = at("Hide Spots")->get<AIHidePositionsManager>();
    spots->addNewWayPoint();
    spots->addNewWayPoint();
    EXPECT_EQ(spots->hidePositionList[1]->position(), spots->hidePositionList[0]->position() + Vec3::forward);
    // The scene's overrides leave this reference out, and hide orders need it to find a target.
    list->hidePositionsManager = spots;
    join(ally1);
    join(ally2);

    list->setGeneralOrder(list->attackButton);
    EXPECT_TRUE(walkerOf(ally1)->attacking);
    EXPECT_EQ(walkerOf(ally1)->currentTarget, at("Foe/Character"));
    EXPECT_EQ(stateText(0), "State: Attacking");
    EXPECT_FALSE(walkerOf(ally2)->attacking) << "an ally without an attack type is passed over";
    EXPECT_EQ(stateText(1), "State: Following");
    EXPECT_FALSE(list->friendsList[1]->attackButton->object->isActiveSelf());

    EXPECT_EQ(list->friendsList[1]->hideButton->onClick.wiredCount(), 1);
    // The button passed in tells both the order and the row, hence the ally; no click is
    // simulated.
    list->setIndividualOrder(list->friendsList[1]->hideButton);
    EXPECT_TRUE(walkerOf(ally2)->hiding);
    EXPECT_EQ(walkerOf(ally2)->currentTarget, spots->hidePositionList[0]) << "the nearest hide position";
    EXPECT_TRUE(walkerOf(ally1)->attacking) << "a row's order is for that row's ally";

    list->callToFriends();
    EXPECT_TRUE(walkerOf(ally1)->following);
    EXPECT_TRUE(walkerOf(ally2)->following);
    EXPECT_EQ(stateText(0), "State: Following");
}

TEST_F(Allies, NothingIsSentWithoutAnEnemyOrAHidePosition) {
    // Neither a foe nor a hide position manager is added here, so an order finds no target and
    // must leave both the flags and the label as they were.
    openAllies();
    join(ally1);
    list->setGeneralOrder(list->attackButton);
    list->setGeneralOrder(list->hideButton);
    list->setIndividualOrder(list->friendsList[0]->hideButton);
    EXPECT_FALSE(walkerOf(ally1)->attacking);
    EXPECT_FALSE(walkerOf(ally1)->hiding);
    EXPECT_EQ(stateText(0), "State: Following");
}

// The orders to all allies stand in the menu only while there is an ally to take them.
TEST_F(Allies, TheOrdersToAllShowOnlyWhileAnAllyFollows) {
    openAllies();
    const auto ordersShown = [&] {
        std::vector<bool> shown;
        // Reads each button's own active flag, so the result does not depend on whether the menu
        // around it is open.
        for (const Ref<Button>& order : {list->attackButton, list->followButton, list->waitButton, list->hideButton})
            shown.push_back(order->object->isActiveSelf());
        return shown;
    };
    step();
    EXPECT_EQ(ordersShown(), std::vector<bool>(4, false)) << "before any ally";
    // No step follows the join or the removal, so the buttons have to change within those calls.
    join(ally1);
    EXPECT_EQ(ordersShown(), std::vector<bool>(4, true)) << "once one joined";
    list->removeFriend(ally1);
    EXPECT_EQ(ordersShown(), std::vector<bool>(4, false)) << "once he left";
}

TEST_F(Allies, ARemovedAllyLeavesTheOthersNumbersUntilTheNextJoinsAndADestroyedOneTakesNoOrders) {
    openAllies(R"({"template": "ai/ally", "name": "Ally 3", "position": [0, 0, -35]})");
    join(ally1);
    join(ally2);
    list->removeFriend(ally1);
    ASSERT_EQ(list->friendsList.size(), 1);
    // Ally 2 has moved to index 0 but keeps his old number; the next join renumbers the rows,
    // which turns his "2.- " into "1.- ".
    EXPECT_EQ(nameText(0), "2.- " + list->friendsList[0]->Name);
    join(at("Ally 3/Character"));
    EXPECT_EQ(nameText(0), "1.- " + list->friendsList[0]->Name);

    // He is destroyed without removeFriend, so his entry stays at index 0, ahead of Ally 3. An
    // order has to get past the dead entry to reach the living ally behind it.
    destroy(at("Ally 2"));
    step();
    list->setGeneralOrder(list->attackButton); // Asks each ally whether he can attack.
    list->callToFriends();
    EXPECT_TRUE(walkerOf(at("Ally 3/Character"))->following);
}

} // namespace
} // namespace game
