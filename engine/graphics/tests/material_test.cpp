#include <gtest/gtest.h>

#include "engine/graphics/material.h"

#include <memory>

#include "engine/graphics/texture2d.h"

namespace {

TEST(MaterialTest, MainColourAndNamedColours) {
  eng::Material material("Flash");
  EXPECT_EQ(material.Name(), "Flash");
  EXPECT_EQ(material.GetColor(), eng::Color::White());
  EXPECT_TRUE(material.HasColor("_Color"));
  EXPECT_FALSE(material.HasColor("_ColorAdd"));
  EXPECT_EQ(material.GetColor("_ColorAdd"), eng::Color(0, 0, 0, 0));

  const eng::Color red(1, 0, 0, 1), glow(0.5f, 0.25f, 0, 0.5f);
  material.SetColor(red);
  EXPECT_EQ(material.GetColor("_Color"), red);  // the main colour is the "_Color" property
  material.SetColor("_ColorAdd", glow);
  EXPECT_TRUE(material.HasColor("_ColorAdd"));
  EXPECT_EQ(material.GetColor("_ColorAdd"), glow);
  EXPECT_EQ(material.GetColor(), red);  // a named colour leaves the main one alone
  material.SetColor("_Color", glow);
  EXPECT_EQ(material.GetColor(), glow);
  material.SetColor("", red);  // any name, even empty, is its own property
  EXPECT_EQ(material.GetColor(""), red);
  EXPECT_EQ(material.GetColor(), glow);
}

TEST(MaterialTest, MainTextureAndPropertyQueries) {
  eng::Material material("Board");
  EXPECT_EQ(material.MainTexture(), nullptr);
  EXPECT_FALSE(material.HasProperty("_MainTex"));
  auto texture = std::make_shared<eng::Texture2D>(2, 2);
  material.SetMainTexture(texture);
  EXPECT_EQ(material.MainTexture(), texture);
  EXPECT_EQ(material.GetTexture("_MainTex"), texture);  // the main texture is "_MainTex"
  material.SetTexture("_MainTex", nullptr);
  EXPECT_EQ(material.MainTexture(), nullptr);
  EXPECT_TRUE(material.HasProperty("_MainTex"));  // set to none is still a property

  material.SetFloat("_Glow", 0.5f);
  material.SetColor("_ColorAdd", eng::Color::Clear());
  struct Case {
    const char* name;
    bool has;
  };
  for (const Case& c :
       {Case{"_Color", true}, Case{"_ColorAdd", true}, Case{"_Glow", true}, Case{"_MainTex", true},
        Case{"_colorAdd", false}, Case{"", false}, Case{"_Outline", false}}) {
    EXPECT_EQ(material.HasProperty(c.name), c.has) << c.name;
  }
  // A copy carries the texture along.
  material.SetMainTexture(texture);
  const eng::Material copy(material);
  EXPECT_EQ(copy.MainTexture(), texture);
}

TEST(MaterialTest, IntPropertiesAreTheirOwnKindAndTravelWithCopies) {
  eng::Material material("Tint");
  EXPECT_EQ(material.GetInt("_EffectToggle"), 0);  // never set
  EXPECT_FALSE(material.HasInt("_EffectToggle"));
  EXPECT_FALSE(material.HasProperty("_EffectToggle"));
  material.SetInt("_EffectToggle", 1);
  EXPECT_EQ(material.GetInt("_EffectToggle"), 1);
  EXPECT_TRUE(material.HasProperty("_EffectToggle"));
  EXPECT_EQ(material.GetFloat("_EffectToggle"), 0.0f);  // an int is not a float of the same name
  material.SetFloat("_EffectToggle", 0.5f);
  EXPECT_EQ(material.GetInt("_EffectToggle"), 1);

  // A per-instance copy starts with the values and then goes its own way.
  eng::Material copy(material);
  copy.SetInt("_EffectToggle", 0);
  EXPECT_EQ(copy.GetInt("_EffectToggle"), 0);
  EXPECT_EQ(material.GetInt("_EffectToggle"), 1);
  eng::Material assigned;
  assigned = material;
  EXPECT_EQ(assigned.GetInt("_EffectToggle"), 1);
  material.SetInt("_EffectToggle", -3);
  EXPECT_EQ(assigned.GetInt("_EffectToggle"), 1);
}

}  // namespace
