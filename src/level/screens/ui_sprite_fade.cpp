/*
 * Waits, takes the alpha of the image on its own object from 1 to 0, then destroys the object if
 * told to.
 */
#include "level/screens/ui_sprite_fade.h"

#include "platform/ui/image.h"

namespace game {

COMPONENT(UISpriteFade, FIELDS(Delay, fadeTime, destroyAtFadeEnd));

Sequence UISpriteFade::fade() {
    co_await seconds(Delay);
    co_await easeOver(fadeTime, [&](float t) { object->get<Image>()->setAlpha(1 - t); });
    if (destroyAtFadeEnd) destroy(object);
}

} // namespace game
