uniform sampler2D sampler0;
uniform vec4 diffuse;
varying vec2 v_uv;
varying vec2 v_light;

void main() {
    vec4 texel = texture2D(sampler0, v_uv);
    gl_FragColor = vec4(texel.rgb * v_light.x + v_light.y, texel.a) * diffuse;
}
