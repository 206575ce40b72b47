#pragma once

#include "platform/math/shapes.h"
#include "platform/physics/finite.h"
#include "platform/physics/friction_material.h"
#include "platform/scene/component.h"

#include <span>

namespace platform {

class RigidBody;
struct Mesh;

namespace simulation {
class Shape;
struct Fixture;
} // namespace simulation

/// A solid or a trigger, on its object's layer or a layer of its own, and scaled with its object. It belongs to the
/// body of its object or of the nearest ancestor that has one. With none it is static, yet may be moved. `setEnabled`
/// switches it.
class Collider : public Component {
    /// Read by every move of its object or an ancestor's, which reads whether it is live first: declared here, they lie
    /// beside that flag, where after the settings they lay two lines on.
    std::unique_ptr<simulation::Fixture> fixture;
    bool queued = false;

public:
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    const Asset<FrictionMaterial>& material() const { return material_; }
    void setMaterial(Asset<FrictionMaterial> material);
    /// The layer that casts, overlaps and the layer matrix see it on: its own when it names one, such as a trigger
    /// that rays pass while they strike the solids of the same object; otherwise its object's.
    int layer() const;
    /// A layer's name, or empty to follow the object's. An unknown name is warned of, and the object's is used.
    void setLayer(std::string layer);

    /// The body that it belongs to; empty when it is static.
    Ref<RigidBody> body() const;
    /// In the world. These two also work while it is disabled.
    Bounds bounds();
    /// The point of it that is nearest to `point`: that point itself, when it is inside.
    Vec3 closestPoint(Vec3 point);

    /// Stops, or restores, contacts and triggers between the two. It survives disabling, hiding and re-parenting.
    void ignore(Ref<Collider> other, bool ignored = true);
    bool isIgnoring(Ref<Collider> other) const;

    void onEnable() override;
    void onDisable() override;
    void onMoved() override;
    void onHierarchyChanged() override;
    void onLayerChanged() override;
    void onFieldsChanged() override;

protected:
    Collider();

    /// The shape at that world scale, or null for none.
    virtual std::unique_ptr<simulation::Shape> makeShape(Vec3 scale) const = 0;
    /// Where the shape lies in the object's space.
    virtual Vec3 shapeCenter() const { return {}; }
    virtual Quat shapeRotation() const { return {}; }

    /// Triangles serve only for what stands still or is kinematic, and is solid.
    bool mustBeConvex() const;
    std::unique_ptr<simulation::Shape> meshShape(std::span<const Vec3> points, std::span<const int> indices, Vec3 scale,
                                                 bool convex) const;

    /// Sets a field that the shape depends on.
    template <class T>
    void reshape(T& field, const T& value) {
        if (field == value) return;
        if constexpr (std::is_same_v<T, Vec3> || std::is_same_v<T, float>)
            requireFinite(Vec3{value}, "a collider's size or centre");
        field = value;
        onFieldsChanged();
    }

private:
    friend class PhysicsWorld;
    friend class StaleColliders;
    friend class RigidBody;
    friend class WheelCollider;
    LISTS_PRIVATE(Collider);

    /// Under the layer of the broad phase that its fixture is on, or under `StaleColliders::anyLayer`.
    void queueRefresh();
    /// Under `StaleColliders::anyLayer`, also when it is queued already: its layer may have changed.
    void queueLayerRefresh();
    /// Brings the fixture up to date with the fields and the object.
    void refresh();
    /// True if it was rebuilt.
    bool refreshShape();

    bool trigger_ = false;
    Asset<FrictionMaterial> material_;
    std::string layer_;
    mutable std::string unknownLayer_; ///< The last name in `layer_` that was warned of as no layer.

    Vec3 shapeScale;
    bool shapeMustBeConvex = false;
    bool shapeStale = true;
    bool groupStale = true;
    bool layerStale = true; ///< Its own layer or its object's may have changed since it was last refreshed.
};

class BoxCollider : public Collider {
public:
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center) { reshape(center_, center); }
    Vec3 size() const { return size_; }
    void setSize(Vec3 size) { reshape(size_, size); }

private:
    LISTS_PRIVATE(BoxCollider);
    std::unique_ptr<simulation::Shape> makeShape(Vec3 scale) const override;
    Vec3 shapeCenter() const override { return center_; }

    Vec3 center_;
    Vec3 size_ = Vec3::one;
};

/// Its radius takes the largest of the object's scales.
class SphereCollider : public Collider {
public:
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center) { reshape(center_, center); }
    float radius() const { return radius_; }
    void setRadius(float radius) { reshape(radius_, radius); }

private:
    LISTS_PRIVATE(SphereCollider);
    std::unique_ptr<simulation::Shape> makeShape(Vec3 scale) const override;
    Vec3 shapeCenter() const override { return center_; }

    Vec3 center_;
    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center) { reshape(center_, center); }
    float radius() const { return radius_; }
    void setRadius(float radius) { reshape(radius_, radius); }
    /// From tip to tip. It is a sphere when this is less than twice the radius.
    float height() const { return height_; }
    void setHeight(float height) { reshape(height_, height); }
    /// The local axis that it lies along: 0 for x, 1 for y, 2 for z.
    int axis() const { return axis_; }
    void setAxis(int axis) { reshape(axis_, axis); }

private:
    LISTS_PRIVATE(CapsuleCollider);
    std::unique_ptr<simulation::Shape> makeShape(Vec3 scale) const override;
    Vec3 shapeCenter() const override { return center_; }
    Quat shapeRotation() const override;

    Vec3 center_;
    float radius_ = 0.5f;
    float height_ = 2;
    int axis_ = 1;
};

/// A mesh's triangles, or their convex hull. Triangles are hollow, and rays meet only their fronts. A trigger, and a
/// collider of a body that is not kinematic, is always the hull.
class MeshCollider : public Collider {
public:
    /// When empty, the mesh of the object's MeshRenderer is used.
    const Asset<Mesh>& mesh() const { return mesh_; }
    /// Reads the mesh anew, also when it is the same one.
    void setMesh(Asset<Mesh> mesh);
    bool isConvex() const { return convex_; }
    void setConvex(bool convex) { reshape(convex_, convex); }

private:
    LISTS_PRIVATE(MeshCollider);
    std::unique_ptr<simulation::Shape> makeShape(Vec3 scale) const override;

    Asset<Mesh> mesh_;
    bool convex_ = false;
};

/// Ground from a grid of heights, reaching from its object along +x and +z. Grids are rows along x, the first at z = 0.
class TerrainCollider : public Collider {
public:
    struct TextureLayer {
        std::string name;
        List<List<float>> weights; ///< 0..1. All layers' grids have the same size.
    };

    List<TextureLayer> textures;

    Vec3 size() const { return size_; }
    int weightMapWidth() const { return weightMapHeight() > 0 ? textures[0].weights[0].size() : 0; }
    int weightMapHeight() const { return textures.empty() ? 0 : textures[0].weights.size(); }
    /// One weight for each of `textures`. A cell outside the map reads as the nearest one.
    List<float> weightsAt(int x, int z) const;

private:
    LISTS_PRIVATE(TerrainCollider);
    std::unique_ptr<simulation::Shape> makeShape(Vec3 scale) const override;

    Vec3 size_{100, 10, 100};
    List<List<float>> heights_{{0, 0}, {0, 0}}; ///< As shares of the size's y.
};

} // namespace platform
