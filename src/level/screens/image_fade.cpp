#include "level/screens/image_fade.h"

namespace game {

COMPONENT(ImageFade, FIELDS(img), METHODS(start_fade));

void ImageFade::start_fade(int gh) {
    img->object->setActive(true);
    startSequence(fade(gh == 1));
}

Sequence ImageFade::fade(bool out) {
    // It ends on exactly 0 or 1: the last value inside the range would leave a faint veil over the level.
    co_await ease(1, [&](float t) { img->color = Color::white.withAlpha(out ? 1 - t : t); });
}

} // namespace game
