uniform sampler2D sampler0;
uniform vec4 diffuse;
varying vec2 v_uv;
varying vec3 v_normal;

const vec3 toLight = vec3(-0.40, 0.60, 0.69);
const vec2 reach = vec2(1.0 / 128.0, 0.0);

void main() {
    vec4 texel = texture2D(sampler0, v_uv);
    vec2 slope = texel.g - vec2(texture2D(sampler0, v_uv + reach).g, texture2D(sampler0, v_uv - reach.yx).g);
    float facing = dot(normalize(v_normal + vec3(3.0 * slope, 0.0)), toLight);
    gl_FragColor = vec4(texel.rgb * (0.62 + 0.55 * facing), texel.a) * diffuse;
}
