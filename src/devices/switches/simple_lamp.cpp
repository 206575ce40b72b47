#include "devices/switches/simple_lamp.h"

#include "platform/audio/sound_source.h"

namespace game {

COMPONENT(simpleLamp, FIELDS(lampLight, switchSound), STATE(hasLamp, audioSource), METHODS(lampPlaced, activateDevice));

void simpleLamp::onStart() { audioSource = object->get<SoundSource>(); }

// Without a bulb the lamp stays dark and silent.
void simpleLamp::activateDevice() {
    if (!hasLamp) return;
    if (audioSource && switchSound) audioSource->playOnce(switchSound);
    if (lampLight) lampLight->setActive(!lampLight->isActiveSelf());
}

} // namespace game
