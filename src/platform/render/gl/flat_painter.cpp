#include "platform/render/gl/flat_painter.h"

#include "platform/render/gl/uploads.h"

namespace platform::gl {
namespace {

// Blurring works on a copy of one size, so that it looks and costs the same on every screen.
constexpr int blurWidth = 320;
constexpr int blurHeight = 180;
constexpr float texelsPerBlurUnit = 0.22f;

} // namespace

void FlatPainter::draw(const FlatDrawing& drawing, const Mat4& toClip, const Surface& surface) {
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    for (const FlatDrawing::Batch& batch : drawing.batches()) {
        const bool blurs = batch.paint.blur > 0;
        if (blurs) blur(surface, batch.paint.blur);
        const Program& program = programs.use(Stage::flat, blurs ? +blurred : 0);
        glUniformMatrix4fv(program.toClip, 1, GL_FALSE, toClip.m);
        glUniform4f(program.effect, 1.0f / surface.width, 1.0f / surface.height, 0, 0);
        const Texture& texture = batch.paint.texture ? *batch.paint.texture : white;
        bind(mainUnit, texture, texture.repeats);
        glEnable(GL_BLEND);
        setEnabled(GL_DEPTH_TEST, drawing.space == FlatSpace::world && !drawing.throughWalls);

        fill(GL_ARRAY_BUFFER, vertices, batch.vertices);
        feed(positionAt, 3, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, position));
        feed(uvAt, 2, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, uv));
        feed(colorAt, 4, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, color));
        glDrawArrays(GL_TRIANGLES, 0, batch.vertices.size());
        countDraw(batch.vertices.size());
        stopFeeding();
    }
}

void FlatPainter::blur(const Surface& surface, float size) {
    if (!half) {
        half.emplace(2 * blurWidth, 2 * blurHeight);
        small.emplace(blurWidth, blurHeight);
        between.emplace(blurWidth, blurHeight);
    }
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);

    copy(surface.resolve(), half->framebuffer, half->width, half->height);
    copy(*half, small->framebuffer, blurWidth, blurHeight);
    glDisable(GL_BLEND);
    glViewport(0, 0, blurWidth, blurHeight);
    for (float texels : {size * texelsPerBlurUnit, size * texelsPerBlurUnit * 1.7f}) {
        blurOnce(*small, *between, {texels / blurWidth, 0});
        blurOnce(*between, *small, {0, texels / blurHeight});
    }

    bind(behindUnit, small->image);
    surface.bind();
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

void FlatPainter::blurOnce(const Sheet& from, const Sheet& to, Vec2 step) {
    glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer);
    bind(mainUnit, from.image);
    glUniform4f(programs.use(Stage::blur).effect, step.x, step.y, 0, 0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    countDraw(3);
}

} // namespace platform::gl
