R"glsl(
// One direction of a Gaussian blur: nine texels in five filtered taps.
in vec2 clip;
uniform sampler2D mainMap;
uniform vec4 effect; // xy: one step, as a share of the picture
out vec4 pixel;

void main() {
    vec2 at = clip * 0.5 + 0.5;
    pixel = texture(mainMap, at) * 0.2270 +
            (texture(mainMap, at + effect.xy * 1.3846) + texture(mainMap, at - effect.xy * 1.3846)) * 0.3162 +
            (texture(mainMap, at + effect.xy * 3.2308) + texture(mainMap, at - effect.xy * 3.2308)) * 0.0703;
}
)glsl"
