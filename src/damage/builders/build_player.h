#pragma once

#include "game.h"

namespace platform {
class Animator;
}

namespace game {

/// Gives a character another model, and wires its bones into all of the character's systems. It works only as an
/// authoring call, never in play. What the character lacks, or what is not set here, is passed over.
class buildPlayer : public Component {
public:
    Ref<SceneObject> player;
    Ref<SceneObject> currentCharacterModel;
    Ref<SceneObject> newCharacterModel; ///< With an animator of its own, to name its bones.
    bool buildPlayerType = false;       ///< Other characters get weak spots.
    bool hasWeaponsEnabled = false;
    bool isInstantiated = false;

    // Templates.
    Ref<SceneObject> trail;
    Ref<SceneObject> hitCombat;

    // What moves over to the new model.
    Ref<SceneObject> shootZone;
    Ref<SceneObject> arrow;
    Ref<SceneObject> jetPack;
    Ref<Transform> playerElementsTransform; ///< Holds the weapons in third person.

    bool assignBonesManually = false;
    Ref<Transform> head, neck, chest, spine, hips;
    Ref<Transform> leftLowerArm, leftHand, rightLowerArm, rightHand;
    Ref<Transform> leftLowerLeg, leftFoot, leftToes, rightLowerLeg, rightFoot, rightToes;

    void setCharacterVariables(bool characterIsPlayerType, bool hasWeapons, bool characterIsInstantiated,
                               Ref<SceneObject> newModel);
    void buildCharacterByButton() { buildCharacter(); }
    void buildCharacter();

private:
    void getCharacterBones(Ref<Animator> anim);
    bool checkAllBonesFound() const;
    void swapModels() const;
    void attachParts() const;
    void shareMesh() const;
    void buildRagdoll(Ref<Animator> anim) const;
    void setUpIK() const;
    void setUpHands() const;
};

} // namespace game
