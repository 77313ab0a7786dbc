// Ground in fog, without a light.
attribute vec3 pos;
attribute vec2 uv;
uniform mat4 WVP;
uniform mat4 WV;
uniform vec4 diffuse;
uniform vec2 fogParam;  // the depth at which the fog begins, and how much farther it is complete
varying vec2 v_uv;
varying vec4 v_color;
varying float v_fog;

void main() {
    gl_Position = WVP * vec4(pos, 1.0);
    v_uv = uv;
    v_color = vec4(diffuse.rgb * diffuse.a, diffuse.a);
    v_fog = (-(WV * vec4(pos, 1.0)).z - fogParam.x) / fogParam.y;
}
