// Makes a figure's lines tremble, as if it were painted anew several times a second.

uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1.0);
// How far a line strays, in the figure's own units.
uniform float _TotalAmplitude = 0.004;
uniform float _PixelsPerUnit = 240.0;
uniform float _DrawingsPerSecond = 6.0;

// Hand-drawn animation cycles through a few drawings rather than never repeating.
const float kDrawings = 4.0;

void main()
{
    vec2 size = vec2(textureSize(_MainTex, 0)) / _PixelsPerUnit;
    vec2 point = uv * size;
    float drawing = mod(floor(_Time.y * _DrawingsPerSecond), kDrawings);
    vec2 stray = sin(point.yx * vec2(23.0, 27.0) + point * vec2(9.0, -7.0) + drawing * vec2(2.4, 4.1));
    fragColor = texture(_MainTex, uv + stray * _TotalAmplitude / size) * color;
}
