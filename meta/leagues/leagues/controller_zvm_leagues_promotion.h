// The promotion popup: congratulations, the new tier's badge and title; its button (or back,
// or a tap on the dimmer) closes it. Closing hands the hub back its end-of-game sequence: the
// hub is refreshed, its footer comes in, the toolbar's far-left button works again and, once
// closed, the hub's climb runs. The popup destroys itself when dismissed.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"

namespace eng {
class Label;
class ParticleSystem;
}  // namespace eng

namespace KVX {
class KVXBackgroundDimmer;
class KVXTMPButton;
}  // namespace KVX

namespace ZVM::Leagues {

class Badge_ZVM_Leagues;

class Element_ZVM_Leagues_Promotion
    : public eng::Cloneable<Element_ZVM_Leagues_Promotion, KVX::KVXMultiLayoutElementBase> {
 public:
  static constexpr int CONFETTI_PARTICLE_COUNT = 125;

  // Header, badge, new-tier text, tier title, the button's label and its close action.
  void Init();
  void EmitCelebrationConfettiParticles();
  void SetHeaderLabel(const std::string& text);
  void SetNewTierLabel(const std::string& text);
  void SetLeagueInfoLabel(const std::string& text);
  void SetNextButtonLabel(const std::string& text);
  void SetNextButtonCallback(std::function<void()> callback);
  void OnDismiss() {}

  eng::ObjPtr<eng::Label> headerLabel;
  eng::ObjPtr<Badge_ZVM_Leagues> leaguesBadge;
  eng::ObjPtr<eng::Label> newTierLabel;
  eng::ObjPtr<eng::Label> leagueInfoLabel;
  eng::ObjPtr<eng::ParticleSystem> confettiParticles;
  eng::ObjPtr<KVX::KVXTMPButton> nextButton;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Controller_ZVM_Leagues_Promotion
    : public eng::Cloneable<Controller_ZVM_Leagues_Promotion,
                            KVX::KVXMultiLayoutUI<Element_ZVM_Leagues_Promotion>>,
      public KVX::KVXIPresentableUIView,
      public KVX::KVXIDimmableView {
 public:
  Controller_ZVM_Leagues_Promotion() = default;
  Controller_ZVM_Leagues_Promotion(const Controller_ZVM_Leagues_Promotion& other);

  void ViewWillBeShown() override;
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override;
  void ViewWasDismissed() override;
  // Closes the popup as its button does.
  bool HandleBackButtonPressed() override;
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
  bool onlyDimTablet() const override { return false; }
  bool clickingDimmerDismissesView() const override { return true; }
  void ViewDismissedByClickingDimmer() override {}
  bool ShouldDoSafeAreaDim() override { return KVXMultiLayoutUI::ShouldDoSafeAreaDim(); }
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}
  KVX::KVXBackgroundDimmer* dimmer() const { return bgDim.Get(); }

  eng::ObjPtr<KVX::KVXBackgroundDimmer> bgDim;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  // Through the UI manager, with its default sound; a second call while it goes does nothing.
  void Dismiss();
};

}  // namespace ZVM::Leagues
