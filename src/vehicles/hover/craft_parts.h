#pragma once

#include "vehicles/hover/hover_craft_controller.h"

namespace game {

// The sounds and exhausts of the hovercraft, which the flyer shares.

using craftParts = hoverCraftController::OtherCarParts;

/// Before the first frame: the engine loop and the start sound ready, neither playing.
void prepareEngineSounds(const craftParts& parts);
/// Quiet and not looping, as a destroyed vehicle stays.
void silenceEngineSounds(const craftParts& parts);
/// The engine loop and the start sound play.
void playEngineStart(const craftParts& parts);
/// The engine loop stops and the end sound plays.
void playEngineEnd(const craftParts& parts);
void playHorn(const craftParts& parts);

/// The normal exhausts burn while on and below 20 m/s; the heavy ones while on, above 10 m/s and under throttle.
void runExhausts(const craftParts& parts, bool turnedOn, float speed, float motorInput);
void stopExhausts(const craftParts& parts);

} // namespace game
