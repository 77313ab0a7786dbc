// Ground in fog, lit by a lantern that the party carries.
attribute vec3 pos;
attribute vec2 uv;
attribute vec3 normal;
uniform mat4 WVP;
uniform mat4 WV;
uniform vec4 diffuse;
uniform vec2 fogParam;  // the depth at which the fog begins, and how much farther it is complete
uniform vec3 plightCol;
varying vec2 v_uv;
varying vec4 v_color;
varying float v_fog;

const float ambient = 0.7;
const float reach = 3200.0;

void main() {
    gl_Position = WVP * vec4(pos, 1.0);
    vec3 place = (WV * vec4(pos, 1.0)).xyz;
    float facing = abs(dot(normalize((WV * vec4(normal, 0.0)).xyz), normalize(place)));
    float lantern = max(1.0 - length(place) / reach, 0.0) * (0.4 + 0.6 * facing);
    v_uv = uv;
    v_color = vec4(diffuse.rgb * (ambient + plightCol * lantern) * diffuse.a, diffuse.a);
    v_fog = (-place.z - fogParam.x) / fogParam.y;
}
