#pragma once

#include "game.h"

namespace platform {
class SoundClip;
class SoundSource;
} // namespace platform

namespace game {

class playerController;

/// One icon over a character for what it is about, such as "Surprised" or "Wondering", turned to be read from the
/// camera. An icon may hide itself after a while and play a sound; in first person, or while using a device, a
/// character with a motor shows the state's first-person variant instead.
class characterStateIconSystem : public Component {
public:
    struct characterStateInfo {
        std::string Name;
        Ref<SceneObject> iconSceneObjectThirdPerson; ///< Also for a character without a motor.
        Ref<SceneObject> iconSceneObjectFirstPerson; ///< Optional.
        bool hideAfterTime = false;
        float hideAfterTimeAmount = 0; ///< s
        float lastTimeHidden = 0;      ///< s on the game clock when it was last shown.
        bool useSound = false;
        Asset<SoundClip> stateClip;
    };

    // Settings.
    List<characterStateInfo> characterStateInfoList;
    Ref<SoundSource> mainAudioSource; ///< Optional.
    Ref<playerController> playerControllerManager; ///< The character's motor; absent on characters without one.
    Ref<Transform> mainCameraTransform; ///< From the scene manager when left empty.

    // Kept by the code.
    bool hideAfterTime = false; ///< The current icon hides itself after its time.
    characterStateInfo currentCharacterState;
    Vec3 directionToCamera;
    Ref<Transform> currentIconSceneObjectThirdPerson; ///< The icon being turned; empty when no state shows.

    /// Makes that state current and shows it, hiding the others. A name without a state hides them all.
    void setCharacterStateIcon(const std::string& stateName);
    /// Hides every state. The icon is let go, so that a change of view does not show it again.
    void disableCharacterStateIcon();
    /// Shows the current state again, in the variant for the view now.
    void checkCharacterStateIconForViewChange();

    void onStart() override;
    void onFrame() override;

private:
    void enableOrDisableCharacterIcon(const characterStateInfo& characterState, bool state);
};

} // namespace game
