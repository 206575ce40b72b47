#pragma once

#include "game.h"

namespace platform {
class ClipPlayer;
class Collider;
class Image;
class RawImage;
class SoundSource;
class Text;
struct SoundClip;
} // namespace platform

namespace game {

class doorSystem;
class playerInputManager;

/// The floating panel in front of a hologram door: it names the door's state, loops an idle clip, plays its ring's
/// clip while a tagged character stands in its zone, fades out while the door opens and back in once it has closed,
/// and tints itself while the door is locked. Used, or entered with `openOnTrigger`, it opens the door after a delay.
class hologramDoor : public Component {
public:
    // Wording, clips and sounds.

    std::string unlockedText; ///< After the key that uses the panel, as the HUD's prompts name it: "[E] OPEN".
    std::string lockedText;
    std::string openText;
    std::string hologramIdle;   ///< Clip of each hologram.
    std::string hologramInside; ///< Clip of each central ring.
    Asset<SoundClip> enterSound;
    Asset<SoundClip> exitSound;
    Asset<SoundClip> lockedSound;
    Asset<SoundClip> openSound;

    // Behaviour.

    float openDelay = 0; ///< Seconds from a use to the door starting to open.
    Color lockedColor;
    Ref<SceneObject> doorToOpen; ///< Carries the panel's door.
    bool openOnTrigger = false;  ///< Open as soon as a tagged collider enters; the door's trigger reads it too.
    List<Ref<Text>> hologramText;
    List<Ref<SceneObject>> holograms;          ///< Each with a clip player and images below it.
    List<Ref<SceneObject>> hologramCentralRing; ///< Each with a clip player.
    List<std::string> tagListToOpen;
    /// Whose key the unlocked text names; without one, the scene's first player's.
    Ref<playerInputManager> playerInput;
    bool useEventOnOpen = false;
    EventList eventOnOpen;

    // State.

    bool doorLocked = false;
    bool inside = false;        ///< A tagged collider is in the zone.
    bool insidePlayed = false;  ///< The ring's clip has started for this stay.
    bool openingDoor = false;   ///< The panel opened the door and waits for it to close.
    bool hologramOccupied = false; ///< A fade runs.
    std::string regularStateText;  ///< The locked or unlocked text, shown when nobody is inside.
    std::string shownText;         ///< The key of the language files that the texts show now.
    std::string shownKey;          ///< The caption in the unlocked text, kept up with rebinds and the controls in use.

    // Operations.

    /// The use message of the device protocol; the panel takes no "setCurrentUser".
    void activateDevice() { openCurrentDoor(); }
    /// Opens the door after `openDelay`, unless locked, opened, moving or fading.
    void openCurrentDoor();
    void lockHologram();
    void unlockHologram();
    /// Opens a closed door or closes an opened one, as if a character entered or left.
    void openHologramDoorByExternalInput();
    void setHologramText(const std::string& newState);
    /// Every alpha at once: 0 when hidden, 1 otherwise.
    void setHologramTransparencyAtOnce(bool hidden);
    void startChangeTransparencyRoutine(bool hidden);
    void startSetHologramColorsRoutine(bool useUnlockedColors);
    void startOpenDoorRoutine();
    bool checkIfTagCanOpen(std::string_view tag) const;

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    LISTS_PRIVATE(hologramDoor);

    void gatherParts();
    void enterZone();
    void leaveZone();
    void playSound(const Asset<SoundClip>& clip);
    std::string keyCaption() const;
    void showText();
    Sequence changeTransparency(bool hidden);
    Sequence setHologramColors(bool useUnlockedColors);
    Sequence openDoorAfterDelay();

    List<Ref<RawImage>> hologramParts;
    List<Color> originalRawImageColors;
    List<Ref<Image>> otherHologramParts;
    List<Color> originalImageColors;
    List<Ref<ClipPlayer>> hologramsAnimations;
    List<Ref<ClipPlayer>> hologramsCentralRingAnimations;
    Ref<SoundSource> audioSource;
    Ref<doorSystem> doorManager;
    SequenceHandle transparencyRoutine;
    SequenceHandle colorsRoutine;
    SequenceHandle openDoorRoutine;
};

} // namespace game
