R"glsl(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
#ifdef SKINNED
layout(location = 4) in vec4 boneIndices;
layout(location = 5) in vec4 boneWeights;
uniform vec4 bones[3 * 64]; // the three rows of each bone's matrix, to the world
#else
layout(location = 6) in vec4 placeX; // the rows of the instance's matrix
layout(location = 7) in vec4 placeY;
layout(location = 8) in vec4 placeZ;
#endif
layout(location = 9) in vec4 tint;

uniform vec4 tiling; // scale, offset
uniform vec4 effect;

out vec3 worldPosition;
out vec3 worldNormal;
out vec2 surfaceUv;
out vec4 surfaceColor;

void main() {
#ifdef SKINNED
    vec4 placeX = vec4(0.0), placeY = vec4(0.0), placeZ = vec4(0.0);
    for (int i = 0; i < 4; ++i) {
        int row = 3 * int(boneIndices[i]);
        placeX += bones[row] * boneWeights[i];
        placeY += bones[row + 1] * boneWeights[i];
        placeZ += bones[row + 2] * boneWeights[i];
    }
#endif
    vec4 local = vec4(position, 1.0);
    worldPosition = vec3(dot(placeX, local), dot(placeY, local), dot(placeZ, local));

    // Cofactors keep normals true under uneven scale; the determinant's sign undoes a mirror.
    mat3 cofactors = mat3(cross(placeY.xyz, placeZ.xyz), cross(placeZ.xyz, placeX.xyz), cross(placeX.xyz, placeY.xyz));
    vec3 turned = normal * cofactors * sign(dot(placeX.xyz, cofactors[0]));
    worldNormal = turned / max(length(turned), 1e-20);
#ifdef HULL
    worldPosition += worldNormal * effect.x * distance(worldPosition, eye.xyz);
#endif

#ifdef WORLD_TILED
    vec3 facing = abs(worldNormal);
    vec2 upright = vec2(facing.x > facing.z ? worldPosition.z : worldPosition.x, -worldPosition.y);
    surfaceUv = (facing.y > max(facing.x, facing.z) ? worldPosition.xz : upright) * tiling.xy + tiling.zw;
#else
    surfaceUv = uv * tiling.xy + tiling.zw;
#endif
    surfaceColor = color * tint;
    gl_Position = worldToClip * vec4(worldPosition, 1.0);
#ifdef DEPTH
    gl_Position.z = max(gl_Position.z, -1.0); // casters between the sun and the map still cast
#endif
}
)glsl"
