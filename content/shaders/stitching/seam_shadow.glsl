// The shade in which the canvas sags toward an open seam: darkest along the middle of the line.

uniform sampler2D _MainTex;
uniform vec4 _Shade = vec4(0.42, 0.27, 0.27, 0.6);

void main()
{
    float depth = smoothstep(0.5, 0.15, abs(uv.y - 0.5));
    fragColor = vec4(_Shade.rgb, 1.0) * (_Shade.a * depth * texture(_MainTex, uv).a);
}
