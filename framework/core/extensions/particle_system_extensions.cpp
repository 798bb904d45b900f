#include "framework/core/extensions/particle_system_extensions.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/fx/particle_system.h"
#include "engine/math/gradient.h"
#include "engine/runtime/exception.h"

namespace KVX::ParticleSystemExtensions {

namespace particle_system_extensions_detail {

template <class System>
System* Require(System* system) {
  if (system == nullptr) throw rt::NullReferenceException("The particle system is absent.");
  return system;
}

eng::Color WithAlpha(eng::Color color, float alpha) {
  color.a = alpha;
  return color;
}

// The gradient faded against its default: key i takes the default's key i with its alpha
// scaled, keeping its own time.
eng::Gradient Faded(const eng::Gradient& gradient, const eng::Gradient& fallback, float alpha) {
  std::vector<eng::GradientAlphaKey> alpha_keys = gradient.AlphaKeys();
  for (size_t i = 0; i < alpha_keys.size(); ++i) {
    alpha_keys[i].alpha = fallback.AlphaKeys()[i].alpha * alpha;
  }
  std::vector<eng::GradientColorKey> color_keys = gradient.ColorKeys();
  for (size_t j = 0; j < color_keys.size(); ++j) {
    const eng::Color& from = fallback.ColorKeys()[j].color;
    color_keys[j].color = WithAlpha(from, from.a * alpha);
  }
  eng::Gradient result = gradient;
  result.SetKeys(std::move(color_keys), std::move(alpha_keys));
  return result;
}

// Whether the default has a key for every key of the gradient it is applied to.
bool Covers(const std::optional<eng::Gradient>& gradient,
            const std::optional<eng::Gradient>& fallback) {
  if (!gradient) return true;
  return fallback && fallback->AlphaKeys().size() >= gradient->AlphaKeys().size() &&
         fallback->ColorKeys().size() >= gradient->ColorKeys().size();
}

}  // namespace particle_system_extensions_detail

void SetColor(eng::ParticleSystem* argParticleSystem, const eng::Color& argColor) {
  eng::ParticleSystem* system = particle_system_extensions_detail::Require(argParticleSystem);
  system->Main().startColor.SetColor(argColor);
  std::vector<eng::Particle> particles;
  const int count = system->GetParticles(particles);
  if (count == 0) return;
  const eng::Color32 color = argColor;
  for (eng::Particle& particle : particles) particle.startColor = color;
  system->SetParticles(particles, count);
}

float GetAlpha(const eng::ParticleSystem* argParticleSystem) {
  return particle_system_extensions_detail::Require(argParticleSystem)
      ->Main()
      .startColor.GetColor()
      .a;
}

void SetAlpha(eng::ParticleSystem* argParticleSystem, float argAlpha) {
  eng::ParticleSystem* system = particle_system_extensions_detail::Require(argParticleSystem);
  SetColor(system, particle_system_extensions_detail::WithAlpha(
                       system->Main().startColor.GetColor(), argAlpha));
}

void SetAlpha(eng::ParticleSystem* argParticleSystem, const eng::MinMaxGradient& argDefaultGradient,
              float argAlpha) {
  using namespace particle_system_extensions_detail;
  eng::ParticleSystem* system = Require(argParticleSystem);
  eng::MinMaxGradient setting = system->Main().startColor;
  // Checked before anything changes, so a default that does not fit leaves the effect as it
  // was rather than half faded.
  if (!Covers(setting.GradientMin(), argDefaultGradient.GradientMin()) ||
      !Covers(setting.GradientMax(), argDefaultGradient.GradientMax())) {
    throw rt::ArgumentException(
        "The default colour setting has fewer gradient keys than the start colour it fades.");
  }
  const eng::Color& min = argDefaultGradient.ColorMin();
  const eng::Color& max = argDefaultGradient.ColorMax();
  setting.SetColorMin(WithAlpha(min, min.a * argAlpha));
  setting.SetColorMax(WithAlpha(max, max.a * argAlpha));
  if (setting.GradientMin()) {
    setting.SetGradientMin(
        Faded(*setting.GradientMin(), *argDefaultGradient.GradientMin(), argAlpha));
  }
  if (setting.GradientMax()) {
    setting.SetGradientMax(
        Faded(*setting.GradientMax(), *argDefaultGradient.GradientMax(), argAlpha));
  }
  system->Main().startColor = setting;

  std::vector<eng::Particle> particles;
  const int count = system->GetParticles(particles);
  if (count == 0) return;
  for (eng::Particle& particle : particles) {
    eng::Color color = particle.startColor;
    color.a *= argAlpha;
    const eng::Color32 faded = color;
    particle.startColor.a = faded.a;
  }
  system->SetParticles(particles, count);
}

void SetColorOverLifeTime(eng::ParticleSystem* argParticleSystem, const eng::Color& argColor) {
  eng::ParticleSystem* system = particle_system_extensions_detail::Require(argParticleSystem);
  const eng::MinMaxGradient& current = system->ColorOverLifetime().color;
  if (current.Mode() != eng::ParticleSystemGradientMode::Gradient || !current.GetGradient()) {
    throw rt::InvalidOperationException("The colour over lifetime is not a gradient.");
  }
  eng::Gradient gradient = *current.GetGradient();
  std::vector<eng::GradientColorKey> keys = gradient.ColorKeys();
  for (eng::GradientColorKey& key : keys) key.color = argColor;
  gradient.SetColorKeys(std::move(keys));
  system->ColorOverLifetime().color = eng::MinMaxGradient(gradient);
}

void SetParticleShapeRadius(eng::ParticleSystem* particleSystem, float radius) {
  particle_system_extensions_detail::Require(particleSystem)->Shape().radius = radius;
}

void SetGravityMultiplierModifier(eng::ParticleSystem* particleSystem, float modifier) {
  particle_system_extensions_detail::Require(particleSystem)->Main().gravityModifierMultiplier =
      modifier;
}

void SetStartSize(eng::ParticleSystem* particleSystem, const eng::Vector2& startSizeRange) {
  particle_system_extensions_detail::Require(particleSystem)->Main().startSize =
      eng::MinMaxCurve(startSizeRange.x, startSizeRange.y);
}

void SetStartSpeed(eng::ParticleSystem* particleSystem, const eng::Vector2& startSpeedRange) {
  particle_system_extensions_detail::Require(particleSystem)->Main().startSpeed =
      eng::MinMaxCurve(startSpeedRange.x, startSpeedRange.y);
}

}  // namespace KVX::ParticleSystemExtensions
