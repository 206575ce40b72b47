#pragma once

#include "game.h"
#include "platform/audio/sound_clip.h"

namespace game {

/// On the fighter's model: clip events show the selected weapon in its hand and let it speak.
class weapon_equip : public Component {
public:
    List<Ref<SceneObject>> weapons_obj; ///< By weapon number; entry 0 may be empty.
    List<Asset<SoundClip>> PlayerVoiceNotes;
    int weapon_no_to_equip = 0;

    void Show_Weapon() { weapons_obj[weapon_no_to_equip]->setActive(true); }
    void Hide_Weapon() { weapons_obj[weapon_no_to_equip]->setActive(false); }
    void Player_Voice_WaveEnd();

    void onStart() override;
    /// A swing that is cut short by the end of a wave never puts the weapon away.
    void onDisable() override { Hide_Weapon(); }
};

/// Names the trigger with which an item is picked up.
class ItemManager : public Component {
public:
    std::string AnimTrigger = "PickUpRock";
};

} // namespace game
