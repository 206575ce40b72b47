#pragma once

#include "game.h"

namespace platform {
class Text;
}

namespace game {

enum class Payment { paid, tooFewCoins, noPrice };

int storedCoins();
/// Takes the whole price or nothing.
Payment pay(int price);
/// The price is the label's text, which must be a whole number.
Payment pay(Ref<Text> priceLabel);
/// Has every coin and item display of the scene show the stored value.
void refreshCounters();

} // namespace game
