#pragma once

#include "weapons/firing/projectile_system.h"

namespace platform {
class Renderer;
}

namespace game {

/// Marks a character that a slowing projectile can slow.
class slowObject : public Component {
public:
    Ref<SceneObject> objectToCallFunction; ///< Takes the speed messages and the tint; its own object when not set.
    bool useCustomSlowSpeed = false;       ///< Slows by `customSlowSpeed` rather than by the projectile's factor.
    float customSlowSpeed = 0;
    bool useMeshesToIgnore = false; ///< Renderers under `meshesToIgnore` keep their colour.
    List<Ref<Transform>> meshesToIgnore;
    List<Ref<Transform>> objectsToIgnoreChildren; ///< `meshesToIgnore` and all below them, gathered at the start.

    Ref<SceneObject> getObjectToCallFunction() const { return objectToCallFunction; }
    bool isUseCustomSlowSpeedEnabled() const { return useCustomSlowSpeed; }
    float getCustomSlowSpeed() const { return customSlowSpeed; }
    bool useMeshesToIgnoreEnabled() const { return useMeshesToIgnore; }
    bool checkChildsObjectsToIgnore(Ref<Transform> part) const;

    void onStart() override;

private:
    LISTS_PRIVATE(slowObject);
};

/// The slow-down under way on a character: it tints it for 0.8 of the time, fades back for the rest, and then frees
/// its speed and removes itself.
class slowObjectsColor : public Component {
public:
    Color slowColor = Color::clear;
    bool changeToSlow = true;    ///< The tint phase.
    bool changeToNormal = false; ///< The return phase.
    float slowDownDuration = 0;  ///< Seconds, both phases.
    float timer = 0;             ///< Seconds in the present phase.
    std::string setNormalVelocityString = "setNormalVelocity";
    std::string setReducedVelocityString = "setReducedVelocity";
    /// One entry for each material of each tinted renderer, in order.
    List<Ref<Renderer>> rendererParts;
    List<Color> originalColor;
    List<Color> transistionColor; ///< What each entry moves toward now.
    bool renderPartsStored = false;
    float slowValue = 0; ///< The speed factor sent.
    int i = 0;
    int j = 0;
    Ref<slowObject> slowObjectManager;
    Ref<SceneObject> objectToCallFunction;
    Ref<Renderer> currenRenderer;

    /// Starts a slow-down, or starts the running one again.
    void startSlowObject(Color newSlowColor, float newSlowValue, float newSlowDownDuration);

    void onFrame() override;

private:
    LISTS_PRIVATE(slowObjectsColor);

    void storeRendererParts();
    void tint();
    void endSlowDown();

    List<int> materialSlots; ///< For each entry of `rendererParts`, which of its materials.
};

/// Slows down the character that it hits.
class slowDownTarget : public projectileSystem {
public:
    float slowDownDuration = 6; ///< Seconds.
    Color slowObjectsColor = Color::blue;
    float slowValue = 0.2f; ///< The speed factor handed to the target.

protected:
    /// Its own trigger entries: it slows what it hits, and ends.
    void touched(Ref<Collider> collider) override;

private:
    LISTS_PRIVATE(slowDownTarget);
};

} // namespace game
