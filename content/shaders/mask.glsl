// How much of a pixel lies inside a sprite mask's shape.
uniform sampler2D _MainTex;
uniform float _Cutoff = 0.5;

void main()
{
    float alpha = texture(_MainTex, uv).a;
    float softness = clamp(fwidth(alpha), 0.001, max(_Cutoff, 0.001));
    fragColor = vec4(clamp((alpha - _Cutoff) / softness + 0.5, 0.0, 1.0));
}
