R"glsl(
in vec2 flatUv;
in vec4 flatColor;

uniform sampler2D mainMap;
uniform sampler2D behindMap;
uniform vec4 effect; // xy: 1 / the target's size

out vec4 pixel;

void main() {
    vec4 texel = texture(mainMap, flatUv, sharpen);
    pixel = texel * vec4(flatColor.rgb, 1.0) * flatColor.a;
#ifdef BLURRED
    pixel += vec4(texture(behindMap, gl_FragCoord.xy * effect.xy).rgb, 1.0) * (texel.a - pixel.a);
#endif
}
)glsl"
