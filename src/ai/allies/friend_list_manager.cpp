/*
 * Keeps a list of allies, each tied to a menu row cloned from a hidden template, and turns button
 * presses into remote events on those allies. A pressed button arrives as an argument and is
 * compared with the stored buttons to find the order, and for a row's button also the ally.
 * Individual and general orders both end in sendOrder, which fires the event and rewrites the
 * row's state text. Opening or closing the menu passes one check before the pause manager, the
 * player and a driven vehicle are told.
 */
#include "ai/allies/friend_list_manager.h"

#include "ai/allies/ai_hide_positions_manager.h"
#include "ai/allies/friend_list_element.h"
#include "ai/brain/find_objectives_system.h"
#include "common/references.h"
#include "damage/health/health.h"
#include "damage/router/apply_damage.h"
#include "foundation/events/remote_event_system.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/seats/ik_driving_system.h"

#include <fmt/format.h>

namespace game {

RECORD(friendListManager::friendInfo, FIELDS(Name, friendTransform, nameText, currentState, friendListElement,
                                              attackButton, followButton, waitButton, hideButton,
                                              friendRemoteEventSystem));
COMPONENT(friendListManager,
          FIELDS(friendManagerEnabled, pauseManager, playerControllerManager, mainGameManager, mainCollider,
                 friendsMenuContent, friendListElement, noFriendsMessage, attackButton, followButton, waitButton,
                 hideButton, attackTargetOrderName, followTargetOrderName, waitOrderName, hideOrderName, tagToLocate,
                 useBlurUIPanel, usedByAI),
          STATE(menuOpened, friendsList, closestEnemyList, currentFriendInfo, hidePositionsManager),
          METHODS(addFriend, removeFriend, checkIfContains, setFriendListName, setIndividualOrder, setGeneralOrder,
                  callToFriends, findFriendsInRadius, getClosestEnemy, canAIAttack, openOrCloseFriendMenu,
                  inputOpenOrCloseFriendListMenu, openOrCLoseFriendMenuFromTouch));
COMPONENT(friendListElement, FIELDS(friendListElementInfo));

namespace {

/// The first of the positions nearest to `from`; empty for none.
Ref<Transform> nearest(const List<Ref<Transform>>& candidates, Vec3 from) {
    Ref<Transform> best;
    float bestDistance = infinity;
    for (const Ref<Transform>& candidate : candidates) {
        if (!candidate) continue;
        const float distance = game::distance(candidate->position(), from);
        // A tie keeps the earlier candidate: distances of 5, 3 and 3 give the second, because the
        // third fails at 3 >= 3. Infinity as the start lets the first candidate at a finite
        // distance win.
        if (distance >= bestDistance) continue;
        best = candidate;
        bestDistance = distance;
    }
    return best;
}

} // namespace

// With usedByAI on, nothing here runs, so the menu objects are not touched and
// hidePositionsManager is not filled in. Otherwise the template is hidden, and addFriend activates
// each copy it makes of it.
void friendListManager::onStart() {
    if (usedByAI) return;
    friendListElement->setActive(false);
    friendsMenuContent->setActive(false);
    showWhetherAnyFriend();
    fillFromScene(hidePositionsManager);
}

// The list.

void friendListManager::addFriend(Ref<Transform> friend_) {
    // An ally that announces itself again keeps its one row.
    if (checkIfContains(friend_)) return;
    const Ref<SceneObject> copy = clone(friendListElement, friendListElement->position(), Quat::identity,
                                        friendListElement->parent());
    copy->setName(fmt::format("New Friend List Element {}", friendsList.size() + 1));
    // The namespace is needed: inside this class the plain name friendListElement means the
    // template field, not the component type.
    const Shared<friendInfo> row = copy->get<game::friendListElement>()->friendListElementInfo;
    // The name is stored untranslated; setFriendListName translates it each time it writes the
    // rows.
    const auto allyHealth = friend_->get<health>();
    row->Name = allyHealth ? allyHealth->settings.allyName : friend_->name();
    row->friendTransform = friend_;
    row->friendRemoteEventSystem = friend_->get<remoteEventSystem>();
    row->friendListElement = copy;
    copy->setActive(true);
    copy->setLocalScale(Vec3::one);
    wireRowButtons(row, friend_);
    // The row has to be in the list before its texts are set, because both calls below reach it
    // through friendsList. As the third ally it has index 2 and shows "3.- ". The state text
    // starts as the follow order, but no event is sent to the ally here.
    friendsList.add(row);
    setCurrentStateText(friendsList.size() - 1, followTargetOrderName);
    // Rewrites all rows, which also closes any gap in the numbers left by removeFriend.
    setFriendListName();
    showWhetherAnyFriend();
}

/// An ally that cannot fight has no attack button.
void friendListManager::wireRowButtons(const Shared<friendInfo>& row, Ref<Transform> ally) {
    // The button hands itself over as the argument, which is how setIndividualOrder later tells
    // whose row and which order was pressed.
    if (canAIAttack(ally))
        row->attackButton->onClick.wire(RefBase(this), "setIndividualOrder", row->attackButton);
    else
        row->attackButton->object->setActive(false);
    for (const Ref<Button>& button : {row->followButton, row->waitButton, row->hideButton})
        button->onClick.wire(RefBase(this), "setIndividualOrder", button);
}

void friendListManager::removeFriend(Ref<Transform> friend_) {
    const int index = friendsList.indexWhere([&](const Shared<friendInfo>& row) { return row->friendTransform == friend_; });
    if (index < 0) return;
    // The row's object goes first, while index still points at its entry; after removeAt the same
    // index would mean the next row or none. An ally that is not listed has already returned
    // above.
    destroy(friendsList[index]->friendListElement);
    friendsList.removeAt(index);
    showWhetherAnyFriend();
}

bool friendListManager::checkIfContains(Ref<Transform> friend_) const {
    return friendsList.any([&](const Shared<friendInfo>& row) { return row->friendTransform == friend_; });
}

void friendListManager::setCurrentStateText(int index, const std::string& state) {
    // The state is translated by itself and then put into the translated pattern, so order names
    // need their own translations.
    friendsList[index]->currentState->setText(Translation::filled("State: {}", {Translation::of(state)}));
}

/// Each row numbered, the ally's name in the chosen language, as his health bar names him.
void friendListManager::setFriendListName() {
    for (int index = 0; index < friendsList.size(); ++index)
        friendsList[index]->nameText->setText(
            fmt::format("{}.- {}", index + 1, Translation::of(friendsList[index]->Name)));
}

// Orders.

void friendListManager::setIndividualOrder(Ref<Button> pressedButton) {
    // The loop walks a copy, so a change to friendsList while an order is being sent does not
    // disturb the iteration.
    for (const Shared<friendInfo>& row : List<Shared<friendInfo>>(friendsList)) {
        // An ally destroyed without leaving the list takes no orders.
        if (!row->friendTransform) continue;
        std::string order;
        // Follow and wait keep this target, the player; attack and hide replace it.
        Ref<Transform> target = playerControllerManager->object;
        // The ability to attack is asked again at the press, as it may have changed since the row
        // was wired. If it is gone, order stays empty and nothing is sent.
        if (pressedButton == row->attackButton && canAIAttack(row->friendTransform)) {
            target = getClosestEnemy();
            order = attackTargetOrderName;
        } else if (pressedButton == row->followButton) {
            order = followTargetOrderName;
        } else if (pressedButton == row->waitButton) {
            order = waitOrderName;
        } else if (pressedButton == row->hideButton) {
            target = getClosestHidePosition(row->friendTransform);
            order = hideOrderName;
        }
        // An empty order means the button belongs to another row. An empty target means no living
        // enemy or no hide position was found; the row then keeps the state it showed.
        if (target && !order.empty()) sendOrder(row, order, target);
    }
}

void friendListManager::setGeneralOrder(Ref<Button> pressedButton) {
    const bool attackOrder = pressedButton == attackButton;
    const bool hideOrder = pressedButton == hideButton;
    std::string order = followTargetOrderName;
    Ref<Transform> target = playerControllerManager->object;
    if (attackOrder) {
        order = attackTargetOrderName;
        // Found once, by distance from the player, so a general attack sends all the allies at the
        // same enemy. Hide positions are instead looked up for each ally in the loop.
        target = getClosestEnemy();
    } else if (pressedButton == waitButton) {
        order = waitOrderName;
    } else if (hideOrder) {
        order = hideOrderName;
    } else if (pressedButton != followButton) {
        // A button that is none of the four gives no order. The follow button falls through with
        // the defaults set above.
        return;
    }
    for (const Shared<friendInfo>& row : List<Shared<friendInfo>>(friendsList)) {
        // In a general attack, allies that cannot fight are passed over and keep their present
        // order.
        if (!row->friendTransform || (attackOrder && !canAIAttack(row->friendTransform))) continue;
        const Ref<Transform> rowTarget = hideOrder ? getClosestHidePosition(row->friendTransform) : target;
        if (rowTarget) sendOrder(row, order, rowTarget);
    }
}

void friendListManager::sendOrder(const Shared<friendInfo>& row, const std::string& order, Ref<Transform> target) {
    // An ally without a remote event system gets no event, yet its row still shows the new state.
    if (row->friendRemoteEventSystem) row->friendRemoteEventSystem->callRemoveEventWithTransform(order, target);
    setCurrentStateText(friendsList.indexOf(row), order);
}

// Acts as if the general follow button had been pressed, so it takes the same path and the same
// checks.
void friendListManager::callToFriends() { setGeneralOrder(followButton); }

void friendListManager::findFriendsInRadius(float radius) {
    const Vec3 centre = playerControllerManager->object->position();
    // Colliders on objects without a brain are passed over. The brain is handed the player's
    // collider, not the one found.
    for (const Ref<Collider>& collider : Physics::overlapSphere(centre, radius, LayerMask::all))
        if (const auto brain = collider->object->get<findObjectivesSystem>()) brain->checkTriggerInfo(mainCollider, true);
}

Ref<Transform> friendListManager::getClosestEnemy() {
    // Rebuilt on every call, so enemies that died or appeared since the last order are accounted
    // for.
    closestEnemyList.clear();
    for (const std::string& tag : tagToLocate)
        for (const Ref<SceneObject>& tagged : findAllWithTag(tag))
            if (!applyDamage::checkIfDead(tagged)) closestEnemyList.add(tagged);
    return nearest(closestEnemyList, playerControllerManager->object->position());
}

Ref<Transform> friendListManager::getClosestHidePosition(Ref<Transform> ally) const {
    // Without a manager no ally gets a hide order, as both order methods skip an empty target.
    if (!hidePositionsManager) return nullptr;
    return nearest(hidePositionsManager->hidePositionList, ally->position());
}

bool friendListManager::canAIAttack(Ref<Transform> ally) const {
    // A character without a brain counts as unable to attack.
    const auto brain = ally->get<findObjectivesSystem>();
    return brain && brain->attackType != findObjectivesSystem::AIAttackType::none;
}

// The menu.

void friendListManager::inputOpenOrCloseFriendListMenu() {
    // Only this input path asks friendManagerEnabled; the touch path calls openOrCloseFriendMenu
    // directly.
    if (friendManagerEnabled) openOrCloseFriendMenu(!menuOpened);
}

void friendListManager::openOrCloseFriendMenu(bool state) {
    // The check must come before menuOpened changes, because it reads the old value: set first, an
    // opening request would pass for a menu already open and get past the test for other menus.
    if (!canOpenOrCloseMenu()) return;
    menuOpened = state;
    showMenu(state);
}

/// Not over another menu, nor while a device other than a vehicle holds the player, nor in a paused game.
bool friendListManager::canOpenOrCloseMenu() const {
    // An active player menu blocks opening, but not closing this one, which is already open.
    if (pauseManager->playerMenuActive && !menuOpened) return false;
    if (playerControllerManager->isUsingDevice() && !playerControllerManager->isPlayerDriving()) return false;
    return !pauseManager->isMenuPaused();
}

void friendListManager::showMenu(bool state) {
    pauseManager->openOrClosePlayerMenu(state, friendsMenuContent, useBlurUIPanel);
    pauseManager->setIngameMenuOpenedState("Friend List Manager", state);
    friendsMenuContent->setActive(state);
    pauseManager->showOrHideCursor(state);
    // From here some calls take the opposite of state: opening the menu passes false to the touch
    // controls, the camera and the player's script, and closing it passes true.
    pauseManager->checkTouchControls(!state);
    pauseManager->changeCameraState(!state);
    playerControllerManager->changeScriptState(!state);
    pauseManager->usingSubMenuState(state);
    // A driven vehicle has its own camera and weapons to pause. The vehicle, its HUD manager and
    // the driving system may each be absent, and then this step is skipped.
    if (playerControllerManager->isPlayerDriving()) {
        const Ref<SceneObject> vehicle = playerControllerManager->getCurrentVehicle();
        const auto hud = vehicle ? vehicle->get<vehicleHUDManager>() : nullptr;
        if (hud && hud->getIKDrivingSystem()) hud->getIKDrivingSystem()->setCameraAndWeaponsPauseState(state);
    }
    pauseManager->showOrHideMouseCursorController(state);
    showWhetherAnyFriend();
}

void friendListManager::showWhetherAnyFriend() {
    // The message and the general order buttons are opposites: with no allies the message shows
    // and the buttons hide, and the first ally swaps them. Each of these widgets may be left
    // unset.
    const bool none = friendsList.empty();
    if (noFriendsMessage) noFriendsMessage->setActive(none);
    // Orders to all allies, with none to take them, would be pressed for nothing.
    for (const Ref<Button>& order : {attackButton, followButton, waitButton, hideButton})
        if (order) order->object->setActive(!none);
}

} // namespace game
