R"glsl(
// Averages the part of a large picture that one texel of a small one covers.
in vec2 clip;
uniform sampler2D mainMap;
uniform vec4 effect; // xy: a quarter of that texel, as a share of the picture
out vec4 pixel;

vec4 sampleAt(vec2 offset) {
    vec4 color = textureLod(mainMap, clip * 0.5 + 0.5 + offset * effect.xy, 0.0);
#ifdef GLOW_ONLY
    color.rgb *= 1.0 - color.a;
#endif
    return color;
}

void main() {
    pixel = (sampleAt(vec2(-1, -1)) + sampleAt(vec2(1, -1)) + sampleAt(vec2(-1, 1)) + sampleAt(vec2(1, 1))) * 0.25;
}
)glsl"
