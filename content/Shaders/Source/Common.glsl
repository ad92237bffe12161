// What every program starts with. The engine defines VERTEX or FRAGMENT, and sets TEXTURED, LIGHT_MAPPED,
// POINT_LIGHTS and JOINTS for each draw call. Programs write premultiplied colour.
precision highp float;

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;

// Atmosphere::Uniforms explains the members.
layout(std140) uniform View {
    mat4 uViewProjection;
    mat4 uWorldToLightMap;
    vec4 uEye;
    vec4 uDepthPlane;
    vec4 uToKey, uKey, uAmbient, uSky, uRim;
    vec4 uFogColor;
    vec4 uFogAbove;
    vec4 uFogShape;
    vec4 uPointPlaces[4];
    vec4 uPointColors[4];
};

// The share of a point's own colour that gets through the fog.
float Clarity(vec3 position) {
    float depth = max(dot(uDepthPlane, vec4(position, 1.0)), 0.0);
    vec2 thickness = uFogShape.zw * depth;
    return clamp(uFogShape.x + uFogShape.y * depth, 0.0, 1.0) * exp(-thickness.x - thickness.y * thickness.y);
}

// The fog's colour in the direction of a point: the sky's, so that what fades into the distance fades into the sky
// behind it. Engine::Sky paints the background by the same rule.
vec3 FogColorAt(vec3 position) {
    vec3 toPoint = position - uEye.xyz;
    float rise = clamp(toPoint.y * inversesqrt(max(dot(toPoint, toPoint), 1e-6)) * uFogAbove.w, 0.0, 1.0);
    return mix(uFogColor.rgb, uFogAbove.rgb, rise * (2.0 - rise));
}

#else
#define VARYING in

out vec4 oColor;
uniform sampler2D _MainTex;
#endif
