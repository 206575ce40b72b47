#pragma once

#include "game.h"

namespace platform {
class SoundClip;
class SoundSource;
} // namespace platform

namespace game {

/// Icons over a character that say what it is about, such as "Surprised" or "Wondering": one at a time, each for a
/// while and with its sound, turned toward the main camera.
class characterStateIconSystem : public Component {
public:
    struct characterStateInfo {
        std::string Name;
        Ref<SceneObject> stateIcon; ///< Hidden until its state is shown.
        float timeToHide = 0;       ///< s it stays; 0 keeps it until another is shown or all are hidden.
        Asset<SoundClip> stateSound;
    };

    List<characterStateInfo> characterStateInfoList;
    Ref<SoundSource> audioSource; ///< Plays the states' sounds; none without it.

    std::string currentStateName; ///< Empty while no icon shows.

    /// Shows the icon of that state and hides the others. A name without an entry hides them all.
    void setCharacterStateIcon(const std::string& stateName);
    void disableCharacterStateIcon();
    /// Shows the current icon again, as after a change of view.
    void checkCharacterStateIconForViewChange();

    void onStart() override { showOnly(""); }
    void onLateFrame() override;

private:
    void showOnly(const std::string& stateName);
    Sequence hideAfter(float seconds);

    SequenceHandle hiding;
};

} // namespace game
