#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace platform {

class View;

/// Something that cameras draw while it is enabled and its object active.
class Renderer : public Component {
public:
    /// One for each part of the mesh, shared with whoever else uses them. A missing one is the renderer's default.
    List<Asset<Material>> materials;
    Color tint = Color::white; ///< Multiplies the colour of all its materials, without copying them.
    bool castsShadows = true;
    float drawDistance = 0; ///< Metres beyond which it is left out; 0 for no limit.

    /// The slot's material, first replaced by a copy that only this renderer uses.
    Asset<Material> ownMaterial(int slot = 0);
    List<Asset<Material>> ownMaterials();
    /// Replaces the first slot.
    void setMaterial(Asset<Material> material);
    /// What the slot is drawn with.
    const Material& materialAt(int slot) const;

    /// Whether it is live and inside the view that a camera had last frame, hidden behind something or not. Works
    /// headless too.
    bool isVisible() const;
    /// In the world.
    virtual Bounds bounds() const = 0;

    /// The triangles to draw for this view, or null.
    virtual const Mesh* shapeFor(const View& view) = 0;
    /// From the shape's space to the world.
    virtual Mat4 placement() const { return {}; }
    /// Whether the square of uv 0..1 is drawn as a soft dot when the material has no texture.
    virtual bool drawsDots() const { return false; }

    /// Changes whenever a renderer anywhere comes, goes or is moved under another parent, so that whoever searches a
    /// subtree for its renderers can keep what it found until then.
    static int arrangement() { return arrangement_; }

    void onEnable() override { ++arrangement_; }
    void onDisable() override { ++arrangement_; }
    void onHierarchyChanged() override { ++arrangement_; }

protected:
    virtual const Material& defaultMaterial() const;

private:
    List<Asset<Material>> copies;
    static inline int arrangement_ = 0;
};

/// Draws a mesh at its object. Those that stand still are merged, and those that move instanced, without being told.
class MeshRenderer : public Renderer {
public:
    Asset<Mesh> mesh;

    Bounds bounds() const override;
    const Mesh* shapeFor(const View&) override { return mesh.get(); }
    Mat4 placement() const override { return object->worldMatrix(); }
};

/// Draws a mesh bent by bones. It goes where the bones are, wherever its own object is.
class SkinnedRenderer : public MeshRenderer {
public:
    List<Ref<Transform>> bones; ///< In the order of the mesh's bind poses.

    Bounds bounds() const override;
    bool isSkinned() const;
    /// From the mesh's space to the world, for each bone.
    std::vector<Mat4> boneMatrices() const;
};

} // namespace platform
