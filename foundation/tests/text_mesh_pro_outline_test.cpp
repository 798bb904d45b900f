/*
 * Checks a component that gives a text label its own material and writes outline, shadow and face
 * settings to it. The fixture registers a font with a shared material, builds a label, and adds
 * the outline with values set beforehand, as an editor would. Creation copies the font's material
 * and assigns the copy to the label; later setter calls change that copy. The tests watch three
 * places that can differ: the component's fields, the material's properties and keywords, and the
 * label's bold style.
 */
#include "foundation/core/text_mesh_pro_outline.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene_object.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/text/text_assets.h"
#include "testing/frame_driver.h"

namespace {

using DX::TextMeshProOutline;
using Outline = TextMeshProOutline;

const eng::Color kRed(1, 0, 0, 1);
const eng::Color kBlue(0, 0, 1, 1);

class OutlineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Kept by the fixture so that tests can tell the shared font material from a component's copy
    // and check that it stays unchanged.
    fontMaterial_ = std::make_shared<eng::Material>("Roboto SDF");
    eng::TextAssets::RegisterFontAsset(std::make_shared<eng::FontAsset>("Roboto", fontMaterial_));
  }
  // A text with the Roboto font, then the outline with the given editor values.
  Outline* Make(const std::function<void(Outline&)>& edit = {}) {
    eng::SceneObject* object = eng::SceneObject::Create("Title");
    object->SetActive(false);  // editor values first, as a template's are
    // The label and its font are in place before the outline is added, because the outline takes
    // its material from them when the object is activated.
    object->AddComponent<eng::Label>()->SetFont("Roboto");
    Outline* outline = object->AddComponent<Outline>();
    if (edit) edit(*outline);
    object->SetActive(true);
    return outline;
  }
  static eng::Label* Text(Outline* o) { return o->GetSceneObject()->GetComponent<eng::Label>(); }

  testing_support::FrameDriver driver_;
  std::shared_ptr<eng::Material> fontMaterial_;
};

// Values are limited on their way to the material while the field keeps what was entered: a face
// dilate of 3 reaches the material as 1. The shadow offset 2 also becomes 1, whereas -0.25 is
// within range and passes unchanged.
TEST_F(OutlineTest, CreationCopiesTheFontMaterialAndAppliesTheEditorValues) {
  auto face = std::make_shared<eng::Texture2D>(2, 2);
  Outline* o = Make([&](Outline& e) {
    e.Face_Dilate = 3.0f;  // clamped on the material only
    e.Icon_Texture = face;
    e.Outline_Color = kBlue;
    e.Outline_Thickness = 0.2f;
    e.Shadow_Dilate = 0.5f;
    e.Shadow_Offset_x = 2.0f;
    e.Shadow_Offset_y = -0.25f;
  });
  ASSERT_TRUE(o->material);
  EXPECT_NE(o->material, fontMaterial_);
  EXPECT_EQ(o->material->Name(), "Roboto SDF");
  EXPECT_EQ(Text(o)->SharedMaterial(), o->material);
  EXPECT_FALSE(fontMaterial_->IsKeywordEnabled(Outline::kOutlineOn))
      << "the shared font material is untouched";
  // The dictionary counts users of each copied material by its hash code, so a new copy starts
  // with one.
  EXPECT_EQ(Outline::instanceMaterialDict()[o->material->GetHashCode()], 1);
  EXPECT_FLOAT_EQ(o->material->GetFloat(Outline::kFaceDilate), 1.0f);
  EXPECT_FLOAT_EQ(o->Face_Dilate, 3.0f);
  EXPECT_EQ(o->material->GetTexture(Outline::kFaceTex), face);
  EXPECT_TRUE(o->material->IsKeywordEnabled(Outline::kOutlineOn));
  EXPECT_EQ(o->material->GetColor(Outline::kOutlineColor), kBlue);
  EXPECT_FLOAT_EQ(o->material->GetFloat(Outline::kOutlineWidth), 0.2f);
  EXPECT_TRUE(o->material->IsKeywordEnabled(Outline::kUnderlayOn));
  EXPECT_FLOAT_EQ(o->material->GetFloat(Outline::kUnderlayOffsetX), 1.0f);
  EXPECT_FLOAT_EQ(o->material->GetFloat(Outline::kUnderlayOffsetY), -0.25f);
  EXPECT_FLOAT_EQ(o->material->GetFloat(Outline::kUnderlayDilate), 0.5f);
}

// kKeep as a width means that the present width stays. Other widths are limited to the range 0 to
// 1, and here the field records the limited value as well.
TEST_F(OutlineTest, OutlineWidthsAndTheKeepMarker) {
  Outline* o = Make([](Outline& e) { e.Outline_Thickness = 0.3f; });
  struct Case {
    float width;
    float expected;
  };
  // The order matters because the same outline is used throughout: the first kKeep finds the
  // initial 0.3, the last one finds the 0.25 set just before it.
  const Case cases[] = {
      {Outline::kKeep, 0.3f}, {2.0f, 1.0f}, {-1.0f, 0.0f}, {0.25f, 0.25f}, {Outline::kKeep, 0.25f}};
  for (const Case& c : cases) {
    o->SetOutline(kRed, c.width, false);
    EXPECT_EQ(o->material->GetColor(Outline::kOutlineColor), kRed);
    EXPECT_FLOAT_EQ(o->material->GetFloat(Outline::kOutlineWidth), c.expected) << c.width;
    EXPECT_FLOAT_EQ(o->Outline_Thickness, c.expected);
  }
  EXPECT_EQ(o->Outline_Color, kRed);
}

TEST_F(OutlineTest, AnyKeepMarkerSwitchesTheUnderlayOffButSetsItsColour) {
  for (int marked = 0; marked < 3; ++marked) {
    // A new outline for each marked position keeps one round's shadow settings out of the next.
    Outline* o = Make();
    // The underlay is switched on first, so finding it off later can only come from the marked
    // call.
    o->SetShadow(kBlue, 0.1f, 0.2f, 0.3f, false);
    ASSERT_TRUE(o->material->IsKeywordEnabled(Outline::kUnderlayOn));
    const float v[3] = {marked == 0 ? Outline::kKeep : 0.5f, marked == 1 ? Outline::kKeep : 0.5f,
                        marked == 2 ? Outline::kKeep : 0.5f};
    o->SetShadow(kRed, v[0], v[1], v[2], false);
    EXPECT_FALSE(o->material->IsKeywordEnabled(Outline::kUnderlayOn)) << marked;
    EXPECT_EQ(o->material->GetColor(Outline::kUnderlayColor), kRed);
    EXPECT_EQ(o->Shadow_Color, kRed);
    EXPECT_EQ(o->Shadow_Dilate, 0.0f) << "only the colour is recorded";
  }
}

// With isBold set, the outline drives the label's style: a width of 0.1 makes it bold and a width
// of 0 takes that back. isBold alone, without an effect, leaves the text regular.
TEST_F(OutlineTest, BoldExactlyWhileAnEffectIsInPlace) {
  Outline* o = Make([](Outline& e) { e.isBold = true; });
  eng::Label* text = Text(o);
  EXPECT_FALSE(text->Bold());
  o->SetOutline(kRed, 0.1f, false);
  EXPECT_TRUE(text->Bold());
  o->SetOutline(kRed, 0.0f, false);
  EXPECT_FALSE(text->Bold());
  o->SetOutline(kRed, 0.1f, true);  // init: no bold update
  EXPECT_FALSE(text->Bold());

  Outline* plain = Make();  // isBold off: the style is left alone
  Text(plain)->SetBold(true);
  plain->SetOutline(kRed, 0.0f, false);
  EXPECT_TRUE(Text(plain)->Bold());
  // Shadow values from the editor keep the text bold with no outline width.
  Outline* shadowed = Make([](Outline& e) {
    e.isBold = true;
    e.Shadow_Offset_y = 0.1f;
  });
  EXPECT_TRUE(Text(shadowed)->Bold());
}

// Two outlines on the same font do not share a material, so removing one must not affect the text
// of the other.
TEST_F(OutlineTest, EachOutlineHasItsCopyAndDestroyingOneKeepsTheOther) {
  Outline* a = Make();
  Outline* b = Make();
  ASSERT_NE(a->material, b->material);
  const std::shared_ptr<eng::Material> kept = b->material;
  // The key and the label are fetched before the destruction, since they can't be reached through
  // the outline afterwards. Only the component is destroyed; its object and label live on.
  const int64_t key = a->material->GetHashCode();
  eng::Label* text = Text(a);
  eng::DestroyImmediate(a);
  // at() throws for a missing key, so reading 0 shows that the count dropped while the entry
  // remained.
  EXPECT_EQ(Outline::instanceMaterialDict().at(key), 0) << "the entry stays";
  EXPECT_EQ(text->SharedMaterial(), fontMaterial_) << "the text goes back to its font's material";
  EXPECT_EQ(b->material, kept);
  EXPECT_EQ(Text(b)->SharedMaterial(), kept);
}

TEST_F(OutlineTest, AMaterialGivenBeforeCreationIsUsedAsItIsAndATextWithoutOneGetsAFreshOne) {
  auto given = std::make_shared<eng::Material>("Given");
  // A material set in advance is neither copied nor counted in the dictionary, so later setter
  // calls write straight to the caller's object.
  Outline* o = Make([&](Outline& e) { e.material = given; });
  EXPECT_EQ(o->material, given);
  EXPECT_FALSE(Outline::instanceMaterialDict().contains(given->GetHashCode()));
  o->SetOutline(kRed, 0.5f, false);
  EXPECT_FLOAT_EQ(given->GetFloat(Outline::kOutlineWidth), 0.5f);

  eng::SceneObject* object = eng::SceneObject::Create("NoFont");
  // No font is registered under this name, so there is no font material to copy and the outline
  // has to make a new one.
  object->AddComponent<eng::Label>()->SetFont("Unknown");
  Outline* fresh = object->AddComponent<Outline>();
  ASSERT_TRUE(fresh->material);
  fresh->SetOutline(kRed, 0.5f, false);
  EXPECT_EQ(object->GetComponent<eng::Label>()->SharedMaterial(), fresh->material);

  // No text at all: the setters do nothing.
  Outline* alone = eng::SceneObject::Create("Alone")->AddComponent<Outline>();
  // The setters return the outline even when they have nothing to act on, so the chain is valid
  // without a label, and no material is created.
  alone->SetOutline(kRed, 0.5f, false).SetShadow(kRed, 0, 0, 0, false).SetFace(0, false, nullptr);
  EXPECT_EQ(alone->material, nullptr);
}

}  // namespace
