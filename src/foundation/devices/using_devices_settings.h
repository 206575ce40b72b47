#pragma once

// The settings of `usingDevicesSystem`, a record for each concern. The class derives from them, so callers and scenes
// keep the flat names, and each record is listed in the .cpp of its concern.

#include "game.h"
#include "platform/render/material.h"

namespace platform {
class Image;
class Text;
class Widget;
} // namespace platform

namespace game::devices {

/// Whether and how devices are used. using_devices_system.cpp.
struct UseSettings {
    bool canUseDevices = false;       ///< Devices are neither collected nor used while off.
    bool usedByAI = false;            ///< No collecting, picking or HUD: the AI fills the list itself.
    List<std::string> tagsForDevices; ///< Tags of the objects that count as devices.
    std::string useDeviceFunctionName = "activateDevice";              ///< The method of the use message.
    std::string setCurrentUserOnDeviceFunctionName = "setCurrentUser"; ///< The method that hands the user over.
    bool useDeviceButtonEnabled = true;                                ///< When off, the use action is ignored.
    /// A pickup is used by a short press; holding the use action takes every pickup around.
    bool holdButtonToTakePickupsAround = false;
    float holdButtonTime = 0.5f; ///< Seconds the use action is held for that.
};

/// Which device in range is picked. using_devices_pick.cpp.
struct PickSettings {
    bool getClosestDeviceToCameraCenter = false; ///< Else the closest to the character.
    bool useMaxDistanceToCameraCenter = false;   ///< With the screen-centre pick, ignore devices beyond the limit.
    float maxDistanceToCameraCenter = 20;        ///< Pixels across and metres of depth count alike.
    LayerMask layer;                             ///< Of the view ray that finds a device's parts.
    float raycastDistance = 0;                   ///< Length of that ray.
    bool useDeviceFoundShader = false;           ///< Outline the picked device.
    Shader deviceFoundShader = Shader::none;
    float shaderOutlineWidth = 0;
    Color shaderOutlineColor = Color::clear;
};

/// The use icon, the device's texts and the message panel. using_devices_hud.cpp.
struct HudSettings {
    Ref<SceneObject> touchButton; ///< Shown when the picked device's label asks for it.
    Ref<SceneObject> iconButton;  ///< Follows the picked device.
    Ref<Widget> iconButtonRectTransform;
    Ref<Text> actionText;
    Ref<Text> keyText; ///< The bound key, in brackets.
    /// On touch controls, in place of the key: the picture on the touch button that uses devices, such as its hand.
    Ref<Image> keyIcon;
    Ref<SceneObject> keyCap; ///< Around the key or its picture; hidden on touch controls without such a button.
    Ref<Text> objectNameText;
    Ref<SceneObject> interactionMessageSceneObject;
    Ref<Text> interactionMessageText;
    bool usePickUpAmountIfEqualToOne = false; ///< Also show the amount of a pickup of amount 1.
    bool showUseDeviceIconEnabled = true;     ///< When off, the icon is not placed each frame.
    bool useFixedDeviceIconPosition = false;  ///< The icon stays at its place on the HUD.
    /// With a fixed icon, show it only while the device's icon point is on screen.
    bool deviceOnScreenIfUseFixedIconPosition = false;
};

} // namespace game::devices
