/*
 * Runs a door's panel from both ends: zone events and uses set flags, and onFrame turns those
 * flags into clips and the fade back in. A use goes through openCurrentDoor, which fades the panel
 * out and starts a delay; when that is up, the door is told to move and openingDoor is set. From
 * then on the panel watches the door's state and shows itself again once the door is closed and at
 * rest and the zone is empty. Tint and fade run as separate sequences over the parts that onStart
 * gathered.
 */
#include "devices/doors/hologram_door.h"

#include "common/references.h"
#include "devices/doors/door_system.h"
#include "foundation/input/key_labels.h"
#include "foundation/input/player_input_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"

namespace game {

COMPONENT(hologramDoor,
          FIELDS(unlockedText, lockedText, openText, hologramIdle, hologramInside, enterSound, exitSound, lockedSound,
                 openSound, (openDelay, "s", 0), lockedColor, doorToOpen, openOnTrigger, hologramText, holograms,
                 hologramCentralRing, tagListToOpen, playerInput, useEventOnOpen, eventOnOpen),
          STATE(doorLocked, inside, insidePlayed, openingDoor, hologramOccupied, regularStateText, shownText, shownKey,
                hologramParts, originalRawImageColors, otherHologramParts, originalImageColors, hologramsAnimations,
                hologramsCentralRingAnimations, audioSource, doorManager),
          METHODS(activateDevice, openCurrentDoor, lockHologram, unlockHologram, openHologramDoorByExternalInput,
                  setHologramText, setHologramTransparencyAtOnce, startChangeTransparencyRoutine,
                  startSetHologramColorsRoutine, startOpenDoorRoutine));

namespace {

/// Fades and colour changes run at this many full changes a second: about a third of a second each.
constexpr float changeRate = 3;

/// The action by which a player uses devices, as the device prompt names it.
const std::string useAction = "Activate Device";

} // namespace

// The order matters. The input is looked up before a text is shown, since the unlocked text names
// its key, and the parts' colours are recorded before a locked door tints them, or unlocking would
// bring back lockedColor.
void hologramDoor::onStart() {
    fillFromScene(playerInput);
    gatherParts();
    audioSource = object->get<SoundSource>();
    doorManager = doorToOpen->get<doorSystem>();
    if (doorManager->locked) {
        doorLocked = true;
        setHologramText(lockedText);
        for (const auto& part : hologramParts)
            part->setColor(lockedColor);
    } else {
        setHologramText(unlockedText);
    }
    // leaveZone puts this text back after openText, so it has to match the lock from the start.
    regularStateText = doorLocked ? lockedText : unlockedText;
    // A panel whose door starts opened is hidden, and comes back as that door closes.
    if (doorManager->isDoorOpened()) {
        setHologramTransparencyAtOnce(true);
        // Treats the door as if the panel had opened it, which is what makes onFrame fade the
        // panel in after the closing.
        openingDoor = true;
    }
}

// Each image is added together with its colour, so one index in both lists means one part;
// setHologramColors relies on that pairing.
void hologramDoor::gatherParts() {
    for (const auto& hologramObject : holograms) {
        for (const auto& part : hologramObject->getAllInChildren<RawImage>(Search::includeHidden)) {
            hologramParts.add(part);
            originalRawImageColors.add(part->color);
        }
        for (const auto& part : hologramObject->getAllInChildren<Image>(Search::includeHidden)) {
            otherHologramParts.add(part);
            originalImageColors.add(part->color);
        }
        // The clip lists may hold null entries, which the loops over them skip.
        hologramsAnimations.add(hologramObject->get<ClipPlayer>());
    }
    for (const auto& ring : hologramCentralRing)
        hologramsCentralRingAnimations.add(ring->get<ClipPlayer>());
}

void hologramDoor::onFrame() {
    // A rebind changes the caption without a call to the panel, so it is compared every frame, and
    // the texts are rewritten only when it differs.
    if (shownText == unlockedText && keyCaption() != shownKey) showText();
    if (!inside) {
        for (const auto& clips : hologramsAnimations)
            if (clips && !clips->isPlaying(hologramIdle)) clips->play(hologramIdle);
    } else if (!insidePlayed) {
        for (const auto& clips : hologramsAnimations)
            if (clips) clips->stop();
        for (const auto& ring : hologramsCentralRingAnimations) {
            if (!ring) continue;
            // leaveZone leaves the speed at -1, so it is set forward again for each stay.
            ring->setSpeed(hologramInside, 1);
            ring->play(hologramInside);
        }
        insidePlayed = true;
    }
    // A door on its way open still reads closed until it arrives; without the moving test the
    // panel would fade back in during the opening.
    if (openingDoor && doorManager->doorState == doorSystem::doorCurrentState::closed && !doorManager->doorIsMoving() &&
        !inside) {
        openingDoor = false;
        startChangeTransparencyRoutine(false);
    }
}

void hologramDoor::onTriggerEnter(Ref<Collider> other) {
    if (checkIfTagCanOpen(other->object->tag())) enterZone();
}

void hologramDoor::onTriggerExit(Ref<Collider> other) {
    if (checkIfTagCanOpen(other->object->tag())) leaveZone();
}

void hologramDoor::enterZone() {
    if (!doorLocked) setHologramText(openText);
    inside = true;
    // With the door opened, moving or already used by the panel, an entry changes only the text
    // and the flag: no sound and no second opening.
    if (openingDoor || doorManager->doorState == doorSystem::doorCurrentState::opened || doorManager->doorIsMoving())
        return;
    if (doorLocked) {
        playSound(lockedSound);
    } else {
        playSound(enterSound);
        if (openOnTrigger) openCurrentDoor();
    }
}

/// Leaving does not close the door: its own trigger and timer do.
void hologramDoor::leaveZone() {
    if (doorManager->isDisableDoorOpenCloseActionActive()) return;
    setHologramText(regularStateText);
    inside = false;
    if (insidePlayed) {
        for (const auto& ring : hologramsCentralRingAnimations) {
            if (!ring) continue;
            // Plays the ring's clip backwards: at speed -1 it has to start from its end, so the
            // time is set to the full length first.
            ring->setSpeed(hologramInside, -1);
            ring->setTime(hologramInside, ring->length(hologramInside));
            ring->play(hologramInside);
        }
        for (const auto& clips : hologramsAnimations) {
            if (!clips) continue;
            clips->setTime(hologramIdle, clips->length(hologramIdle));
            clips->play(hologramIdle);
        }
    }
    insidePlayed = false;
    if (!openingDoor) playSound(exitSound);
}

void hologramDoor::openCurrentDoor() {
    const bool opened = doorManager->doorState == doorSystem::doorCurrentState::opened;
    // The state alone would let a use through while the door is still opening, hence the moving
    // test; hologramOccupied refuses uses during a fade.
    if (doorLocked || opened || doorManager->doorIsMoving() || hologramOccupied) return;
    playSound(openSound);
    startChangeTransparencyRoutine(true);
    startOpenDoorRoutine();
    // The events run at the use itself, without waiting for openDelay.
    if (useEventOnOpen) eventOnOpen();
}

void hologramDoor::startOpenDoorRoutine() { restart(openDoorRoutine, openDoorAfterDelay()); }

Sequence hologramDoor::openDoorAfterDelay() {
    co_await seconds(openDelay);
    // Nothing is awaited between these two steps, so onFrame sees openingDoor only after the door
    // has had the call. If the door ignores it, it stays closed and at rest, and onFrame fades the
    // panel back in once the zone is empty.
    doorManager->changeDoorsStateByButton();
    openingDoor = true;
}

// Changes the panel alone; the door's own locked flag is not touched. regularStateText is replaced
// too, or the next leaveZone would show the old state.
void hologramDoor::lockHologram() {
    doorLocked = true;
    regularStateText = lockedText;
    setHologramText(regularStateText);
    startSetHologramColorsRoutine(false);
}

// Shows the unlocked text even while someone stands in the zone; openText comes with the next
// entry.
void hologramDoor::unlockHologram() {
    doorLocked = false;
    regularStateText = unlockedText;
    setHologramText(regularStateText);
    startSetHologramColorsRoutine(true);
}

/// Entering with `openOnTrigger` forced on opens a closed door; leaving closes an opened one.
void hologramDoor::openHologramDoorByExternalInput() {
    if (doorManager->doorState == doorSystem::doorCurrentState::closed) {
        // enterZone reads the flag before it returns, so the own value can be put back at once,
        // before the door's trigger reads the forced one.
        const bool ownOpenOnTrigger = openOnTrigger;
        openOnTrigger = true;
        enterZone();
        openOnTrigger = ownOpenOnTrigger;
    }
    if (doorManager->doorState == doorSystem::doorCurrentState::opened) {
        // Clears inside before the door closes; while it is set, onFrame would not bring the panel
        // back.
        leaveZone();
        doorManager->changeDoorsStateByButton();
    }
}

// Takes a language key, not finished words: shownText is compared with unlockedText, and only
// showText translates it.
void hologramDoor::setHologramText(const std::string& newState) {
    shownText = newState;
    showText();
}

/// None under touch controls, where the hand button on the screen stands for the key.
std::string hologramDoor::keyCaption() const {
    return playerInput ? promptCaption(playerInput->getShownKey(useAction)) : "";
}

void hologramDoor::showText() {
    shownKey = keyCaption();
    std::string words = Translation::of(shownText);
    // With the caption "[E]" and the translation "OPEN" the texts read "[E] OPEN"; with an empty
    // caption just "OPEN".
    if (shownText == unlockedText && !shownKey.empty()) words = shownKey + " " + words;
    for (const auto& text : hologramText)
        if (text) text->text = words;
}

void hologramDoor::setHologramTransparencyAtOnce(bool hidden) {
    const float alpha = hidden ? 0 : 1;
    for (const auto& part : hologramParts)
        part->setAlpha(alpha);
    for (const auto& text : hologramText)
        if (text) text->setAlpha(alpha);
    for (const auto& part : otherHologramParts)
        part->setAlpha(alpha);
}

void hologramDoor::startChangeTransparencyRoutine(bool hidden) {
    restart(transparencyRoutine, changeTransparency(hidden));
}

/// The images' alphas move by about 1 unclamped, the texts' within 0..1.
Sequence hologramDoor::changeTransparency(bool hidden) {
    hologramOccupied = true;
    const float direction = hidden ? -1 : 1;
    for (float t = 0; t < 1;) {
        // At 0.02 s a frame each step is 0.06 and the loop runs 17 times, 1.02 in all. An image
        // that began at alpha 0.5 ends at -0.52 and returns to 0.5 with the next fade in; clamping
        // at 0 would lose its own alpha.
        const float change = Clock::frameTime() * direction * changeRate;
        t += Clock::frameTime() * changeRate;
        for (const auto& part : hologramParts)
            part->setAlpha(part->color.a + change);
        for (const auto& text : hologramText)
            if (text) text->setAlpha(clamp01(text->color.a + change));
        for (const auto& part : otherHologramParts)
            part->setAlpha(part->color.a + change);
        co_await nextFrame();
    }
    hologramOccupied = false;
}

void hologramDoor::startSetHologramColorsRoutine(bool useUnlockedColors) {
    restart(colorsRoutine, setHologramColors(useUnlockedColors));
}

/// Toward the colours recorded at the start when unlocking, toward `lockedColor` when locking.
Sequence hologramDoor::setHologramColors(bool useUnlockedColors) {
    for (float t = 0; t < 1;) {
        t += Clock::frameTime() * changeRate;
        for (int i = 0; i < hologramParts.size(); ++i) {
            const Color target = useUnlockedColors ? originalRawImageColors[i] : lockedColor;
            // Starts from the current colour with a growing t, so the change speeds up: with steps
            // of 0.06 the first pass covers 6% of the difference, the second 12% of what is left.
            hologramParts[i]->setColor(lerp(hologramParts[i]->color, target, t));
        }
        // Texts are not tinted, only raised to full alpha, and not during a fade, which may be
        // pulling them the other way.
        if (!hologramOccupied)
            for (const auto& text : hologramText)
                if (text) text->setAlpha(clamp01(text->color.a + t));
        for (int i = 0; i < otherHologramParts.size(); ++i) {
            const Color target = useUnlockedColors ? originalImageColors[i] : lockedColor;
            otherHologramParts[i]->setColor(lerp(otherHologramParts[i]->color, target, t));
        }
        co_await nextFrame();
    }
}

// Whole tags are compared, so an empty list admits nobody.
bool hologramDoor::checkIfTagCanOpen(std::string_view tag) const { return tagListToOpen.contains(std::string(tag)); }

void hologramDoor::playSound(const Asset<SoundClip>& clip) {
    if (audioSource && clip) audioSource->playOnce(clip);
}

} // namespace game
