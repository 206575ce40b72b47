#pragma once

#include "game.h"

namespace platform {
class Button;
class Collider;
class Text;
} // namespace platform

namespace game {

class AIHidePositionsManager;
class gameManager;
class menuPause;
class playerController;
class remoteEventSystem;

/// The player's allies: the computer's characters that follow him, each a row of the "Friend List Manager" menu with
/// its order buttons. An order reaches an ally as a named remote event with a transform: the closest enemy to attack,
/// the player to follow or wait by, or a hide position.
class friendListManager : public Component {
public:
    /// One ally's row.
    struct friendInfo {
        std::string Name;
        Ref<Transform> friendTransform;
        Ref<Text> nameText;
        Ref<Text> currentState;
        Ref<SceneObject> friendListElement; ///< The row's object.
        Ref<Button> attackButton;
        Ref<Button> followButton;
        Ref<Button> waitButton;
        Ref<Button> hideButton;
        Ref<remoteEventSystem> friendRemoteEventSystem;
    };

    // The menu and the player.

    bool friendManagerEnabled = false; ///< The menu's input works only when this is on.
    Ref<menuPause> pauseManager;
    Ref<playerController> playerControllerManager;
    Ref<gameManager> mainGameManager;
    Ref<Collider> mainCollider;          ///< The player's, handed to the brains found around him.
    Ref<SceneObject> friendsMenuContent; ///< The menu panel.
    Ref<SceneObject> friendListElement;  ///< The row template: a hidden row whose parent is the list.
    Ref<SceneObject> noFriendsMessage;   ///< Says in the menu that no ally follows, while none does.
    // The orders to all allies.
    Ref<Button> attackButton;
    Ref<Button> followButton;
    Ref<Button> waitButton;
    Ref<Button> hideButton;

    // Orders: each is also the name of the ally's remote event and of the state that its row shows.

    std::string attackTargetOrderName = "Attacking";
    std::string followTargetOrderName = "Following";
    std::string waitOrderName = "Waiting";
    std::string hideOrderName = "Hiding";
    List<std::string> tagToLocate; ///< Tags of what counts as an enemy for the attack order.
    bool useBlurUIPanel = true;
    bool usedByAI = false; ///< On a computer's character: no menu at all.

    // State.

    bool menuOpened = false;
    List<Shared<friendInfo>> friendsList; ///< In order of joining.
    List<Ref<SceneObject>> closestEnemyList;
    Shared<friendInfo> currentFriendInfo;
    Ref<AIHidePositionsManager> hidePositionsManager;

    // The list.

    /// Wired to the player's remote event through which a following ally announces itself.
    void addFriend(Ref<Transform> friend_);
    /// Destroys the first row of that ally; the others keep their numbers until the next ally joins.
    void removeFriend(Ref<Transform> friend_);
    bool checkIfContains(Ref<Transform> friend_) const;
    /// The row's state text becomes "State: " and the state.
    void setCurrentStateText(int index, const std::string& state);
    /// Every row's name becomes its number, ".- " and the ally's name.
    void setFriendListName();

    // Orders.

    void setIndividualOrder(Ref<Button> pressedButton);
    void setGeneralOrder(Ref<Button> pressedButton);
    /// A vehicle's call to the allies: all follow.
    void callToFriends();
    /// The brains within `radius` m of the player see him as entering their vision sphere.
    void findFriendsInRadius(float radius);
    /// The living tagged object nearest the player; empty when there is none.
    Ref<Transform> getClosestEnemy();
    /// The scene's hide position nearest the ally; empty when there is none.
    Ref<Transform> getClosestHidePosition(Ref<Transform> ally) const;
    bool canAIAttack(Ref<Transform> ally) const;

    // The menu.

    /// Refused while another menu or a device holds the player, or the game is paused.
    void openOrCloseFriendMenu(bool state);
    void inputOpenOrCloseFriendListMenu();
    void openOrCLoseFriendMenuFromTouch() { openOrCloseFriendMenu(!menuOpened); }

    void onStart() override;

private:
    void wireRowButtons(const Shared<friendInfo>& row, Ref<Transform> ally);
    /// Fires the order's remote event on the ally and shows it in the row.
    void sendOrder(const Shared<friendInfo>& row, const std::string& order, Ref<Transform> target);
    bool canOpenOrCloseMenu() const;
    void showMenu(bool state);
    /// An empty list would leave the menu a box with nothing to say.
    void showWhetherAnyFriend();
};

} // namespace game
