// Meshes, already skinned. Lighting happens in the camera's space: x right, y up, z away from the viewer.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aSkinAndOutline;

uniform mat4 uToView, uProjection;
uniform mat3 uNormalToView;
uniform vec4 uColor;
uniform vec3 uSkinColor;
uniform vec2 uTiling;
uniform float uDepthBias;
// Width in the camera's units; least and greatest width in pixels.
uniform vec3 uOutline;
uniform vec2 uHalfPixelSize;

#if defined(OUTLINE) && defined(TEXTURE0) && !defined(CUT_OUT)
// A line a pixel or two wide shows no detail of the cloth, only its colour: so that is taken once a point, from a
// level where the texels around the point are averaged, and not once a pixel.
#define TEXTURE_AT_POINTS
const float OutlineLevel = 2.0;
uniform sampler2D uTexture0;
out vec4 vTexture;
#endif

out vec2 vUv;
out vec4 vColor;
out vec3 vNormal;
out vec3 vPosition;
out float vSkin;

void main() {
    vec4 position = uToView * vec4(aPosition, 1.0);
    vNormal = normalize(uNormalToView * aNormal);
    vPosition = position.xyz;
    gl_Position = uProjection * position;

    // Only the depth is shifted, so the point stays where it is on the screen.
    vec4 shifted = uProjection * vec4(position.xy, position.z + uDepthBias, 1.0);
    gl_Position.z = shifted.z / shifted.w * gl_Position.w;

#ifdef OUTLINE
    float pixels = uOutline.x * uProjection[1][1] * uHalfPixelSize.y / max(gl_Position.w, 1e-4);
    pixels = clamp(pixels, uOutline.y, uOutline.z) * aSkinAndOutline.y;
    gl_Position.xy += vNormal.xy * pixels / uHalfPixelSize * gl_Position.w;
#endif

    vUv = aUv * uTiling;
#ifdef TEXTURE_AT_POINTS
    vTexture = textureLod(uTexture0, vUv, OutlineLevel);
#endif
    vSkin = aSkinAndOutline.x;
    vColor = aColor * uColor;
#ifndef SKIN_MASK
    vColor.rgb *= mix(vec3(1.0), uSkinColor, vSkin);
#endif
}
