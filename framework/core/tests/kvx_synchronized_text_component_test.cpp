#include "framework/core/kvx_synchronized_text_component.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "testing/frame_driver.h"

namespace {

using KVX::KVXSynchronizedTextComponent;

class KVXSynchronizedTextComponentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    target_ = eng::SceneObject::Create("Target")->AddComponent<eng::Label>();
    target_->SetText("first");
    target_->SetFontSize(40.0f);
    mirrorObject_ = eng::SceneObject::Create("Mirror");
    mirror_ = mirrorObject_->AddComponent<eng::Label>();
    mirror_->SetFontSize(20.0f);
    // Added inactive so that the target can be set before the component's first enable.
    mirrorObject_->SetActive(false);
    sync_ = mirrorObject_->AddComponent<KVXSynchronizedTextComponent>();
    sync_->targetTextComponent = target_;
  }

  testing_support::FrameDriver driver_;
  eng::Label* target_ = nullptr;
  eng::SceneObject* mirrorObject_ = nullptr;
  eng::Label* mirror_ = nullptr;
  KVXSynchronizedTextComponent* sync_ = nullptr;
};

TEST_F(KVXSynchronizedTextComponentTest, EnablingFindsItsOwnLabelAndCopiesTheTarget) {
  mirrorObject_->SetActive(true);
  EXPECT_EQ(sync_->attachedTextComponent.Get(), mirror_);
  EXPECT_EQ(mirror_->Text(), "first");
  EXPECT_FLOAT_EQ(mirror_->FontSize(), 20.0f) << "font size only when asked";
  target_->SetText("second");
  EXPECT_EQ(mirror_->Text(), "second");
}

TEST_F(KVXSynchronizedTextComponentTest, FontSizeFollowsWhenAsked) {
  sync_->syncFontSize = true;
  mirrorObject_->SetActive(true);
  EXPECT_FLOAT_EQ(mirror_->FontSize(), 40.0f);
  target_->SetFontSize(50.0f);
  target_->SetText("bigger");
  EXPECT_FLOAT_EQ(mirror_->FontSize(), 50.0f);
}

TEST_F(KVXSynchronizedTextComponentTest, DisablingAndReenablingListensOnce) {
  const std::size_t before = eng::Label::TextChanged().Count();
  mirrorObject_->SetActive(true);
  EXPECT_TRUE(sync_->isSubscribedToGlobalEvent());
  EXPECT_EQ(eng::Label::TextChanged().Count(), before + 1);
  sync_->SetEnabled(false);
  EXPECT_FALSE(sync_->isSubscribedToGlobalEvent());
  EXPECT_EQ(eng::Label::TextChanged().Count(), before);
  target_->SetText("while disabled");
  EXPECT_EQ(mirror_->Text(), "first");
  sync_->SetEnabled(true);
  EXPECT_EQ(eng::Label::TextChanged().Count(), before + 1);
  EXPECT_EQ(mirror_->Text(), "while disabled") << "re-enabling synchronises once";
}

TEST_F(KVXSynchronizedTextComponentTest, AnotherLabelsChangeLeavesTheMirrorAlone) {
  mirrorObject_->SetActive(true);
  auto* other = eng::SceneObject::Create("Other")->AddComponent<eng::Label>();
  mirror_->SetText("edited by hand");
  other->SetText("unrelated");
  EXPECT_EQ(mirror_->Text(), "edited by hand");
}

TEST_F(KVXSynchronizedTextComponentTest, AMissingTargetDoesNothing) {
  sync_->targetTextComponent = nullptr;
  mirror_->SetText("own");
  mirrorObject_->SetActive(true);
  EXPECT_EQ(mirror_->Text(), "own");
  EXPECT_NO_THROW(sync_->SynchronizeTextComponents());
}

TEST_F(KVXSynchronizedTextComponentTest, AListenerOfTheMirrorsChangeMayDestroyTheMirror) {
  sync_->syncFontSize = true;
  mirrorObject_->SetActive(true);
  const eng::ObjPtr<eng::Label> mirror(mirror_);
  bool destroyed = false;
  // Hears the mirror's new text, raised from inside the synchronisation, and ends the mirror.
  const rt::Event<eng::Label*>::Handler destroyMirror([&](eng::Label* changed) {
    if (changed != mirror.Get()) return;
    destroyed = true;
    eng::DestroyImmediate(mirrorObject_);
  });
  eng::Label::TextChanged() += destroyMirror;
  target_->SetFontSize(50.0f);
  target_->SetText("second");
  eng::Label::TextChanged() -= destroyMirror;
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(mirror.IsAlive());
  EXPECT_EQ(target_->Text(), "second");
}

}  // namespace
