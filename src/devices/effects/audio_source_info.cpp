/*
 * Registers the name and source as the record's fields.
 */
#include "devices/effects/audio_source_info.h"

namespace game {

RECORD(audioSourceInfo, FIELDS(audioSourceName, audioSource));

} // namespace game
