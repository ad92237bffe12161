// The sky behind a scene. Its vertices arrive in clip space with their colour worked out, and it is drawn first.
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
    vColor = aColor;
}

#else
void main() {
    oColor = vColor;
}
#endif
