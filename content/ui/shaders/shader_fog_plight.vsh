// A boss's ground: dim, in fog, with a light that travels along the road.
attribute vec3 pos;
attribute vec2 uv;
attribute vec3 normal;
uniform mat4 WVP;
uniform mat4 WV;
uniform vec4 diffuse;
uniform vec2 fogParam;  // the depth at which the fog begins, and how much farther it is complete
uniform mat4 world;
uniform vec4 plightPos;
uniform vec3 plightCol;
varying vec2 v_uv;
varying vec4 v_color;
varying float v_fog;

const float ambient = 0.6;
const float reach = 1400.0;

void main() {
    gl_Position = WVP * vec4(pos, 1.0);
    vec3 toLight = plightPos.xyz - (world * vec4(pos, 1.0)).xyz;
    float away = max(length(toLight), 1.0);
    float facing = abs(dot(normalize((world * vec4(normal, 0.0)).xyz), toLight / away));
    float light = max(1.0 - away / reach, 0.0) * (0.4 + 0.6 * facing);
    v_uv = uv;
    v_color = vec4(diffuse.rgb * (ambient + plightCol * light) * diffuse.a, diffuse.a);
    v_fog = (-(WV * vec4(pos, 1.0)).z - fogParam.x) / fogParam.y;
}
