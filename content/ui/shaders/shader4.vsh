// A block, lit from the upper left whichever way it turns. A face towards the player shows its texture unchanged.
attribute vec3 pos;
attribute vec2 uv;
attribute vec3 normal;
uniform mat4 WVP;
uniform mat4 world;
varying vec2 v_uv;
varying vec2 v_light;  // brightness, highlight

const vec3 toLight = vec3(-0.40, 0.60, 0.69);

void main() {
    gl_Position = WVP * vec4(pos, 1.0);
    float facing = dot(normalize((world * vec4(normal, 0.0)).xyz), toLight);
    v_uv = uv;
    v_light = vec2(0.62 + 0.55 * facing, 0.35 * smoothstep(0.80, 1.0, facing));
}
