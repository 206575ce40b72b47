/*
 * Declares the object that owns the shader programs, the mesh, filter and flat painters that draw
 * with them, and the surfaces that outlive a single picture. Frames, captures and camera targets
 * share its private steps, which also share the quality and the list of flats of the picture in
 * progress, so pictures are made one after another.
 */
#pragma once

#include "platform/render/camera.h"
#include "platform/render/gl/context.h"
#include "platform/render/gl/flat_painter.h"
#include "platform/render/gl/mesh_painter.h"
#include "platform/render/gl/quality.h"
#include "platform/render/gl/view_block.h"

namespace platform::gl {

/// Turns the scene into pictures. Making one is what first touches GL.
class Painter {
public:
    /// Draws every camera and overlay, and returns the screen's picture, bottom row first.
    const Sheet& drawFrame(const Quality& wanted);
    Asset<Texture> captureFrame();
    void drawTarget(const Camera& camera, const Texture& target);
    Asset<Texture> capture(const Camera& camera, int width, int height);

private:
    void startPicture(const Quality& wanted);
    void drawInto(const Texture& target, const Camera& camera);
    void drawCamera(const Camera& camera, const Surface& surface);
    void drawShadowMap(const DrawList& list, const View& sun, const Atmosphere& air);
    void drawSky();
    void drawSeeThrough(const DrawList& list, const View& view, unsigned lighting, const Surface& surface);
    void drawDebugLines(const View& view);
    void drawFlats(FlatSpace space, const Camera* camera, Vec2 size, const Surface& surface);
    void use(const ViewBlock& block);
    // A default quality of 4 on a context that allows 2 gives 2; a quality of 0 stays 0.
    int samples() const { return std::min(context.maxSamples, quality.samples); }

    const Context& context = Context::get();
    // Must stay above the members built from it, as members are initialised in order of
    // declaration; likewise, filters must precede flatPainter.
    Programs programs;
    MeshPainter meshPainter{programs};
    Filters filters{programs};
    FlatPainter flatPainter{programs, filters};
    Buffer viewBuffer;
    std::optional<Sheet> shadowMap;
    std::optional<Surface> screen;
    std::optional<Surface> shrunkScene;

    // Of the picture being drawn.
    Quality quality;
    std::vector<FlatDrawing> flats;
};

Painter& painter();

} // namespace platform::gl
