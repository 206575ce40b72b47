/*
 * Draws whole pictures: a frame for the screen, a camera's texture, or a captured image. Each
 * begins with `startPicture`, which collects the flat drawings and readies the merged meshes, and
 * then sends its cameras through `drawCamera`. That keeps a fixed order: shadow map, solid things,
 * sky, see-through things, finishing filters, debug lines and the camera's own flat drawings. The
 * passes share GL state and one uniform buffer for the view, so the order in which these are set
 * matters.
 */
#include "platform/render/gl/painter.h"

#include "platform/render/debug_draw.h"
#include "platform/render/gl/uploads.h"

namespace platform::gl {
namespace {

/// Keeps `surface` when it already is as asked.
const Surface& fit(std::optional<Surface>& surface, Vec2 size, int samples) {
    const int width = std::max(roundToInt(size.x), 1);
    const int height = std::max(roundToInt(size.y), 1);
    if (!surface || surface->width != width || surface->height != height || surface->samples != samples)
        surface.emplace(width, height, samples);
    return *surface;
}

/// Limits drawing, and clearing, to a share of the surface. Returns its size in pixels.
Vec2 confine(const Surface& surface, Rect share) {
    // Rounds the edges, not the size, so that neighbouring shares meet without a gap. On 1000
    // pixels, thirds have edges at 333 and 667 and get widths of 333, 334 and 333; rounding each
    // width would lose a pixel.
    const int left = roundToInt(share.x * surface.width);
    const int bottom = roundToInt(share.y * surface.height);
    const int width = std::max(roundToInt(share.max().x * surface.width) - left, 0);
    const int height = std::max(roundToInt(share.max().y * surface.height) - bottom, 0);
    surface.bind();
    glViewport(left, bottom, width, height);
    glScissor(left, bottom, width, height);
    // `glClear` ignores the viewport but keeps to the scissor, so a partial share needs both.
    setEnabled(GL_SCISSOR_TEST, width != surface.width || height != surface.height || left != 0 || bottom != 0);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void clear(GLbitfield what, Color color = Color::black) {
    // Blended drawing leaves depth writes off, and then a depth clear would do nothing.
    glDepthMask(GL_TRUE);
    // Stored multiplied by alpha: {1, 0.5, 0, 0.5} is cleared to {0.5, 0.25, 0, 0.5}.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(what);
}

void clearWhole(const Surface& surface) {
    confine(surface, {0, 0, 1, 1});
    clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void clearFor(const Camera& camera) {
    if (camera.clear == Camera::Clear::nothing) return;
    // With a sky the old colour is left, since `drawSky` later fills what the solid things do not
    // cover.
    clear(GL_DEPTH_BUFFER_BIT | (camera.clear == Camera::Clear::color ? GL_COLOR_BUFFER_BIT : 0), camera.background);
}

/// The picture as a screen shows it: opaque.
Asset<Texture> readBack(const Sheet& sheet) {
    const Sheet upright(sheet.width, sheet.height);
    // The negative height turns the copy over, because `glReadPixels` starts with the bottom row
    // and the picture is to start with its top one.
    copy(sheet, upright.framebuffer, sheet.width, -sheet.height);
    const auto picture = Asset<Texture>::make(sheet.width, sheet.height);
    glBindFramebuffer(GL_FRAMEBUFFER, upright.framebuffer);
    glReadPixels(0, 0, sheet.width, sheet.height, GL_RGBA, GL_UNSIGNED_BYTE, picture->pixels.data());
    for (std::size_t alpha = 3; alpha < picture->pixels.size(); alpha += 4)
        picture->pixels[alpha] = 255;
    return picture;
}

/// Whether a screen camera that draws after the one at `index` paints over all of its picture: with a sky or a colour,
/// on the whole screen. Drawing that one would cost its calls and show nothing.
bool paintedOver(const List<Ref<Camera>>& cameras, int index) {
    for (int later = index + 1; later < cameras.size(); ++later) {
        const Camera& camera = *cameras[later];
        const bool opaque = camera.clear == Camera::Clear::sky || camera.clear == Camera::Clear::color;
        const Rect share = camera.viewport;
        const bool whole = share.x <= 0 && share.y <= 0 && share.max().x >= 1 && share.max().y >= 1;
        // A camera with a target of its own paints nothing on the screen, so it cannot cover
        // another.
        if (!camera.target && opaque && whole) return true;
    }
    return false;
}

float distanceOf(const FlatDrawing& drawing, const View& view) { return distance(drawing.toWorld.column(3), view.eye); }

bool isSeen(const FlatDrawing& drawing, const View& view) {
    return drawing.space == FlatSpace::world && view.layers.contains(drawing.layer) &&
           std::ranges::any_of(drawing.batches(), [&](const FlatDrawing::Batch& batch) {
               return view.sees(transformed(batch.bounds, drawing.toWorld));
           });
}

FlatDrawing inWorld() {
    FlatDrawing drawing;
    drawing.space = FlatSpace::world;
    return drawing;
}

bool blurs(const FlatDrawing& drawing) {
    return std::ranges::any_of(drawing.batches(), [](const FlatDrawing::Batch& batch) { return batch.paint.blur > 0; });
}

} // namespace

Painter& painter() { return appWide<Painter>(); }

const Sheet& Painter::drawFrame(const Quality& wanted) {
    appWide<FrameCosts>().drawCalls = appWide<FrameCosts>().triangles = 0;
    startPicture(wanted);
    const Vec2 size{static_cast<float>(appSettings().screenWidth), static_cast<float>(appSettings().screenHeight)};
    const Surface& whole = fit(screen, size, samples());
    // A canvas shown through a camera is part of the scene, and its text must stay sharp.
    const bool shrinks =
        quality.sceneScale < 1 && std::ranges::count(flats, FlatSpace::camera, &FlatDrawing::space) == 0;
    const Surface& scene = shrinks ? fit(shrunkScene, size * quality.sceneScale, samples()) : whole;

    // Cameras may leave parts of the screen uncovered or clear nothing, so the frame starts out
    // black.
    clearWhole(scene);
    const List<Ref<Camera>> cameras = Camera::all();
    for (int index = 0; index < cameras.size(); ++index) {
        const Camera& camera = *cameras[index];
        if (camera.target) {
            if (camera.targetFits()) drawInto(*camera.target, camera);
        } else if (!paintedOver(cameras, index)) {
            drawCamera(camera, scene);
        }
    }
    // Enlarged before the overlay is drawn, so that the overlay keeps the full resolution.
    if (shrinks) copy(scene.resolve(), whole.framebuffer, whole.width, whole.height);
    // `confine` also binds the full-size surface again and lifts the limits of the last camera.
    drawFlats(FlatSpace::overlay, nullptr, confine(whole, {0, 0, 1, 1}), whole);
    return whole.resolve();
}

Asset<Texture> Painter::captureFrame() { return readBack(drawFrame({})); }

void Painter::drawTarget(const Camera& camera, const Texture& target) {
    startPicture({});
    drawInto(target, camera);
}

Asset<Texture> Painter::capture(const Camera& camera, int width, int height) {
    startPicture({});
    const Surface surface(width, height, samples());
    clearWhole(surface);
    drawCamera(camera, surface);
    return readBack(surface.resolve());
}

void Painter::startPicture(const Quality& wanted) {
    quality = wanted;
    flats = collectFlatDrawings();
    meshPainter.startPicture();
}

/// Through a surface of its own, so that a camera may see the screen on which its picture is shown.
void Painter::drawInto(const Texture& target, const Camera& camera) {
    UploadedTexture& texture = uploaded(target);
    // The surface is kept with the texture and cleared here just once, when it is made. A camera
    // that clears nothing therefore adds to its earlier pictures.
    if (!texture.surface) clearWhole(texture.surface.emplace(target.width, target.height, samples()));
    drawCamera(camera, *texture.surface);

    const Sheet& picture = texture.surface->resolve();
    const Framebuffer framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.image, 0);
    copy(picture, framebuffer, target.width, -target.height);
    // Binding to the spare unit also makes it the active one, so the mipmaps are made for this
    // image and the units that shaders read stay as they are. Without new mipmaps, the texture
    // would show its old picture when shrunk.
    bind(spareUnit, texture.image);
    glGenerateMipmap(GL_TEXTURE_2D);
}

void Painter::drawCamera(const Camera& camera, const Surface& surface) {
    const Vec2 size = confine(surface, camera.viewport);
    // Nothing would show, and a height of 0 would break the aspect ratio below.
    if (size.x == 0 || size.y == 0) return;
    const View view = camera.viewFor(size.x / size.y);
    const Atmosphere air = Sky::current();
    const View sun = sunView(view, air, quality.shadowSide);
    const DrawList list(view, camera.shadows && air.shadowDistance > 0 ? &sun : nullptr);

    const bool outdoors = camera.clear == Camera::Clear::sky;
    const bool finished = outdoors && !quality.plain;
    ViewBlock block(view, air);
    unsigned lighting = (block.addLamps(view) ? +lamplit : 0) | (finished ? +marksGlow : 0);
    if (!list.casters.empty()) {
        // This pass binds another framebuffer, changes the viewport and scissor, and uploads the
        // sun's view. That is why `confine` is called again afterwards, and why the camera's own
        // block is uploaded only once the shadows are done.
        drawShadowMap(list, sun, air);
        block.addShadows(sun, quality.shadowSide);
        lighting |= shadowed | (quality.plain ? +hardShadows : 0);
        confine(surface, camera.viewport);
    }

    use(block);
    clearFor(camera);
    meshPainter.drawSolid(list.solid, lighting);
    if (outdoors) drawSky();
    drawSeeThrough(list, view, lighting, surface);
    // Runs before the debug lines and the camera's flat drawings, so that these get no halos and
    // are not shaded at the corners.
    if (finished) filters.finish(surface);
    drawDebugLines(view);
    drawFlats(FlatSpace::camera, &camera, size, surface);
}

void Painter::drawShadowMap(const DrawList& list, const View& sun, const Atmosphere& air) {
    const int side = quality.shadowSide;
    if (!shadowMap || shadowMap->width != side) shadowMap.emplace(side, side, GL_DEPTH_COMPONENT16);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowMap->framebuffer);
    glViewport(0, 0, side, side);
    // The camera's limits would otherwise cut off part of the map, in clearing as in drawing.
    glDisable(GL_SCISSOR_TEST);
    clear(GL_DEPTH_BUFFER_BIT);
    use(ViewBlock(sun, air));

    // Pushes slanted faces back, so that they do not shade themselves in stripes.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.2f, 4);
    meshPainter.drawSolid(list.casters, 0);
    // Left on, it would push back the camera's own solid things too.
    glDisable(GL_POLYGON_OFFSET_FILL);
    bind(shadowUnit, shadowMap->image);
}

/// After the solid things, so that it costs nothing where they hide it.
void Painter::drawSky() {
    programs.use(Stage::sky);
    bind(noiseUnit, meshPainter.noise, true);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    countDraw(3);
}

/// Meshes and the world's flat drawings in one order, from back to front. Drawings with no mesh between them are
/// painted together in world space, so that a yard of signs and labels does not cost a call for each.
void Painter::drawSeeThrough(const DrawList& list, const View& view, unsigned lighting, const Surface& surface) {
    std::vector<const FlatDrawing*> seen;
    for (const FlatDrawing& drawing : flats)
        if (isSeen(drawing, view)) seen.push_back(&drawing);
    const auto turnOf = [&](const FlatDrawing* flat) {
        // The same key as `DrawItem::turn`, so that drawings and meshes can be compared. Drawings
        // 9 and 3 metres away come in that order, and one that shows through walls follows both,
        // however far it is.
        return std::pair(flat->throughWalls, -distanceOf(*flat, view));
    };
    std::ranges::stable_sort(seen, {}, turnOf);

    FlatDrawing run = inWorld();
    const auto paintRun = [&] {
        if (!run.batches().empty()) flatPainter.draw(run, view.worldToClip, surface);
        run = inWorld();
    };
    auto next = list.seeThrough.begin();
    for (const FlatDrawing* drawing : seen) {
        // Finds the meshes due before this drawing; at an equal turn the mesh goes first. With
        // meshes at 12, 7 and 2 metres and drawings at 10 and 5, the order becomes mesh 12,
        // drawing 10, mesh 7, drawing 5, and mesh 2 after the loop. The run is painted before the
        // meshes because it lies behind them.
        const auto nearer = std::ranges::upper_bound(next, list.seeThrough.end(), turnOf(drawing), {}, &DrawItem::turn);
        // A blur is taken of what lies behind it, so it cannot wait for the drawings after it.
        if (nearer != next || drawing->throughWalls != run.throughWalls || blurs(*drawing)) paintRun();
        meshPainter.drawInOrder({std::exchange(next, nearer), nearer}, lighting);
        run.throughWalls = drawing->throughWalls;
        run.append(*drawing, drawing->toWorld, &view);
        // Together with the check above, this paints a blurring drawing by itself.
        if (blurs(*drawing)) paintRun();
    }
    paintRun();
    meshPainter.drawInOrder({next, list.seeThrough.end()}, lighting);
}

void Painter::drawDebugLines(const View& view) {
    const Mesh lines = DebugDraw::shapeFor(view);
    // Points at the local mesh, which is enough because the item is drawn before this method
    // returns.
    const DrawItem item{.mesh = &lines, .look = {.features = unlit | twoSided | blended, .throughWalls = true}};
    if (!lines.indices.empty()) meshPainter.drawInOrder({&item, 1}, 0);
}

void Painter::drawFlats(FlatSpace space, const Camera* camera, Vec2 size, const Surface& surface) {
    // Maps pixel 0 to -1 and the far edge to 1: at a width of 1920, pixel 960 lands on 960 * 2 /
    // 1920 - 1 = 0. `size` is that of the viewport, which may be smaller than the surface.
    const Mat4 pixelsToClip = Mat4::fromPose({-1, -1, 0}, Quat::identity, {2 / size.x, 2 / size.y, 0});
    for (const FlatDrawing& drawing : flats)
        if (drawing.space == space && (!camera || drawing.camera == camera))
            flatPainter.draw(drawing, pixelsToClip, surface);
}

void Painter::use(const ViewBlock& block) {
    // Binds the buffer to the general target as well, which is what `glBufferData` then fills. The
    // block uploaded last applies to all draws until the next call.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBuffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

} // namespace platform::gl
