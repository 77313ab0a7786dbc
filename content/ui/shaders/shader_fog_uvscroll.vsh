// A moving band of added light. Fog dims it instead of colouring it, or the fog itself would glow.
attribute vec3 pos;
attribute vec2 uv;
uniform mat4 WVP;
uniform mat4 WV;
uniform vec4 diffuse;
uniform vec2 fogParam;  // the depth at which the fog begins, and how much farther it is complete
uniform vec4 uvOffset;
varying vec2 v_uv;
varying vec4 v_color;
varying float v_fog;

void main() {
    gl_Position = WVP * vec4(pos, 1.0);
    float fog = clamp((-(WV * vec4(pos, 1.0)).z - fogParam.x) / fogParam.y, 0.0, 1.0);
    v_uv = uv * uvOffset.zw + uvOffset.xy;
    v_color = vec4(diffuse.rgb * (1.0 - fog), diffuse.a);
    v_fog = 0.0;
}
