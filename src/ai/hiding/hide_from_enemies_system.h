#pragma once

#include "game.h"

namespace platform {
class Collider;
class Material;
class MeshRenderer;
} // namespace platform

namespace game {

class characterFactionManager;
class playerController;

/// A zone, laid out as a polygon, inside which characters are invisible to the computer's characters; it may ask them
/// to crouch. One that an enemy has detected shows again for a while. Its trigger reports who comes and goes.
class hideFromEnemiesSystem : public Component {
public:
    /// A character inside the zone.
    struct hiddenCharacterInfo {
        std::string name;
        Ref<SceneObject> characterSceneObject;
        Ref<playerController> playerControllerManager;
        Ref<characterFactionManager> factionManager; ///< Empty for a character that belongs to no faction.
        bool hidden = false;
        float lastTimeHidden = 0;                           ///< s of game time
        float lastTimeDiscovered = 0;                       ///< s of game time
        bool canBeHidden = false;                           ///< The re-check may hide it again.
        float lastTimeCheckIfCharacterCanBeHiddenAgain = 0; ///< s of game time
    };

    // Who hides, and how.

    LayerMask layerToCharacters;
    bool characterNeedToCrouch = false;
    float timeDelayToHidenAgainIfDiscovered = 0;       ///< s after being found out before the re-check hides it again.
    float checkIfCharacterCanBeHiddenAgainRate = 0.5f; ///< s between re-checks of those that are not hidden.
    bool useCharacterStateIcon = false;
    std::string visibleCharacterStateName;
    std::string notVisibleCharacterStateName;

    // Authoring: the polygon and the trigger built from it.

    std::string triggerLayer; ///< The layer of the built trigger object, by name.
    Asset<Material> triggerMaterial;
    Vec2 newPositionOffset;              ///< m from the last vertex to a new one, along local x and z.
    List<Ref<Transform>> vertexPosition; ///< Children of the zone, in order round it.
    bool showGizmo = true;
    Vec3 cubeGizmoScale = Vec3::one;
    Color linesColor = Color::yellow;
    Color materialColor = Color::white;

    List<hiddenCharacterInfo> hiddenCharacterInfoList; ///< In order of entry.
    Ref<SceneObject> wallRenderer;
    Ref<MeshRenderer> mainMeshRenderer;

    void checkTriggerInfo(Ref<Collider> collider, bool isEnter);
    /// Shows the named state icon over the character of that record, when the zone uses icons.
    void setCharacterState(const std::string& stateName, int characterIndex);

    void addNewVertex(int insertAtIndex);
    void renameAllVertex();
    void removeVertex(int vertexIndex);
    void removeAllVertex();
    void removeUpOffset();
    void createTileElement();
    void updateComponent() {}

    void onFrame() override;
    void onTriggerEnter(Ref<Collider> other) override { checkTriggerInfo(other, true); }
    void onTriggerExit(Ref<Collider> other) override { checkTriggerInfo(other, false); }

private:
    // hide_from_enemies_system.cpp
    void enter(Ref<SceneObject> character);
    void leave(int index);
    /// Re-evaluates the record at `index`.
    void watch(int index);
    bool isDetected(const hiddenCharacterInfo& info) const;
    void setVisible(int index, bool visible);
    void hideNow(int index);

    // zone_authoring.cpp
    void drawPolygon() const;
};

} // namespace game
