#include "framework/core/extensions/particle_system_extensions.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/fx/particle_system.h"
#include "engine/math/gradient.h"
#include "engine/runtime/exception.h"
#include "testing/frame_driver.h"

namespace {

using eng::Color;
using eng::Color32;
using eng::Gradient;
using eng::MinMaxGradient;
using eng::Particle;
namespace Fx = KVX::ParticleSystemExtensions;

class ParticleSystemExtensionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    system_ = eng::SceneObject::Create("Confetti")->AddComponent<eng::ParticleSystem>();
    system_->Emission().rateOverTime = 4.0f;
  }
  std::vector<Particle> Live() const {
    std::vector<Particle> particles;
    system_->GetParticles(particles);
    return particles;
  }
  // Three live particles of known colours, and no more emitted.
  void SeedParticles() {
    std::vector<Particle> particles(3);
    const Color32 colors[] = {{255, 0, 0, 200}, {0, 255, 0, 100}, {10, 20, 30, 255}};
    for (int i = 0; i < 3; ++i) {
      particles[i].remainingLifetime = particles[i].startLifetime = 5.0f;
      particles[i].startColor = colors[i];
    }
    system_->SetParticles(particles);
    system_->Emission().enabled = false;
  }

  testing_support::FrameDriver driver_{0.25};
  eng::ParticleSystem* system_ = nullptr;
};

TEST_F(ParticleSystemExtensionsTest, SetColorWithoutLiveParticlesChangesOnlyTheStartColour) {
  system_->Main().startColor = MinMaxGradient(Color::Black(), Color::Red());
  Fx::SetColor(system_, Color::Blue());
  EXPECT_EQ(system_->Main().startColor.GetColor(), Color::Blue());
  EXPECT_EQ(system_->Main().startColor.ColorMin(), Color::Black());
  EXPECT_EQ(system_->Main().startColor.Mode(), eng::ParticleSystemGradientMode::TwoColors);
  EXPECT_EQ(system_->ParticleCount(), 0);
}

TEST_F(ParticleSystemExtensionsTest, SetColorRecoloursLiveParticlesClampedAndRounded) {
  driver_.Tick(2);
  ASSERT_EQ(system_->ParticleCount(), 2);
  Fx::SetColor(system_, Color(1.5f, -0.2f, 0.5f, 0.25f));
  for (const Particle& particle : Live()) {
    EXPECT_EQ(particle.startColor, Color32(255, 0, 128, 64));
  }
  driver_.Tick(1);
  EXPECT_EQ(Live().back().startColor, Color32(255, 0, 128, 64)) << "new particles take it too";
}

TEST_F(ParticleSystemExtensionsTest, SetAlphaKeepsTheSingleColoursChannels) {
  system_->Main().startColor = Color(0.2f, 0.4f, 0.6f, 1.0f);
  SeedParticles();
  Fx::SetAlpha(system_, 0.5f);
  EXPECT_FLOAT_EQ(Fx::GetAlpha(system_), 0.5f);
  EXPECT_EQ(system_->Main().startColor.GetColor(), Color(0.2f, 0.4f, 0.6f, 0.5f));
  for (const Particle& particle : Live()) {
    EXPECT_EQ(particle.startColor, Color32(Color(0.2f, 0.4f, 0.6f, 0.5f)));
  }
}

// The setting is faded from the default each time; live particles compound.
TEST_F(ParticleSystemExtensionsTest, SetAlphaWithADefaultCompoundsOnLiveParticles) {
  system_->Main().startColor = MinMaxGradient(Color::White(), Color::White());
  SeedParticles();
  const MinMaxGradient fallback(Color(1, 0, 0, 0.8f), Color(0, 0, 1, 1.0f));
  Fx::SetAlpha(system_, fallback, 0.5f);
  Fx::SetAlpha(system_, fallback, 0.5f);

  const MinMaxGradient& setting = system_->Main().startColor;
  EXPECT_EQ(setting.ColorMin(), Color(1, 0, 0, 0.4f));
  EXPECT_EQ(setting.ColorMax(), Color(0, 0, 1, 0.5f));
  const std::vector<Particle> particles = Live();
  ASSERT_EQ(particles.size(), 3u);
  const Color32 expected[] = {{255, 0, 0, 50}, {0, 255, 0, 25}, {10, 20, 30, 64}};
  for (size_t i = 0; i < particles.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(particles[i].startColor, expected[i]);
  }
}

TEST_F(ParticleSystemExtensionsTest, SetAlphaWithADefaultFadesGradientKeysKeepingTheirTimes) {
  const Gradient own({{Color::White(), 0.1f}, {Color::White(), 0.9f}},
                     {{1.0f, 0.2f}, {1.0f, 0.7f}});
  const Gradient fallback(
      {{Color(1, 0, 0, 0.5f), 0.0f}, {Color(0, 1, 0, 1.0f), 1.0f}, {Color::Blue(), 1.0f}},
      {{0.6f, 0.0f}, {0.2f, 1.0f}});
  system_->Main().startColor = MinMaxGradient(own, own);
  Fx::SetAlpha(system_, MinMaxGradient(fallback, fallback), 0.5f);

  const MinMaxGradient& setting = system_->Main().startColor;
  for (const Gradient* gradient : {&*setting.GradientMin(), &*setting.GradientMax()}) {
    ASSERT_EQ(gradient->AlphaKeys().size(), 2u);
    EXPECT_FLOAT_EQ(gradient->AlphaKeys()[0].alpha, 0.3f);
    EXPECT_FLOAT_EQ(gradient->AlphaKeys()[0].time, 0.2f);
    EXPECT_FLOAT_EQ(gradient->AlphaKeys()[1].alpha, 0.1f);
    EXPECT_FLOAT_EQ(gradient->AlphaKeys()[1].time, 0.7f);
    ASSERT_EQ(gradient->ColorKeys().size(), 2u);
    EXPECT_EQ(gradient->ColorKeys()[0].color, Color(1, 0, 0, 0.25f));
    EXPECT_FLOAT_EQ(gradient->ColorKeys()[0].time, 0.1f);
    EXPECT_EQ(gradient->ColorKeys()[1].color, Color(0, 1, 0, 0.5f));
    EXPECT_FLOAT_EQ(gradient->ColorKeys()[1].time, 0.9f);
  }
}

TEST_F(ParticleSystemExtensionsTest, ADefaultWithTooFewKeysIsRefusedWithoutChange) {
  const Gradient three({{Color::White(), 0.0f}, {Color::White(), 0.5f}, {Color::White(), 1.0f}},
                       {{1.0f, 0.0f}});
  const MinMaxGradient before(three);
  system_->Main().startColor = before;
  SeedParticles();
  struct Case {
    const char* name;
    MinMaxGradient fallback;
  };
  const Case cases[] = {
      {"fewer colour keys", MinMaxGradient(Gradient())},
      {"no gradient", MinMaxGradient(Color::Red())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(Fx::SetAlpha(system_, c.fallback, 0.5f), rt::ArgumentException);
    EXPECT_TRUE(*system_->Main().startColor.GetGradient() == three);
    EXPECT_EQ(Live()[0].startColor.a, 200);
  }
}

TEST_F(ParticleSystemExtensionsTest, SetColorOverLifeTimeRecoloursKeysOnly) {
  system_->ColorOverLifetime().color =
      Gradient({{Color::White(), 0.0f}, {Color::Black(), 0.6f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
  Fx::SetColorOverLifeTime(system_, Color::Green());
  const MinMaxGradient& color = system_->ColorOverLifetime().color;
  ASSERT_EQ(color.Mode(), eng::ParticleSystemGradientMode::Gradient);
  const Gradient& gradient = *color.GetGradient();
  ASSERT_EQ(gradient.ColorKeys().size(), 2u);
  EXPECT_EQ(gradient.ColorKeys()[0].color, Color::Green());
  EXPECT_EQ(gradient.ColorKeys()[1].color, Color::Green());
  EXPECT_FLOAT_EQ(gradient.ColorKeys()[1].time, 0.6f);
  EXPECT_FLOAT_EQ(gradient.Evaluate(1.0f).a, 0.0f);

  system_->ColorOverLifetime().color = Color::Red();
  EXPECT_THROW(Fx::SetColorOverLifeTime(system_, Color::Green()), rt::InvalidOperationException);
}

TEST_F(ParticleSystemExtensionsTest, ShapeGravityAndStartRanges) {
  Fx::SetParticleShapeRadius(system_, 0.25f);
  Fx::SetGravityMultiplierModifier(system_, 3.0f);
  Fx::SetStartSize(system_, {0.5f, 1.5f});
  Fx::SetStartSpeed(system_, {2.0f, 4.0f});
  EXPECT_FLOAT_EQ(system_->Shape().radius, 0.25f);
  EXPECT_FLOAT_EQ(system_->Main().gravityModifierMultiplier, 3.0f);
  const eng::MinMaxCurve& size = system_->Main().startSize;
  EXPECT_EQ(size.Mode(), eng::ParticleSystemCurveMode::TwoConstants);
  EXPECT_FLOAT_EQ(size.ConstantMin(), 0.5f);
  EXPECT_FLOAT_EQ(size.ConstantMax(), 1.5f);
  EXPECT_FLOAT_EQ(system_->Main().startSpeed.ConstantMin(), 2.0f);
  EXPECT_FLOAT_EQ(system_->Main().startSpeed.ConstantMax(), 4.0f);

  driver_.Tick(4);
  for (const Particle& particle : Live()) {
    EXPECT_GE(particle.startSize, 0.5f);
    EXPECT_LE(particle.startSize, 1.5f);
    EXPECT_LE(particle.position.Magnitude(), 5.0f);
  }
}

TEST_F(ParticleSystemExtensionsTest, AnAbsentSystemRaises) {
  EXPECT_THROW(Fx::SetColor(nullptr, Color::Red()), rt::NullReferenceException);
  EXPECT_THROW(Fx::GetAlpha(nullptr), rt::NullReferenceException);
  EXPECT_THROW(Fx::SetStartSize(nullptr, {1, 2}), rt::NullReferenceException);
}

}  // namespace
