R"glsl(
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

uniform mat4 toClip;

out vec2 flatUv;
out vec4 flatColor;

void main() {
    flatUv = uv;
    flatColor = clamp(color, 0.0, 1.0);
    gl_Position = toClip * vec4(position, 1.0);
}
)glsl"
