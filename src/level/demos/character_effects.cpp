/*
 * Implements the colour, stone and hologram effects by writing properties of materials that each
 * part takes from its renderer. The two controllers with code here pass one call on to a list of
 * parts, which they gather from below themselves at start if the list is empty. Stone's change
 * runs as a sequence over several frames, while the hologram works out its values afresh each
 * frame from bases read at creation.
 */
#include "level/demos/character_effects.h"

#include "platform/animation/clip.h"

namespace game {

COMPONENT(Beam, FIELDS(EffectSource, EffectSound, SourceRenderer, EffectMaterials, EffectLength));
COMPONENT(BeamController, FIELDS(BeamObjects, EffectSource, EffectSound, PlaySound, EffectLength));
COMPONENT(CustomColors, FIELDS(CustomRenderer));
COMPONENT(CustomColorsController, FIELDS(ColorizableObjects));
COMPONENT(Stone, FIELDS(StoneSource, StoneSound, SourceRenderer, SourceAnimation, EffectLength), STATE(IsStone),
          METHODS(TurnToStone, StoneToFlesh));
COMPONENT(StoneController, FIELDS(StoneableObjects, EffectSource, EffectSound, PlaySound, EffectLength), STATE(IsStone),
          METHODS(TurnToStone, StoneToFlesh));
COMPONENT(Hologram, FIELDS(ClipVariance, RimVariance, lightflicker, HoloRenderer, FlickerLight),
          METHODS(EnableScanlines));

void CustomColors::setColor(std::string_view name, Color color) {
    for (const Asset<Material>& material : CustomMaterials)
        material->setColor(name, color);
}

void CustomColorsController::onStart() {
    if (ColorizableObjects.empty()) ColorizableObjects = object->getAllInChildren<CustomColors>();
}

void CustomColorsController::SetEyeColor(float r, float g, float b) {
    for (Ref<CustomColors> part : ColorizableObjects)
        part->SetEyeColor(r, g, b);
}

void CustomColorsController::SetSkinColor(float r, float g, float b) {
    for (Ref<CustomColors> part : ColorizableObjects)
        part->SetSkinColor(r, g, b);
}

void CustomColorsController::SetHairColor(float r, float g, float b) {
    for (Ref<CustomColors> part : ColorizableObjects)
        part->SetHairColor(r, g, b);
}

void Stone::TurnToStone(float length) {
    EffectLength = length;
    // `change` sets IsStone as soon as it begins, in both directions. A second TurnToStone is
    // therefore ignored while a change runs, whereas StoneToFlesh gets through and replaces the
    // one in progress.
    if (!IsStone) restart(changing, change(true));
}

void Stone::StoneToFlesh(float length) {
    EffectLength = length;
    if (IsStone) restart(changing, change(false));
}

Sequence Stone::change(bool toStone) {
    IsStone = true;
    setClipSpeeds(0);
    if (StoneSource && StoneSound) {
        // The sound's length overrides the one passed in: a request for 3 seconds with a sound of
        // 1.2 takes 1.2.
        EffectLength = StoneSound->length();
        StoneSource->playOnce(StoneSound);
    }
    // Toward stone the amount falls as t rises, and back to flesh it grows: t = 0.25 gives 0.75
    // and 0.25.
    co_await easeOver(EffectLength, [&](float t) {
        for (const Asset<Material>& material : EffectMaterials)
            if (material->has("_DiffuseAmount")) material->setFloat("_DiffuseAmount", toStone ? 1 - t : t);
    });
    IsStone = toStone;
    // The clips were stopped above and stay so in stone, until the way back has finished.
    if (!toStone) setClipSpeeds(1);
}

void Stone::setClipSpeeds(float speed) {
    // Speeds are set by the name after the last slash, so "a/b/Walk" gives "Walk". Without a
    // slash, rfind returns npos, and adding 1 wraps to 0, which keeps the whole name.
    for (const Asset<AnimationClip>& clip : SourceAnimation->clips)
        SourceAnimation->setSpeed(clip->name.substr(clip->name.rfind('/') + 1), speed);
}

void StoneController::onStart() {
    if (StoneableObjects.empty()) StoneableObjects = object->getAllInChildren<Stone>();
}

void StoneController::change(bool toStone) {
    // Stores the new state and leaves if it was the old one, so a repeated press neither replays
    // the sound nor reaches the parts.
    if (std::exchange(IsStone, toStone) == toStone) return;
    if (PlaySound && EffectSource && EffectSound) EffectSource->playOnce(EffectSound);
    for (Ref<Stone> part : StoneableObjects)
        toStone ? part->TurnToStone(EffectLength) : part->StoneToFlesh(EffectLength);
}

void Hologram::onCreate() {
    HoloMaterials = HoloRenderer->ownMaterials();
    // The first material supplies the bases for all of them, so the renderer must have at least
    // one.
    clippower = HoloMaterials[0]->getFloat("_ClipPower");
    rimpower = HoloMaterials[0]->getFloat("_RimPower");
    intensity = FlickerLight->intensity;
}

void Hologram::onFrame() {
    // One draw serves all materials, which keeps them in step. With ClipVariance 5 the value
    // strays by up to 2.5 from its base: after EnableScanlines, between 298.5 and 303.5.
    const float clip = std::max(0.0f, clippower + Random().range(-0.5f, 0.5f) * ClipVariance);
    for (const Asset<Material>& material : HoloMaterials) {
        material->setFloat("_RimPower", std::max(0.0f, rimpower - RimVariance / 2));
        material->setFloat("_ClipPower", clip);
    }
    // Scales the stored intensity and not the lamp's current one, or the flicker would build up
    // from frame to frame. A draw of 0.5 with the default 0.3 gives 1.15 times the base.
    FlickerLight->intensity = intensity * (1 + Random().value() * lightflicker);
}

} // namespace game
