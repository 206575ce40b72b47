R"glsl(
in vec3 worldPosition;
in vec3 worldNormal;
in vec2 surfaceUv;
in vec4 surfaceColor;

uniform sampler2D mainMap;
uniform sampler2D emissionMap;
uniform sampler2D noiseMap;
uniform highp sampler2DShadow shadowMap;
uniform vec4 emission;    // w: gloss
uniform vec4 effect;      // outline: width; dissolve: amount; rim: power, scan lines; stone: flesh left
uniform vec4 effectColor; // dissolve: w, how strongly the edge glows
uniform vec4 dyes[3];

out vec4 pixel;

// A tent filter three texels wide, from four filtered taps.
float softShadow(vec3 at) {
    float side = float(textureSize(shadowMap, 0).x);
    vec2 corner = floor(at.xy * side + 0.5);
    vec2 within = at.xy * side + 0.5 - corner;
    vec2 lowWeight = 3.0 - 2.0 * within, highWeight = 1.0 + 2.0 * within;
    vec2 low = (corner - 1.5 + (2.0 - within) / lowWeight) / side;
    vec2 high = (corner + 0.5 + within / highWeight) / side;
    float lit = textureLod(shadowMap, vec3(low.x, low.y, at.z), 0.0) * lowWeight.x * lowWeight.y +
                textureLod(shadowMap, vec3(high.x, low.y, at.z), 0.0) * highWeight.x * lowWeight.y +
                textureLod(shadowMap, vec3(low.x, high.y, at.z), 0.0) * lowWeight.x * highWeight.y +
                textureLod(shadowMap, vec3(high.x, high.y, at.z), 0.0) * highWeight.x * highWeight.y;
    return ramp(1.0, 15.0, lit);
}

// 1 in full sun; shadows fade out at the map's border.
float sunlight(vec3 normal, float facing) {
    vec3 lifted = worldPosition + normal * toSun.w * (2.6 - 1.4 * facing);
    vec3 at = (worldToShadow * vec4(lifted, 1.0)).xyz;
#ifdef HARD_SHADOWS
    float lit = textureLod(shadowMap, at, 0.0);
#else
    float lit = softShadow(at);
#endif
    vec3 outward = abs(at * 2.0 - 1.0);
    return mix(lit, 1.0, ramp(0.85, 1.0, max(outward.x, max(outward.y, outward.z))));
}

vec3 lamplight(vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < lampCount; ++i) {
        vec3 toLamp = lampPlace[i].xyz - worldPosition;
        float away = max(length(toLamp), 1e-3);
        toLamp /= away;
        float reach = saturated(1.0 - away * lampPlace[i].w);
        float cone = saturated((dot(-toLamp, lampCone[i].xyz) - lampCone[i].w) * 4.0 / (1.0 - lampCone[i].w));
        sum += lampLight[i].rgb * reach * reach * cone * saturated(dot(normal, toLamp) * 0.8 + 0.2);
    }
    return sum;
}

vec3 shaded(vec3 albedo, vec3 normal, vec3 toEye) {
    float facing = dot(normal, toSun.xyz);
    float sun = 1.0;
#ifdef SHADOWED
    sun = sunlight(normal, saturated(facing));
#endif
    float grazing = 1.0 - saturated(dot(normal, toEye));
    vec3 light = mix(groundLight.rgb, skyLight.rgb, normal.y * 0.35 + 0.65);

#ifdef TOON
    // Two soft bands, a fill from the viewer's side so that nobody is a silhouette against the sun, and a rim.
    float band = ramp(0.02, 0.14, facing) * 0.62 + ramp(0.5, 0.62, facing) * 0.14;
    light += sunLight.rgb * band * sun;
    light += vec3(0.26, 0.24, 0.25) * ramp(0.75, 0.3, grazing);
    float rim = ramp(0.6, 0.78, grazing) * saturated(normal.y * 0.6 + 0.7);
    vec3 rimLight = mix(skyLight.rgb * 0.7, sunLight.rgb * 0.55, ramp(-0.35, 0.25, facing));
    vec3 color = albedo * light + rim * rimLight * (albedo + 0.14);
#else
    // The root lifts what a low sun barely grazes, roofs above all. Walls in shade differ by their heading.
    float sunny = mix(saturated(facing), sqrt(saturated(facing)), 0.8) * sun;
    light *= 1.0 + 0.14 * dot(normal.xz, vec2(toSun.z, -toSun.x));
    // The cool fill gives way in the sun, or the two would add up to grey.
    light = light * (1.0 - 0.45 * sunny) + sunLight.rgb * sunny;
    vec3 color = albedo * light;
#endif

#ifdef LAMPS
    color += albedo * lamplight(normal);
#endif
#ifdef GLOSSY
    vec3 mirrored = reflect(-toEye, normal);
    vec3 seen = skyGradient(vec3(mirrored.x, abs(mirrored.y), mirrored.z));
    color = mix(color, seen, emission.w * emission.w * (0.16 + 0.6 * grazing * grazing * grazing));
    color += sunLight.rgb * sun * emission.w * pow(saturated(dot(mirrored, toSun.xyz)), 8.0 + 70.0 * emission.w) * 0.7;
#endif
    return color;
}

float hazeAmount(float away) {
    float below = saturated((mist.x - worldPosition.y) * mist.y);
    float thickness = haze.w * away + below * below * min(away * 0.012, 0.7);
    // Slow at first: even a little added light washes out what is near and dark.
    return 1.0 - exp(-thickness * thickness * 1.6 / (thickness + 0.6));
}

// Stone spreads in patches as `flesh` falls from 1 to 0, and keeps a trace of the picture as if it were carved.
vec3 petrified(vec3 albedo, float flesh) {
    float patches = texture(noiseMap, surfaceUv * 2.0).r;
    float grain = texture(noiseMap, surfaceUv * 17.0).r;
    float carving = sqrt(dot(albedo, vec3(0.3, 0.5, 0.2)));
    vec3 stone = vec3(0.36, 0.37, 0.38) * (0.4 + 0.45 * carving + 0.25 * patches + 0.3 * grain);
    return mix(stone, albedo, saturated((flesh * 1.1 - patches) * 10.0));
}

void main() {
    vec4 base = surfaceColor;
#ifdef TEXTURED
    vec4 texel = texture(mainMap, surfaceUv, sharpen);
    base *= vec4(linear(texel.rgb / max(texel.a, 1e-3)), texel.a);
#endif
#ifdef DYED
    float grey = min(base.r, min(base.g, base.b));
    base.rgb = grey + mat3(dyes[0].rgb, dyes[1].rgb, dyes[2].rgb) * (base.rgb - grey);
#endif
#ifdef STONE
    base.rgb = petrified(base.rgb, effect.x);
#endif
#ifdef DOTTED
    base.a *= ramp(0.5, 0.16, distance(surfaceUv, vec2(0.5)));
#endif
#ifdef CUTOUT
    if (texel.a < 0.5) discard;
#endif
#ifdef DISSOLVE
    // The position joins in because many models have no useful uv.
    vec2 speckle = surfaceUv + worldPosition.xy * vec2(0.3, -0.3) + worldPosition.zz * 0.2;
    float left = texture(noiseMap, speckle).r * 0.98 - effect.x;
    if (left < 0.0) discard;
#endif

#if defined(DEPTH)
    pixel = vec4(1.0);
#elif defined(HULL)
    pixel = vec4(display(effectColor.rgb), 1.0);
#elif defined(UNLIT)
    pixel = vec4(display(base.rgb), 1.0);
#else
    vec3 toEye = eye.xyz - worldPosition;
    float away = max(length(toEye), 1e-4);
    toEye /= away;
    vec3 normal = normalize(worldNormal + vec3(0.0, 1e-6, 0.0));
#ifdef TWO_SIDED
    if (!gl_FrontFacing) normal = -normal;
#endif
    vec3 glow = emission.rgb * mist.w;
#ifdef EMISSION_MAP
    glow *= linear(texture(emissionMap, surfaceUv, sharpen).rgb);
#endif
#ifdef DISSOLVE
    glow += effectColor.rgb * effectColor.a * 3.0 * ramp(0.08, 0.0, left) * step(1e-3, effect.x);
#endif
#ifdef RIM
    float edge = pow(1.0 - abs(dot(normal, toEye)) * 0.999, effect.x);
    glow += effectColor.rgb * (0.3 + 2.0 * edge);
    float scanLine = step(0.6, fract(worldPosition.y * effect.y * 0.1));
    base.a *= (0.3 + 0.7 * edge) * (1.0 - 0.8 * scanLine);
#endif
    // Lit windows carry further through the haze than the walls around them.
    float hazed = hazeAmount(away);
    vec3 color = mix(shaded(base.rgb, normal, toEye), hazeColor(-toEye), hazed) + glow * (1.0 - hazed * hazed);
    pixel = vec4(display(toned(color)), 1.0);
#if defined(MARKS_GLOW) && !defined(BLENDED)
    pixel.a -= saturated(max(glow.r, max(glow.g, glow.b))) * (1.0 - hazed);
#endif
#endif

#if defined(ADDITIVE)
    pixel = vec4(pixel.rgb * saturated(base.a), 0.0);
#elif defined(BLENDED)
    pixel *= saturated(base.a);
#endif
}
)glsl"
