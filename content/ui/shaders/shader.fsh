// A texture times the colour that the vertex shader chose.
uniform sampler2D sampler0;
varying vec2 v_uv;
varying vec4 v_color;

void main() {
    gl_FragColor = texture2D(sampler0, v_uv) * v_color;
}
