R"glsl(
// Precedes every shader. Light is linear until `display` encodes it; blending is premultiplied.
precision highp float;

const int lampCount = 8;
const float sharpen = -0.6; // a bias toward larger mipmaps, which keeps shrunken and slanted pictures crisp

// Mirrors ViewBlock in view_block.h.
layout(std140) uniform View {
    mat4 worldToClip;
    mat4 clipToWorld;
    mat4 worldToShadow;
    vec4 eye;          // w: seconds, for drifting clouds
    vec4 toSun;        // w: width of a shadow texel in metres, 0 without shadows
    vec4 toDisc;       // where the sun is seen
    vec4 sunLight;
    vec4 skyLight;
    vec4 groundLight;
    vec4 zenith;
    vec4 midSky;
    vec4 horizon;
    vec4 sunGlow;
    vec4 haze;         // w: density per metre
    vec4 mist;         // top height, 1 / depth, skyline height, window glow
    vec4 cloudLight;   // w: cover
    vec4 cloudShade;
    vec4 lampPlace[lampCount];  // w: 1 / range
    vec4 lampLight[lampCount];
    vec4 lampCone[lampCount];   // xyz: axis, w: cosine of half the opening
};

// smoothstep, but the edges may come in either order.
float ramp(float from, float to, float x) { return smoothstep(0.0, 1.0, (x - from) / (to - from)); }
float saturated(float x) { return clamp(x, 0.0, 1.0); }
vec3 linear(vec3 displayed) { return pow(displayed, vec3(2.2)); }
vec3 display(vec3 light) { return pow(max(light, 1e-6), vec3(1.0 / 2.2)); }

// Leaves mid tones as authored, and rolls highlights off toward white instead of clipping each channel.
vec3 toned(vec3 light) {
    const float knee = 0.8;
    float peak = max(max(light.r, light.g), max(light.b, 1e-4));
    float over = max(peak - knee, 0.0);
    float kept = min(peak, knee) + (1.0 - knee) * over / (over + 1.0 - knee);
    return mix(vec3(kept), light * (kept / peak), 1.0 / (0.22 * (peak - kept) + 1.0));
}

// 1 toward the sun, falling to 0 opposite it.
float sunward(vec3 direction) {
    float facing = dot(direction, toDisc.xyz) * 0.5 + 0.5;
    facing *= facing;
    return facing * facing;
}

vec3 skyGradient(vec3 direction) {
    float height = max(direction.y, 0.0);
    float warm = sunward(direction);
    vec3 low = mix(horizon.rgb, sunGlow.rgb, warm * 0.85);
    vec3 middle = mix(midSky.rgb, horizon.rgb, warm * warm * 0.55);
    float rise = 1.0 - saturated(height / 0.3);
    float climb = 1.0 - saturated((height - 0.06) / 0.6);
    return mix(mix(zenith.rgb, middle, climb * climb * climb), low, rise * rise * rise);
}

// What distant things fade to: warm toward the sun, dark and cool down in the streets.
vec3 hazeColor(vec3 direction) {
    float warm = sunward(direction);
    vec3 level = mix(haze.rgb, mix(horizon.rgb, sunGlow.rgb, 0.4) * 0.85, warm * warm * 0.6);
    return mix(level, haze.rgb * skyLight.rgb * 1.1, ramp(0.0, -0.55, direction.y));
}
)glsl"
