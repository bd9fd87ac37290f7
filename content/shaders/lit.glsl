// A solid surface under one distant light, for meshes with normals. Like the paintings it is lit from the upper left.
#pragma cull_back

uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1.0);
uniform vec3 _TowardLight = vec3(-0.45, 0.65, -0.6);
uniform float _Ambient = 0.4;
uniform float _Gloss = 0.25;
uniform float _Cutoff = 0.5;
uniform int _ZWrite = 1;
uniform int _DstBlend = 0;

void main()
{
    vec4 surface = texture(_MainTex, uv) * color;
#ifdef _ALPHATEST_ON
    if (surface.a < _Cutoff)
        discard;
#endif
    vec3 facing = normalize(normal);
    vec3 light = normalize(_TowardLight);
    float diffuse = max(dot(facing, light), 0.0);
    float shine = pow(max(dot(facing, normalize(light + vec3(0.0, 0.0, -1.0))), 0.0), 32.0);
    fragColor = vec4(surface.rgb * (_Ambient + diffuse) + _Gloss * shine * surface.a, surface.a);
}
