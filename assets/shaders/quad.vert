// Flat quads. The batcher has already projected them and premultiplied their colours.
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aSlot;

out vec2 vUv;
out vec4 vColor;
flat out float vSlot;

void main() {
    gl_Position = aPosition;
    vUv = aUv;
    vColor = aColor;
    vSlot = aSlot;
}
