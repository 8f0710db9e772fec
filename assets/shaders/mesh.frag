// Every kind of mesh surface. Colours are sRGB throughout, and leave here premultiplied.
uniform sampler2D uTexture0, uTexture1;
uniform vec3 uSkinColor, uShade, uSkinShade, uLight;
uniform float uRim, uGloss;

in vec2 vUv;
in vec4 vColor;
in vec3 vNormal;
in vec3 vPosition;
in float vSkin;
#if defined(OUTLINE) && defined(TEXTURE0) && !defined(CUT_OUT)
#define TEXTURE_AT_POINTS
in vec4 vTexture;
#endif
out vec4 oColor;

const vec3 RimColor = vec3(1.0, 0.94, 0.96);
// Sharper than the true level: faces are small on screen, and their lines must hold.
const float LevelBias = -0.6;

vec3 Toon(vec4 color, float skin) {
    float light = dot(vNormal, uLight);
    float lit = smoothstep(0.02, 0.3, light);
#ifdef DOUBLE_SIDED
    lit = gl_FrontFacing ? lit : 0.0;
#endif
    vec3 tone = color.rgb * mix(mix(uShade, uSkinShade, skin), vec3(1.0), lit);
    // A darker shade hardly shows on dark skin, so there the form comes from a glow on the lit side.
    tone *= 1.0 + (max(light, 0.45) - 0.62) * skin * (1.0 - uSkinColor.r) * 1.3;

    // The rim has mostly the surface's own hue, so dark skin keeps its form without graying.
    float edge = clamp(1.0 - abs(vNormal.z) * 1.7, 0.0, 1.0);
    tone += (color.a - tone) * (color.rgb * 2.6 + RimColor * 0.4) * (edge * uRim);
#ifdef GLOSS
    vec3 normal = normalize(vNormal);
    float facing = dot(normal, normalize(uLight + vec3(0.0, 0.0, -1.0)));
    float shine = smoothstep(0.955, 0.985, facing) * 0.7 + smoothstep(0.7, 1.0, facing) * 0.25;
    tone = mix(tone, vec3(color.a), shine * uGloss);
#endif
    return tone;
}

// A polished floor or wall: it mirrors the hall's glow at low angles, and a lamp as a long streak.
vec3 Glossy(vec4 color) {
    vec3 normal = normalize(vNormal);
    vec3 gaze = normalize(vPosition);
    float grazing = 1.0 - abs(dot(normal, gaze));
    vec2 miss = (reflect(gaze, normal).xy - uLight.xy) * vec2(11.0, 3.5);
    float lamp = 1.0 / (1.0 + dot(miss, miss));
    grazing *= grazing;
    float sheen = grazing * grazing * 0.3 + lamp * 0.55;
    return mix(color.rgb, uShade * color.a, sheen * uGloss);
}

void main() {
    vec4 color = vec4(vColor.rgb * vColor.a, vColor.a);
#if defined(TEXTURE_AT_POINTS)
    color *= vTexture;
#elif defined(TEXTURE0)
    color *= texture(uTexture0, vUv, LevelBias);
#endif
    float skin = vSkin;
#ifdef SKIN_MASK
    skin *= texture(uTexture1, vUv).r;
    color.rgb *= mix(vec3(1.0), uSkinColor, skin);
#endif
#ifdef CUT_OUT
    if (color.a < 0.4) discard;
    color = vec4(color.rgb / color.a, 1.0);
#endif

#if defined(OUTLINE)
    color.rgb *= uShade;
#elif defined(TOON)
    color.rgb = Toon(color, skin);
#elif defined(GLOSSY)
    color.rgb = Glossy(color);
#endif

#ifdef SOFT_EDGE
    float facing = dot(normalize(vNormal), normalize(vPosition));
    color *= facing * facing;
#endif
#ifdef ADDITIVE
    color.a = 0.0;
#endif
#ifdef SOLID
    color.a = 1.0;
#endif
    oColor = color;
}
