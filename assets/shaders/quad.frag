// A batch draws from up to four textures; a quad's slot says which is its own, and slot -1 is plain colour.
// A software renderer pays for every fetch on every pixel, so each count of textures has a program of its own.
uniform sampler2D uTexture0, uTexture1, uTexture2, uTexture3;

in vec2 vUv;
in vec4 vColor;
flat in float vSlot;
out vec4 oColor;

void main() {
    vec4 texel = vec4(1.0);
#ifdef TEXTURE0
    texel = texture(uTexture0, vUv);
#endif
#ifdef TEXTURE1
    texel = vSlot > 0.5 ? texture(uTexture1, vUv) : texel;
#endif
#ifdef TEXTURE2
    texel = vSlot > 1.5 ? texture(uTexture2, vUv) : texel;
#endif
#ifdef TEXTURE3
    texel = vSlot > 2.5 ? texture(uTexture3, vUv) : texel;
#endif
#ifdef PLAIN_QUADS
    texel = vSlot < -0.5 ? vec4(1.0) : texel;
#endif
    oColor = texel * vColor;
#ifdef CUT_OUT
    if (oColor.a < 0.1) discard;
#endif
}
