R"glsl(
// The last touches to a camera's picture: a halo around what glows, and slightly darker corners.
in vec2 clip;
uniform sampler2D mainMap;
uniform sampler2D behindMap;
uniform vec4 effect; // xy: 1 / the target's size
out vec4 pixel;

vec3 colorAt(vec2 offset) { return textureLod(mainMap, (gl_FragCoord.xy + offset) * effect.xy, 0.0).rgb; }

// Without multisampling: blurs along a stepped edge, found from the brightness at the pixel's corners.
vec3 smoothed() {
    const vec3 weights = vec3(0.3, 0.59, 0.11);
    vec4 corners = vec4(dot(colorAt(vec2(-0.5, 0.5)), weights), dot(colorAt(vec2(0.5, 0.5)), weights),
                        dot(colorAt(vec2(-0.5, -0.5)), weights), dot(colorAt(vec2(0.5, -0.5)), weights));
    vec2 along = vec2(dot(corners, vec4(1, 1, -1, -1)), dot(corners, vec4(1, -1, 1, -1)));
    float contrast = length(along);
    along *= ramp(0.03, 0.12, contrast) * 0.8 / max(contrast, 1e-4);
    return (colorAt(along) + colorAt(-along)) * 0.5;
}

void main() {
#ifdef SMOOTHED
    vec3 color = smoothed();
#else
    vec3 color = colorAt(vec2(0.0));
#endif
    vec3 halo = textureLod(behindMap, gl_FragCoord.xy * effect.xy, 0.0).rgb;
    color += halo * halo * 0.25 + halo * (1.0 - color) * 0.85;
    float outward = dot(clip, clip) * 0.5;
    pixel = vec4(color * (1.0 - outward * outward * vec3(0.26, 0.26, 0.2)), 1.0);
}
)glsl"
