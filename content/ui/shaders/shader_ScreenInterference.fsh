// The picture is dark smoke with bright holes: the brighter a place, the more of the board shows through it.
uniform sampler2D u_texture;
uniform float u_alphaShift;  // 0 shows the smoke, 1 hides it
varying vec2 v_texCoord;

void main() {
    vec4 smoke = texture2D(u_texture, v_texCoord);
    float cover = smoke.a * (1.0 - smoothstep(0.55, 1.0, dot(smoke.rgb, vec3(1.0 / 3.0))));
    gl_FragColor = vec4(smoke.rgb * 0.6, max(cover - u_alphaShift, 0.0));
}
