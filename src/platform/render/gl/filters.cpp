/*
 * Shrinks the picture to a small sheet, blurs it there and, for the finish, combines it with the
 * sharp one on the surface. `blurCopy` also puts back the surface and its viewport, on which
 * `finish` relies when it draws.
 */
#include "platform/render/gl/filters.h"

#include "platform/render/gl/uploads.h"

namespace platform::gl {
namespace {

constexpr float texelsPerBlurUnit = 0.22f;
constexpr float haloSize = 4;

} // namespace

void Filters::finish(const Surface& surface) {
    const Sheet& sharp = blurCopy(surface, haloSize, glowOnly);
    run(Stage::finish, surface.samples == 0 ? +smoothed : 0, sharp, surface.framebuffer,
        {1.0f / surface.width, 1.0f / surface.height});
}

const Sheet& Filters::blurCopy(const Surface& surface, float size, unsigned features) {
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const Sheet& sharp = surface.resolve();
    // These stay off afterwards: `finish` overwrites the surface, and `FlatPainter` sets its own
    // state after a blur.
    for (GLenum capability : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE})
        glDisable(capability);

    glViewport(0, 0, width, height);
    run(Stage::shrink, features, sharp, small.framebuffer, {0.25f / width, 0.25f / height});
    // Each round blurs across into `between`, then down and back into `small`, so the result ends
    // in `small`. At size 4 the steps are 0.88 and then about 1.5 texels.
    for (float texels : {size * texelsPerBlurUnit, size * texelsPerBlurUnit * 1.7f}) {
        run(Stage::blur, 0, small, between.framebuffer, {texels / width, 0});
        run(Stage::blur, 0, between, small.framebuffer, {0, texels / height});
    }

    bind(behindUnit, small.image);
    surface.bind();
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    return sharp;
}

void Filters::run(Stage stage, unsigned features, const Sheet& from, GLuint framebuffer, Vec2 step) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    bind(mainUnit, from.image);
    glUniform4f(programs.use(stage, features).effect, step.x, step.y, 0, 0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    countDraw(3);
}

} // namespace platform::gl
