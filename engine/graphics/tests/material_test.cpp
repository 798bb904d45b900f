#include <gtest/gtest.h>

#include "engine/graphics/material.h"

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

}  // namespace
