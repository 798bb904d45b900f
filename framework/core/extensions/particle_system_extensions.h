// Recolouring, fading and reshaping particle effects in one call. Each operation acts on
// the settings it names and, where stated, on the particles already alive. An absent system
// raises rt::NullReferenceException.
#pragma once

#include "engine/math/color.h"
#include "engine/math/min_max_gradient.h"
#include "engine/math/vector2.h"

namespace eng {
class ParticleSystem;
}

namespace KVX::ParticleSystemExtensions {

// The start colour's single colour becomes argColor, and so does every live particle's start
// colour (in 8-bit channels).
void SetColor(eng::ParticleSystem* argParticleSystem, const eng::Color& argColor);
// Alpha of the start colour's single colour.
float GetAlpha(const eng::ParticleSystem* argParticleSystem);
// SetColor with the current single colour at alpha argAlpha.
void SetAlpha(eng::ParticleSystem* argParticleSystem, float argAlpha);
// The start colour faded to argAlpha of argDefaultGradient: its minimum and maximum colours
// and the alpha and colour keys of its gradients take the default's with alpha × argAlpha
// (each key keeping its own time); live particles' alphas are multiplied by argAlpha, so
// repeated calls compound on particles already alive. A gradient with more keys than the
// default's counterpart (or with no counterpart) raises rt::ArgumentException and changes
// nothing.
void SetAlpha(eng::ParticleSystem* argParticleSystem, const eng::MinMaxGradient& argDefaultGradient,
              float argAlpha);
// Every colour key of the colour-over-lifetime gradient takes argColor (times and alpha keys
// kept). A module colour that is not a gradient raises rt::InvalidOperationException.
void SetColorOverLifeTime(eng::ParticleSystem* argParticleSystem, const eng::Color& argColor);
void SetParticleShapeRadius(eng::ParticleSystem* particleSystem, float radius);
void SetGravityMultiplierModifier(eng::ParticleSystem* particleSystem, float modifier);
// Random between the constants x and y.
void SetStartSize(eng::ParticleSystem* particleSystem, const eng::Vector2& startSizeRange);
void SetStartSpeed(eng::ParticleSystem* particleSystem, const eng::Vector2& startSpeedRange);

}  // namespace KVX::ParticleSystemExtensions
