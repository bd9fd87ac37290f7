// A picture where it has been painted, and a ghost of it elsewhere.

uniform sampler2D _BlendMask;
uniform sampler2D _MainTex;

void main()
{
    fragColor = texture(_MainTex, uv) * mix(0.4, 1.0, texture(_BlendMask, uv).a);
}
