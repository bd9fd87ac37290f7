// A texture as it is, whatever the colours of the vertices.
#pragma keeps_alpha

uniform sampler2D _MainTex;

void main()
{
    fragColor = texture(_MainTex, uv);
}
