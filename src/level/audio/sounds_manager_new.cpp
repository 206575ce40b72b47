/*
 * Plays one random voice-over at the start, then goes through the list in order from `counter`.
 */
#include "level/audio/sounds_manager_new.h"

namespace game {

COMPONENT(Sounds_Manager_NEW, FIELDS(BG_VoiceOvers), STATE(m_audioSource, counter));

void Sounds_Manager_NEW::onStart() {
    m_audioSource = object->get<SoundSource>();
    // `counter` starts at 1, which would be past the end of a one-clip list.
    if (BG_VoiceOvers.size() < 2) return;
    play(Random().index(1, BG_VoiceOvers.size() - 1));
    startSequence(cycle());
}

Sequence Sounds_Manager_NEW::cycle() {
    while (true) {
        co_await seconds(10);
        // With four clips the cycle plays 1, 2, 0, 1, 2, 0.
        if (counter + 1 == BG_VoiceOvers.size()) counter = 0;
        play(counter++);
    }
}

void Sounds_Manager_NEW::play(int index) { m_audioSource->playOnce(BG_VoiceOvers[index]); }

} // namespace game
