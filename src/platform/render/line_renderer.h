#pragma once

#include "platform/render/renderer.h"

namespace platform {

/// A band through some points that always faces the camera. Its default material is a white `sprite`; a texture runs
/// along it in u.
class RibbonRenderer : public Renderer {
public:
    float startWidth = 0.1f; ///< Metres.
    float endWidth = 0.1f;
    Color startColor = Color::white;
    Color endColor = Color::white;

    void setWidth(float width) { startWidth = endWidth = width; }
    void setColor(Color color) { startColor = endColor = color; }

    Bounds bounds() const override;
    const Mesh* shapeFor(const View& view) override;

protected:
    /// From start to end, in the world.
    virtual std::vector<Vec3> path() const = 0;
    const Material& defaultMaterial() const override;

private:
    Mesh shape;
};

class LineRenderer : public RibbonRenderer {
public:
    List<Vec3> points;
    bool worldSpace = true; ///< Otherwise the points are local to the object.
    bool loop = false;
    /// When set, the first or last point is drawn there. That keeps a rope in a hand which is drawn between steps.
    Ref<Transform> startAnchor;
    Ref<Transform> endAnchor;

protected:
    std::vector<Vec3> path() const override;
};

/// Follows its object: the start is where the object is, the end where it was `time` ago.
class TrailRenderer : public RibbonRenderer {
public:
    float time = 1;          ///< Seconds that a point lasts.
    float minSpacing = 0.1f; ///< Metres between points.
    bool emitting = true;

    void clear() { marks.clear(); }
    int pointCount() const { return static_cast<int>(marks.size()); }

    void onLateFrame() override;
    void onDisable() override {
        RibbonRenderer::onDisable();
        clear();
    }

protected:
    std::vector<Vec3> path() const override;

private:
    struct Mark {
        Vec3 position;
        float madeAt;
    };

    std::vector<Mark> marks; ///< Newest first.
};

} // namespace platform
