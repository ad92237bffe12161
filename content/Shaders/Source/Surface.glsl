// Meshes. All light is worked out per vertex, which is exact on flat facets and leaves a pixel two texture reads at
// most. Switches: LIT, RIM and SPECULAR, or OUTLINE; with none the mesh is unlit.

// What the texture and the light map multiply, and the opacity.
VARYING vec4 vLit;
// What they leave alone (fog, rim and flash), and how far the surface is free of the light map.
VARYING vec4 vAdded;
#if TEXTURED
VARYING vec2 vUv;
#endif
#if LIGHT_MAPPED
VARYING vec2 vMapUv;
#endif

#ifdef VERTEX
// The rows of the matrix into the world, or of one such matrix for each joint.
uniform vec4 uRows[JOINTS > 0 ? 3 * MOST_JOINTS : 3];
uniform mat3 uNormalMatrix;
uniform vec4 uTextureTransform;
// x: how much of the background it hides; y: vertex alpha marks glow; z: vertex alpha is opacity.
uniform vec4 uSurface;
uniform vec4 _Color, _AddColor, _ShineValue, _Outline, _OutlineColor;

// Light wraps a little way round a shape, which keeps facets on the shaded side apart.
const float Wrap = 0.25;
// A wall takes the light of the ground this far before it, not that of the ground beneath it.
const float LightMapReach = 0.35;
// Between these heights a surface rises out of the shade that lies on the ground.
const vec2 LightMapHeights = vec2(1.0, 3.5);
const float FlashStrength = 0.28;

mat3x4 Rows(float joint) {
    int first = 3 * int(joint);
    return mat3x4(uRows[first], uRows[first + 1], uRows[first + 2]);
}

void Place(out vec3 position, out vec3 normal) {
#if JOINTS == 0
    position = vec4(aPosition, 1.0) * Rows(0.0);
    normal = normalize(uNormalMatrix * aNormal);
#else
#if JOINTS == 1
    mat3x4 rows = Rows(aJoints.x);
#else
    mat3x4 rows = Rows(aJoints.x) * aWeights.x + Rows(aJoints.y) * aWeights.y + Rows(aJoints.z) * aWeights.z +
                  Rows(aJoints.w) * aWeights.w;
#endif
    position = vec4(aPosition, 1.0) * rows;
    normal = normalize(vec4(aNormal, 0.0) * rows);
#endif
}

vec3 LightAt(vec3 position, vec3 normal) {
    float sunlit = max((dot(normal, uToKey.xyz) + Wrap) / (1.0 + Wrap), 0.0);
    vec3 light = uAmbient.rgb + uSky.rgb * (0.5 + 0.5 * normal.y) + uKey.rgb * sunlit;
#if POINT_LIGHTS
    for (int i = 0; i < 4; ++i) {
        vec3 toLight = uPointPlaces[i].xyz - position;
        float squared = max(dot(toLight, toLight), 1e-4);
        float near = max(1.0 - squared * uPointPlaces[i].w, 0.0);
        light += uPointColors[i].rgb * near * near * max(0.3 + 0.7 * dot(normal, toLight) * inversesqrt(squared), 0.0);
    }
#endif
    return light;
}

void main() {
    vec3 position, normal;
    Place(position, normal);
    vec3 toEye = normalize(uEye.xyz - position * uEye.w);
    float edge = 1.0 - abs(dot(normal, toEye));

    vec3 color = aColor.rgb * _Color.rgb;
    float alpha = _Color.a * mix(1.0, aColor.a, uSurface.z);
    float glow = uSurface.y * (1.0 - aColor.a);
    vec3 added = vec3(0.0);
#ifdef RIM
    added += uRim.rgb * edge * edge * edge * (0.45 + 0.35 * normal.y);
#endif
#ifdef SPECULAR
    float gleam = max(dot(normal, normalize(toEye + uToKey.xyz)), 0.0);
    added += uKey.rgb * (0.08 + 0.3 * color) * gleam / (24.0 - 23.0 * gleam);
#endif
#ifdef LIT
    color *= mix(sqrt(LightAt(position, normal)), vec3(1.1), glow);
    added += _AddColor.rgb * FlashStrength + 0.1 * _ShineValue.x;
#endif
#ifdef OUTLINE
    position += normal * _Outline.x;
    color = _OutlineColor.rgb;
    alpha = min(_OutlineColor.a, 1.0) * (0.2 + 0.8 * edge);
    glow = 1.0;
#endif

    float clarity = Clarity(position);
    float free = max(glow, 0.75 * smoothstep(LightMapHeights.x, LightMapHeights.y, position.y));
    vLit = vec4(color * clarity, uSurface.x) * alpha;
    vAdded = vec4(mix(FogColorAt(position) * uSurface.x, added, clarity) * alpha, free);
#if TEXTURED
    vUv = aUv * uTextureTransform.xy + uTextureTransform.zw;
#endif
#if LIGHT_MAPPED
    vMapUv = (uWorldToLightMap * vec4(position + normal * LightMapReach, 1.0)).xy;
#endif
    gl_Position = uViewProjection * vec4(position, 1.0);
}

#else
uniform sampler2D uLightMap;

void main() {
    vec4 color = vLit;
    vec3 added = vAdded.rgb;
#if LIGHT_MAPPED
    color.rgb *= mix(texture(uLightMap, vMapUv).rgb * (255.0 / 128.0), vec3(1.0), vAdded.a);
#endif
#if TEXTURED
    vec4 texel = texture(_MainTex, vUv);
    color *= texel;
    added *= texel.a;
#endif
    oColor = vec4(color.rgb + added, color.a);
}
#endif
