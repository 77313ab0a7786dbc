// The sky: unlit, unfogged and drifting.
attribute vec3 pos;
attribute vec2 uv;
uniform mat4 WVP;
uniform vec4 diffuse;
uniform vec4 uvOffset;
varying vec2 v_uv;
varying vec4 v_color;

void main() {
    gl_Position = WVP * vec4(pos, 1.0);
    v_uv = uv * uvOffset.zw + uvOffset.xy;
    v_color = vec4(diffuse.rgb * diffuse.a, diffuse.a);
}
