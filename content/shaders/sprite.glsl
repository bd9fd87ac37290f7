// A texture times a colour: what every sprite, picture and letter is drawn with unless it is given something else.
#pragma keeps_alpha

uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1.0);

void main()
{
    fragColor = texture(_MainTex, uv) * color;
}
