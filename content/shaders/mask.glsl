// Keeps the pixels that belong to a sprite mask's shape.
uniform sampler2D _MainTex;
uniform float _Cutoff = 0.5;

void main()
{
    if (Sample(_MainTex, uv).a < _Cutoff)
        discard;
    fragColor = vec4(0.0);
}
