#pragma once

// What breaking props and wrecks do with their pieces.

#include "game.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/renderer.h"

namespace game::debris {

/// The rigid meshes on and below `prop`.
List<Ref<MeshRenderer>> piecesOf(Ref<SceneObject> prop);
/// Lets a piece fall by itself, giving it a body and a fitting box if it lacks them. A piece that draws no mesh of its
/// own, such as a trail, is boxed by what it covers.
Ref<RigidBody> setLoose(Ref<Renderer> piece);
/// Gives a piece materials of its own that can fade. With no shader, the see-through one is used.
List<Asset<Material>> makeFadable(Ref<Renderer> piece, Shader shader);
/// One frame of a fade that takes five seconds.
void fade(const List<Asset<Material>>& materials);
inline bool hasFaded(const Asset<Material>& material) { return material->color.a <= 0; }

} // namespace game::debris
