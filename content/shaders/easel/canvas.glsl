// The finished layers, and the next one wherever it has been painted. Elsewhere a pale wash of it shows what is to do.

uniform sampler2D _BlendMask;
uniform sampler2D _BottomLayer;
uniform sampler2D _TopLayer;
uniform vec4 _Primer = vec4(0.97, 0.94, 0.86, 1.0);

void main()
{
    vec4 bottom = texture(_BottomLayer, uv);
    vec3 top = texture(_TopLayer, uv).rgb;
    vec3 done = bottom.rgb + _Primer.rgb * (1.0 - bottom.a);

    // Two layers differ a little wherever their brush strokes do, and that is nothing to paint.
    float isNew = max(1.0 - bottom.a, smoothstep(0.06, 0.14, distance(top, done)));
    vec3 wash = mix(_Primer.rgb, top, 0.2);
    fragColor = vec4(mix(mix(done, wash, isNew), top, texture(_BlendMask, uv).a), 1.0);
}
