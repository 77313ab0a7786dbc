// A lit texture that fades into the fog. Clear texels are dropped, so that leaves hide nothing behind their gaps.
uniform sampler2D sampler0;
uniform vec4 fogColor;
varying vec2 v_uv;
varying vec4 v_color;
varying float v_fog;

void main() {
    vec4 color = texture2D(sampler0, v_uv) * v_color;
    if (color.a < 0.04) discard;
    gl_FragColor = vec4(mix(color.rgb, fogColor.rgb * color.a, clamp(v_fog, 0.0, 1.0)), color.a);
}
