#pragma once

#include "game.h"
#include "platform/ui/image.h"

namespace game {

/// The one-second fade of a full-screen picture between the level's phases. The picture's object stays shown.
class ImageFade : public Component {
public:
    Ref<Image> img;

    /// 1 fades the picture out, 0 in.
    void start_fade(int gh);

private:
    Sequence fade(bool out);
};

} // namespace game
