/*
 * Paints the batches of a flat drawing in their order, uploading the vertices of each to one
 * shared buffer and drawing them blended, without writing depth.
 */
#include "platform/render/gl/flat_painter.h"

#include "platform/render/gl/uploads.h"

namespace platform::gl {

void FlatPainter::draw(const FlatDrawing& drawing, const Mat4& toClip, const Surface& surface) {
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    for (const FlatDrawing::Batch& batch : drawing.batches()) {
        if (batch.vertices.empty()) continue; // All of it too small to show from here.
        const bool blurs = batch.paint.blur > 0;
        // Taken just before the batch is drawn, so that it includes the batches before it. The
        // filters change the program, the main texture, blending and the depth test, so these are
        // set after it.
        if (blurs) filters.blur(surface, batch.paint.blur);
        const Program& program = programs.use(Stage::flat, blurs ? +blurred : 0);
        glUniformMatrix4fv(program.toClip, 1, GL_FALSE, toClip.m);
        glUniform4f(program.effect, 1.0f / surface.width, 1.0f / surface.height, 0, 0);
        const Texture& texture = batch.paint.texture ? *batch.paint.texture : white;
        bind(mainUnit, texture, texture.repeats);
        glEnable(GL_BLEND);
        // World drawings are hidden by nearer solid things unless they show through walls; the
        // others ignore depth.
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

} // namespace platform::gl
