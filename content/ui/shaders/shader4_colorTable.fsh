uniform sampler2D sampler0;
uniform sampler2D sampler1;
uniform vec4 diffuse;
varying vec2 v_uv;
varying vec2 v_rainbowUv;
varying float v_brightness;

void main() {
    vec4 texel = texture2D(sampler0, v_uv);
    vec3 tint = 0.25 + texture2D(sampler1, v_rainbowUv).rgb;
    gl_FragColor = vec4(texel.rgb * tint * v_brightness, texel.a) * diffuse;
}
