#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

#include <array>
#include <optional>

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

    void onEnable() override { noteChange(); }
    void onDisable() override { noteChange(); }
    void onHierarchyChanged() override { noteChange(); }

protected:
    virtual const Material& defaultMaterial() const;

private:
    void noteChange();

    List<Asset<Material>> copies;
};

/// Counts the renderers' comings, goings and moves under another parent, and keeps the objects of the latest, so
/// that whoever searched a subtree for its renderers can keep what it found until one of them concerns the subtree.
class RendererChanges {
public:
    int count() const { return count_; }
    /// The objects of the changes counted after `count()` was `since`, oldest first; nothing when more have been
    /// counted since than are kept.
    std::optional<List<Ref<SceneObject>>> since(int since) const;
    void note(Ref<SceneObject> object);

private:
    static constexpr int kept = 64;

    int count_ = 0;
    std::array<Ref<SceneObject>, kept> latest; ///< The object of change `n` at `n % kept`.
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
