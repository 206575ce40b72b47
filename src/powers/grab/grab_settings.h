#pragma once

// The grab component's settings, a record for each concern. `grabObjects` derives from them all, so callers keep the
// flat names that scenes spell, and each record is listed in the .cpp of its concern.

#include "game.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/material.h"

namespace platform {
class BoxCollider;
class Collider;
class Slider;
class Text;
class Widget;
} // namespace platform

namespace game::grab {

/// Where a floating object is held, and how it follows. hold.cpp.
struct HoldSettings {
    float holdDistance = 3;    ///< Metres ahead of the hold transform; zoom changes it, each grab resets it.
    float maxDistanceHeld = 4; ///< Metres: a free hold farther than this from the hold transform is dropped.
    float holdSpeed = 10;      ///< The velocity is the gap to the hold point times this, per second.
    bool objectCanBeRotated = false;
    float rotationSpeed = 0; ///< Per second, of the turn toward the camera's rotation.
    float rotateSpeed = 0;   ///< Degrees for each unit of look input, when the player turns the object.
    bool grabInFixedPosition = false; ///< Hold where grabbed, relative to the camera, not `holdDistance` ahead.
    bool rotateToCameraInFixedPosition = false;
    bool rotateToCameraInFreePosition = false;
    float closestHoldDistanceInFixedPosition = 0; ///< Metres: nearest to the camera that zoom brings a fixed hold.
    bool canUseZoomWhileGrabbed = false; ///< The zoom and the fixed-hold reset; the powers read it too.
    float zoomSpeed = 0;       ///< Metres a second; also of the fixed-hold reset.
    float maxZoomDistance = 0; ///< Metres: bounds of `holdDistance` in a free hold.
    float minZoomDistance = 0;
    bool usedByAI = false; ///< The frame's and the step's work is skipped.
};

/// What a grab looks for and what it does to the object. grabbing.cpp.
struct GrabSettings {
    enum class grabMode { powers = 0, realistic = 1 };

    float maxDistanceGrab = 10; ///< Metres of the grab ray and of the rail ray.
    LayerMask layer;            ///< Of the grab ray and the rail ray.
    grabMode currentGrabMode = grabMode::powers;
    bool grabObjectsEnabled = false;
    List<std::string> ableToGrabTags;
    std::string grabbedObjectTag;   ///< Given to a held object that is not a vehicle.
    std::string grabbedObjectLayer; ///< The name of the layer given to it.
    bool grabbedObjectCanBeBroken = false; ///< Otherwise a held barrel cannot explode, nor a held crate break.
    bool enableTransparency = true;
    float alphaTransparency = 0.5f; ///< 0..1, of the held object's materials.
    Shader pickableShader = Shader::none;
    Shader dropShader = Shader::none; ///< Unread.
};

/// The cursors and the outline of what the ray finds. cursor.cpp.
struct CursorSettings {
    bool useCursor = true; ///< This component may show and hide the general cursor.
    bool onlyEnableCursorIfLocatedObject = false;
    Ref<SceneObject> cursor;
    Ref<platform::Widget> cursorRectTransform;
    Ref<SceneObject> grabObjectCursor;    ///< While aiming with nothing held.
    Ref<SceneObject> grabbedObjectCursor; ///< While something is held.
    Ref<SceneObject> playerCameraTransform; ///< Unread.
    float grabCursorScale = 0; ///< Of the grab cursor while the ray finds something grabbable.
    bool useObjectToGrabFoundShader = false;
    Shader objectToGrabFoundShader = Shader::none;
    float shaderOutlineWidth = 0; ///< Metres.
    Color shaderOutlineColor = Color::white;
    bool pauseCameraMouseWheelWhileObjectGrabbed = false; ///< Read by the camera's zoom input.
};

/// Charging, throwing and the held object's fire action. throwing.cpp.
struct ThrowSettings {
    float minTimeToIncreaseThrowForce = 300; ///< Charge above which the bar shows and a release throws.
    float increaseThrowForceSpeed = 1500;    ///< Charge a second while the throw input is held.
    float extraThorwForce = 10;              ///< Added to the charge at a charged throw.
    float maxThrowForce = 3500;              ///< Charging stops here; also the bar's maximum.
    Ref<platform::Slider> powerSlider;
    bool useLoadThrowParticles = false;
    /// 0 shown while a powers-mode object is held, 1 while a throw charges, 2 spawned at a charged throw, 3 the smoke
    /// put on a held object.
    List<Ref<SceneObject>> particles;
    bool useGrabbedParticles = false;
    Ref<Transform> grabZoneTransform; ///< The smoke points at it; the throw effect starts there.
    ForceMode powerForceMode = ForceMode::force; ///< Of the powers throw and of the drop's push.
    bool useThrowObjectsLayer = true; ///< Throw at the point that the camera looks at.
    LayerMask throwObjectsLayerToCheck;
    float throwPower = 0; ///< Of the realistic throw, for each kilogram.
    ForceMode realisticForceMode = ForceMode::force;
    bool useForceWhenObjectDropped = false; ///< An uncharged release pushes the object, per view.
    bool useForceWhenObjectDroppedOnFirstPerson = false;
    bool useForceWhenObjectDroppedOnThirdPerson = false;
    float forceWhenObjectDroppedOnFirstPerson = 0; ///< For each kilogram.
    float forceWhenObjectDroppedOnThirdPerson = 0;
    LayerMask gravityObjectsLayer; ///< Where an object with changed gravity may settle.
    std::string layerForCustomGravityObject;
    bool changeGravityObjectsEnabled = true; ///< The powers-mode fire changes the held object's gravity.
    bool launchedObjectsCanMakeNoise = false;
    float minObjectSpeedToActivateNoise = 0; ///< Size of the throw's force from which its noise switches on.
};

/// Carrying in the hands, and the icon over the nearest candidate. physical_carry.cpp.
struct CarrySettings {
    bool grabObjectsPhysicallyEnabled = true;
    Ref<Transform> placeToCarryPhysicalObjectsThirdPerson;
    Ref<Transform> placeToCarryPhysicalObjectsFirstPerson;
    float translatePhysicalObjectSpeed = 5; ///< Of the first-person settle move, per second.
    Ref<platform::Text> keyText;            ///< The grab key on the icon.
    bool showGrabObjectIconEnabled = false;
    Ref<SceneObject> grabObjectIcon;
    Ref<platform::Widget> iconRectTransform;
    bool getClosestDeviceToCameraCenter = false;
    bool useMaxDistanceToCameraCenter = false;
    float maxDistanceToCameraCenter = 0; ///< Pixels.
    std::string grabObjectActionName = "Grab Object";
    Ref<Transform> grabbedObjectClonnedColliderTransform;
    Ref<platform::BoxCollider> grabbedObjectClonnedCollider; ///< Stands in for the carried object; off otherwise.
};

} // namespace game::grab
