// Repaints a texture as overlapping dabs on bare canvas. Each cell of a grid holds one dab, and each pixel gathers
// from the cells round it, so no two threads write the same pixel.
layout(local_size_x = 8, local_size_y = 8) in;
layout(rgba8, binding = 0) writeonly uniform image2D Result;

uniform sampler2D SourceTexture;
uniform int ResolutionX;
uniform int ResolutionY;
// x and y: the smallest and the largest dab, in pixels.
uniform vec4 Radius;
// x and y: the range of what is added to a dab's brightness.
uniform vec4 _RandomMinMax;
uniform vec4 _Time;

const vec3 kCanvas = vec3(0.93, 0.89, 0.80);
const float kRepaintsPerSecond = 4.0;

vec4 Dice(ivec2 cell)
{
    uvec4 bits = uvec4(uvec2(cell + 2), uint(_Time.y * kRepaintsPerSecond), 1u) * 1664525u + 1013904223u;
    for (int i = 0; i < 2; ++i) {
        bits += bits.yzxy * bits.wxyz;
        bits ^= bits >> 16u;
    }
    return vec4(bits & 0xffffu) / 65535.0;
}

void main()
{
    vec2 pixel = vec2(gl_GlobalInvocationID.xy) + 0.5;
    float pitch = max(max(Radius.x, Radius.y), 1.0);
    vec3 paint = kCanvas;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            ivec2 cell = ivec2(pixel / pitch) + ivec2(x, y);
            vec4 dice = Dice(cell);
            vec2 center = (vec2(cell) + dice.xy) * pitch;
            float cover = clamp(mix(Radius.x, Radius.y, dice.z) - distance(pixel, center), 0.0, 1.0);
            vec4 source = textureLod(SourceTexture, center / vec2(ResolutionX, ResolutionY), 0.0);
            vec3 dab = source.rgb * (1.0 + mix(_RandomMinMax.x, _RandomMinMax.y, dice.w));
            paint = paint * (1.0 - source.a * cover) + dab * cover;
        }
    }
    imageStore(Result, ivec2(gl_GlobalInvocationID.xy), vec4(paint, 1.0));
}
