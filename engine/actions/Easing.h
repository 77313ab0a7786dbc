#pragma once

/// Curves from progress to progress. Each maps 0 to 0 and 1 to 1; "in" starts slowly and "out" ends slowly.
namespace engine::easing {

inline constexpr float kElasticPeriod = 0.3f;

float in(float t, float rate);
/// t to the power 1 / rate.
float out(float t, float rate);
float inOut(float t, float rate);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);
float elasticIn(float t, float period = kElasticPeriod);
float elasticOut(float t, float period = kElasticPeriod);
float elasticInOut(float t, float period = kElasticPeriod);

}  // namespace engine::easing
