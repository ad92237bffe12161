// Geometry that arrives in world space with its colour worked out: particles, ribbons, shadows and the interface.
VARYING vec4 vColor;
#if TEXTURED
VARYING vec2 vUv;
#endif

#ifdef VERTEX
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vColor = vec4(mix(FogColorAt(aPosition) * aColor.a, aColor.rgb, Clarity(aPosition)), aColor.a);
#if TEXTURED
    vUv = aUv;
#endif
}

#else
void main() {
#if TEXTURED
    // The bias keeps a picture sharp until it is drawn at half its size.
    oColor = vColor * texture(_MainTex, vUv, -0.45);
#else
    oColor = vColor;
#endif
}
#endif
