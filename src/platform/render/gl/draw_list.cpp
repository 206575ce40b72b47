#include "platform/render/gl/draw_list.h"

#include "platform/scene/scene.h"

namespace platform::gl {
namespace {

// Shares of the view's height below which a thing, or its shadow, is not worth its triangles.
constexpr float smallestSeen = 0.007f;
constexpr float smallestCaster = 0.025f;

constexpr float longestShadow = 150; // Metres.

/// The share of the view's height below which a skinned body is drawn with its coarser mesh, which it always casts
/// its shadow with: at 720 lines, some 60 pixels, where its outline shows no edges that the full mesh rounds off.
constexpr float smallestFullBody = 0.085f;

/// The shadow map holds only what lies within the sun's box: beyond its near side, toward the sun, a caster is cut
/// away when it is drawn, however far into the box its shadow would reach.
bool shadowShows(const Bounds& bounds, const View& view, const View& sun) {
    const Vec3 fall = sun.rotation * Vec3::forward * longestShadow;
    return view.apparentSize(bounds) > smallestCaster && sun.sees(bounds) && view.seesSwept(bounds, fall);
}

/// Warns of it. A ribbon of fewer than two points is empty by right, but an empty mesh was most likely built wrong.
bool lacksTriangles(const Renderer& renderer) {
    const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(&renderer);
    const Mesh* mesh = meshRenderer ? meshRenderer->mesh.get() : nullptr;
    if (!mesh || mesh->revision() == 0 || !mesh->indices.empty()) return false;
    logWarning(renderer.object->path() + ": its mesh has no triangles, so nothing is drawn");
    return true;
}

} // namespace

DrawList::DrawList(const View& view, const View* sun) {
    for (Ref<Renderer> renderer : findAllComponents<Renderer>()) {
        if (!renderer->isEnabled() || !view.layers.contains(renderer->object->layer()) || lacksTriangles(*renderer))
            continue;
        guarded(renderer.get(), "drawing", [&] {
            const Bounds bounds = renderer->bounds();
            const float away = distance(bounds.closestPoint(view.eye), view.eye);
            if (renderer->drawDistance > 0 && away > renderer->drawDistance) return;
            const float size = view.apparentSize(bounds);
            const bool seen = !view.leavesOut(*renderer) && view.sees(bounds) && size > smallestSeen;
            const bool casts = sun && renderer->castsShadows && shadowShows(bounds, view, *sun);
            if (seen || casts) add(*renderer, view, {distance(bounds.center(), view.eye), size, seen, casts});
        });
    }
    std::ranges::stable_sort(solid, {}, &DrawItem::away);
    std::ranges::stable_sort(seeThrough, {}, &DrawItem::turn);
}

void DrawList::add(Renderer& renderer, const View& view, const Sighting& sighting) {
    DrawItem item{.mesh = renderer.shapeFor(view), .place = renderer.placement(), .away = sighting.away};
    if (!item.mesh || item.mesh->revision() == 0) return;
    if (const auto* skin = dynamic_cast<SkinnedRenderer*>(&renderer); skin && skin->isSkinned()) {
        item.skin = skin;
        // A shadow or a far body shows no more than its outline, and people are the most triangles in a crowd.
        const Mesh* full = std::exchange(item.mesh, &item.mesh->coarser());
        if (sighting.casts) addParts(renderer, item, false, true);
        if (sighting.size > smallestFullBody) item.mesh = full;
        if (sighting.seen) addParts(renderer, item, true, false);
        return;
    }
    if (dynamic_cast<MeshRenderer*>(&renderer)) item.mergeKey = renderer.id();
    addParts(renderer, item, sighting.seen, sighting.casts);
}

void DrawList::addParts(const Renderer& renderer, DrawItem item, bool seen, bool casts) {
    for (; item.part < item.mesh->partCount(); ++item.part) {
        if (item.mesh->part(item.part).count == 0) continue;
        const Material& material = renderer.materialAt(item.part);
        const auto addAs = [&](std::vector<DrawItem>& items, const Look& look) -> DrawItem& {
            DrawItem& added = items.emplace_back(item);
            added.look = look;
            return added;
        };
        const Look look = Look::of(material, renderer.drawsDots());
        item.color = colorOf(material, renderer.tint);
        if (seen) addAs(look.isSeeThrough() ? seeThrough : solid, look);
        // The border is pushed out along normals of its own, which merged meshes do not have.
        if (seen && material.shader == Shader::outline) addAs(solid, Look::borderOf(material)).mergeKey = 0;
        if (casts && !look.isSeeThrough()) addAs(casters, look.shadow());
    }
}

} // namespace platform::gl
