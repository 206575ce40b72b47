R"glsl(
// One direction of a Gaussian blur: nine texels in five filtered taps.
in vec2 clip;
uniform sampler2D mainMap;
uniform vec4 effect; // xy: one step, as a share of the picture
out vec4 pixel;

vec4 sampleAt(float steps) { return textureLod(mainMap, clip * 0.5 + 0.5 + effect.xy * steps, 0.0); }

void main() {
    pixel = sampleAt(0.0) * 0.2270 + (sampleAt(1.3846) + sampleAt(-1.3846)) * 0.3162 +
            (sampleAt(3.2308) + sampleAt(-3.2308)) * 0.0703;
}
)glsl"
