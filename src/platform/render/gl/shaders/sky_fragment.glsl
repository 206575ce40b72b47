R"glsl(
in vec2 clip;
uniform sampler2D noiseMap;
out vec4 pixel;

float scatter(float seed) {
    float x = fract(seed * 0.1031);
    x *= x + 33.33;
    return fract(2.0 * x * x);
}

vec3 withSun(vec3 sky, vec3 direction) {
    float off = distance(direction, toDisc.xyz);
    sky += sunGlow.rgb * (0.6 * exp(-off * 6.0) + 6.0 * exp(-off * 30.0));
    return sky + (sunGlow.rgb + 0.6) * 9.0 * ramp(0.036, 0.028, off);
}

float cloudDepth(vec2 at) {
    return texture(noiseMap, at).r * 0.78 + texture(noiseMap, at * 3.1 + 0.37).r * 0.22 - (0.8 - cloudLight.w * 0.52);
}

// A flat layer seen in perspective, lit where it thins toward the sun or the horizon.
vec3 withClouds(vec3 sky, vec3 direction) {
    vec2 at = direction.xz / (max(direction.y, 0.0) + 0.22) * vec2(0.17, 0.24) + eye.w * vec2(0.0012, 0.0004);
    float depth = cloudDepth(at);
    float lit = ramp(-0.09, 0.1, depth - cloudDepth(at + normalize(toDisc.xz + 1e-5 + direction.xz * 1.2) * 0.022));
    vec3 cloud = mix(cloudShade.rgb, cloudLight.rgb, saturated(lit * 0.75 + ramp(0.09, 0.0, depth) * 0.4));
    float warm = sunward(direction);
    cloud += sunGlow.rgb * warm * warm * warm * 0.5 * lit;
    return mix(sky, cloud, ramp(0.0, 0.035, depth) * ramp(0.03, 0.22, direction.y) * 0.92);
}

// How much of this pixel one ring of far towers covers. `turn` runs 0..1 around the horizon.
float towers(float turn, float rise, float count, float tallest, float blur) {
    float cell = floor(turn * count);
    float across = abs(fract(turn * count) - 0.5);
    float chance = scatter(cell + count);
    float district = 0.65 + 0.35 * sin(cell / count * 43.98 + count);
    float roof = tallest * (0.2 + 0.8 * chance * chance) * district;
    float edge = blur * count * 0.16;
    float width = 0.34 + 0.2 * scatter(cell * 3.0 + 7.0);
    float crown = ramp(edge, -edge, across - width * 0.55) * step(0.55, chance) * 0.12 +
                  ramp(edge, -edge, across - 0.025) * step(0.85, chance) * 0.22;
    float top = mix(tallest * 0.1, roof * (1.0 + crown), ramp(edge, -edge, across - width));
    return ramp(blur, -blur, rise - top);
}

vec3 withSkyline(vec3 sky, vec3 direction) {
    float turn = atan(direction.x, direction.z) / 6.28319 + 0.5;
    float blur = max(fwidth(direction.y), 1e-5) * 0.7;
    vec3 far = hazeColor(direction);
    sky = mix(sky, far, 0.3 * towers(turn, direction.y, 230.0, mist.z, blur));
    sky = mix(sky, far, 0.55 * towers(turn, direction.y, 170.0, mist.z * 0.8, blur));
    sky = mix(sky, far, towers(turn, direction.y, 131.0, mist.z * 0.55, blur));
    return mix(sky, far, ramp(0.02, -0.005, direction.y));
}

void main() {
    vec4 near = clipToWorld * vec4(clip, -1.0, 1.0);
    vec4 further = clipToWorld * vec4(clip, 0.9, 1.0);
    vec3 direction = normalize(further.xyz / further.w - near.xyz / near.w);
    vec3 sky = withSkyline(withClouds(withSun(skyGradient(direction), direction), direction), direction);
    float dither = fract(52.98292 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715)))) - 0.5;
    pixel = vec4(display(toned(sky)) + dither / 255.0, ramp(4.0, 0.9, sky.r)); // alpha as for MARKS_GLOW
}
)glsl"
