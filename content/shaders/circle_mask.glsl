// Covers everything outside a circle. Its edge wavers a little, like that of a brush stroke.
uniform vec4 _Color = vec4(1.0);
uniform float _Radius = 2.0;
uniform float _CenterX = 0.5;
uniform float _CenterY = 0.5;

void main()
{
    vec2 offset = uv - vec2(_CenterX, _CenterY);
    float angle = atan(offset.y, offset.x + 1e-6);
    float waver = 0.008 * sin(5.0 * angle) + 0.005 * sin(13.0 * angle + 1.0) + 0.003 * sin(31.0 * angle);
    float edge = _Radius * (1.0 + waver);
    float cover = smoothstep(edge - 0.004, edge, length(offset));
    fragColor = color * cover;
}
