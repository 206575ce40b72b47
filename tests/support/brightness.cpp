/*
 * Averages red, green and blue over a square of pixels; a radius of 1 covers 3 x 3 = 9.
 */
#include "support/brightness.h"

#include "platform/render/texture.h"

namespace game {

float brightnessAround(const Texture& picture, Vec3 viewportPoint, int radius) {
    const int middleX = int(viewportPoint.x * picture.width);
    const int middleY = int(viewportPoint.y * picture.height);
    float sum = 0;
    int count = 0;
    for (int y = middleY - radius; y <= middleY + radius; ++y)
        for (int x = middleX - radius; x <= middleX + radius; ++x) {
            // Rows are counted from the top here, so with a height of 100, y 0 reads row 99.
            const Color pixel = picture.pixel(x, picture.height - 1 - y);
            sum += (pixel.r + pixel.g + pixel.b) / 3;
            ++count;
        }
    return sum / count;
}

} // namespace game
