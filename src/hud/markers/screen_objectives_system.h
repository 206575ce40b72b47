#pragma once

#include "game.h"
#include "platform/render/material.h"

namespace platform {
class Text;
class Widget;
} // namespace platform

namespace game {

class mapCreator;
class playerScreenObjectivesSystem;

/// The parts of a marker's widget template.
class objectiveIconInfo : public Component {
public:
    Ref<SceneObject> onScreenIcon;  ///< Over the object while it is in view.
    Ref<SceneObject> offScreenIcon; ///< The arrow at the screen's edge, pointing up before it is turned.
    Ref<Text> iconText;             ///< The distance, in whole metres.
};

/// The scene's hub of screen markers: it hands out their numbers, keeps a record of each marked object and has every
/// player's manager show its own widget for it. Objects it marks itself are tinted, and fade back when unmarked.
class screenObjectivesSystem : public Component {
public:
    /// One kind of marker, looked up by its name.
    struct objectiveIconElement {
        std::string name;
        Ref<SceneObject> iconInfoElement;  ///< The widget template, carrying an `objectiveIconInfo`.
        bool changeObjectiveColors = true; ///< Tint the marked object.
        Color objectiveColor = Color::white;
        float minDefaultDistance = 10; ///< m: the close distance when a caller gives a negative one.
    };

    /// One marker: the hub's record, and each manager's own copy with its widget.
    struct objectiveInfo {
        std::string Name;
        Ref<SceneObject> mapObject;
        Ref<Widget> iconTransform;
        Ref<SceneObject> onScreenIcon;
        Ref<SceneObject> offScreenIcon;
        Ref<Text> iconText;
        int ID = 0;
        bool useCloseDistance = false;
        float closeDistance = 0; ///< m: the marker goes when the player comes nearer than this.
        bool showOffScreenIcon = false;
        bool showDistance = false;
        float iconOffset = 0; ///< m above the object, along its up, when above 0.
        bool showIconPaused = false;
        // Hub records only: the tinted materials and their colours before the tint.
        List<Asset<Material>> materials;
        List<Color> originalColor;
        /// Its removal has begun, so a call-back of the map that removes the object again leaves it alone.
        bool beingRemoved = false;
    };

    // Scene data.
    List<objectiveIconElement> objectiveIconList;

    // Kept by the code.
    List<Shared<objectiveInfo>> objectiveList;
    List<Ref<playerScreenObjectivesSystem>> playerScreenObjectivesList;
    Ref<mapCreator> mapCreatorManager; ///< May be absent.
    int currentID = 0;                 ///< The next marker's number.

    // Markers of map objects, for every player.

    void addElementToScreenObjectiveList(Ref<SceneObject> obj, bool useCloseDistance, float radiusDistance,
                                         bool showOffScreen, bool showDistanceInfo,
                                         const std::string& objectiveIconName, bool useCustomObjectiveColor,
                                         Color objectiveColor, bool removeCustomObjectiveColor, float iconOffset);
    /// Every record of the object, through `removeElementFromList`.
    void removeSceneObjectFromList(Ref<SceneObject> objectToSearch);
    /// Every record of each object at once, taking each off the map as a path element: no fade, no reached event.
    void removeSceneObjectListFromList(const List<Ref<SceneObject>>& list);
    /// The map check, then the record goes at once, or after its tint has faded.
    void removeElementFromList(Shared<objectiveInfo> objectiveListElement);
    /// Every manager drops its marker of the record, then the hub drops the record.
    void removeElementFromObjectiveList(Shared<objectiveInfo> objectiveListElement);

    // What the managers tell the hub.

    void removeElementFromObjectiveListCalledByPlayer(int objectId, Ref<SceneObject> currentPlayer);
    void addElementFromPlayerList(Shared<objectiveInfo> newObjectiveInfo,
                                  const objectiveIconElement& currentObjectiveIconElement,
                                  Ref<SceneObject> currentPlayer, bool addIconOnRestOfPlayers);
    int getCurrentID() const { return currentID; }
    void increaseCurrentID() { ++currentID; }
    void addNewPlayer(Ref<playerScreenObjectivesSystem> newPlayer) { playerScreenObjectivesList.add(newPlayer); }

    /// Hides or shows the hub's own records of the object; managers keep the copy they took.
    void setScreenObjectiveVisibleState(bool state, Ref<SceneObject> mapObject);

    // Shared with the managers.

    /// The last kind of that name; empty, with a log line, when there is none.
    const objectiveIconElement* kindNamed(const std::string& objectiveIconName) const;
    /// A record of the object under that number, with nothing else set.
    static Shared<objectiveInfo> newRecord(Ref<SceneObject> obj, float iconOffset, int id);
    /// Close distance, flags and tint of a new record, as the kind and the caller ask.
    static void fillRecord(objectiveInfo& record, const objectiveIconElement& kind, bool useCloseDistance,
                           float radiusDistance, bool showOffScreen, bool showDistanceInfo,
                           bool useCustomObjectiveColor, Color objectiveColor, bool removeCustomObjectiveColor);

    void onStart() override;

private:
    /// Runs the reached event of a path element and takes the object off the map.
    void checkMapObject(const objectiveInfo& record);
    /// Drops the record at once, or when its tint has faded back.
    void dropAfterFade(Shared<objectiveInfo> record);
    Sequence fadeBack(Shared<objectiveInfo> record);
};

} // namespace game
