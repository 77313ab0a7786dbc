// A block through which the rainbow runs diagonally; colorRefPoint is where the rainbow picture is entered.
attribute vec3 pos;
attribute vec2 uv;
attribute vec3 normal;
uniform mat4 WVP;
uniform mat4 world;
uniform vec2 colorRefPoint;
varying vec2 v_uv;
varying vec2 v_rainbowUv;
varying float v_brightness;

const vec3 toLight = vec3(-0.40, 0.60, 0.69);
const float rainbowLength = 320.0;

void main() {
    gl_Position = WVP * vec4(pos, 1.0);
    vec4 place = world * vec4(pos, 0.0);
    v_uv = uv;
    v_rainbowUv = colorRefPoint + vec2((place.x + place.y) / rainbowLength, 0.0);
    v_brightness = 0.62 + 0.55 * dot(normalize((world * vec4(normal, 0.0)).xyz), toLight);
}
