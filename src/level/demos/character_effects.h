#pragma once

#include "game.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/sound_source.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"

namespace game {

/// The parts of a beaming effect. It has no behaviour.
class Beam : public Component {
public:
    Ref<SoundSource> EffectSource;
    Asset<SoundClip> EffectSound;
    Ref<Renderer> SourceRenderer;
    List<Asset<Material>> EffectMaterials;
    float EffectLength = 0;
};

class BeamController : public Component {
public:
    List<Ref<Beam>> BeamObjects;
    Ref<SoundSource> EffectSource;
    Asset<SoundClip> EffectSound;
    bool PlaySound = false;
    float EffectLength = 3;
};

/// Recolours the eyes, skin or hair of one renderer.
class CustomColors : public Component {
public:
    Ref<Renderer> CustomRenderer;

    void SetEyeColor(float r, float g, float b) { setColor("_EyeColor", {r, g, b}); }
    void SetSkinColor(float r, float g, float b) { setColor("_SkinColor", {r, g, b}); }
    void SetHairColor(float r, float g, float b) { setColor("_HairColor", {r, g, b}); }

    void onCreate() override { CustomMaterials = CustomRenderer->ownMaterials(); }

private:
    void setColor(std::string_view name, Color color);

    List<Asset<Material>> CustomMaterials;
};

/// The same for a whole figure.
class CustomColorsController : public Component {
public:
    List<Ref<CustomColors>> ColorizableObjects; ///< When empty, all below it.

    void SetEyeColor(float r, float g, float b);
    void SetSkinColor(float r, float g, float b);
    void SetHairColor(float r, float g, float b);

    void onStart() override;
};

/// Turns one renderer to stone and back, and holds its clips still meanwhile.
class Stone : public Component {
public:
    Ref<SoundSource> StoneSource;
    Asset<SoundClip> StoneSound; ///< When it can be played, the change lasts as long as it does.
    Ref<Renderer> SourceRenderer;
    Ref<ClipPlayer> SourceAnimation;
    bool IsStone = false;
    float EffectLength = 0; ///< Seconds.

    void TurnToStone(float length);
    void StoneToFlesh(float length);

    void onStart() override { EffectMaterials = SourceRenderer->ownMaterials(); }

private:
    Sequence change(bool toStone);
    void setClipSpeeds(float speed);

    List<Asset<Material>> EffectMaterials;
    SequenceHandle changing;
};

/// The same for a whole figure.
class StoneController : public Component {
public:
    List<Ref<Stone>> StoneableObjects; ///< When empty, all below it.
    Ref<SoundSource> EffectSource;
    Asset<SoundClip> EffectSound;
    bool PlaySound = false;
    float EffectLength = 3;
    bool IsStone = false;

    void TurnToStone() { change(true); }
    void StoneToFlesh() { change(false); }

    void onStart() override;

private:
    void change(bool toStone);
};

/// Lets a hologram's scan lines and its lamp flicker.
class Hologram : public Component {
public:
    float ClipVariance = 5;
    float RimVariance = 0.5f;
    float lightflicker = 0.3f;
    Ref<Renderer> HoloRenderer;
    Ref<Light> FlickerLight;

    void EnableScanlines() { clippower = 301; }

    void onCreate() override;
    void onFrame() override;

private:
    List<Asset<Material>> HoloMaterials;
    float clippower = 0;
    float rimpower = 0;
    float intensity = 0;
};

} // namespace game
