/*
 * Tells Android from iOS by two settings; without touch, both answers are false.
 */
#pragma once

#include "game.h"
#include "platform/services/service_settings.h"

namespace game {

inline bool onAndroid() { return appSettings().touch && !serviceSettings().touchMeansIos; }
inline bool onIos() { return appSettings().touch && serviceSettings().touchMeansIos; }

} // namespace game
