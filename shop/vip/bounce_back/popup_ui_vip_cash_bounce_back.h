// The VIP cash bounce-back popups, each opened on the base layer with its record under
// "OpenData":
// - the information popup (the rate of every rank, the pot gathered so far, the time to the
//   Pacific midnight), fetched and opened by OpenAsync;
// - the free pot's provision (its only button closes it; the event's handler then claims);
// - the offer to raise a deposit pot (true: the deposit was bought, false: the player claims
//   the pot as it is). Its result turns true, and it closes, only once the purchase has
//   answered with error code 0; a failed or cancelled purchase leaves it open, so that the
//   player may still claim;
// - the claim check (true: claim, false: back to the offer).
// Also a stand-in of the VIP lounge screen's class, until the lounge's own files bring it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/ref.h"
#include "engine/tasks/task.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Label;
class SceneObject;
}  // namespace eng

namespace Corvel::Shared {
struct Info_Res_Vip_Cash_Bounce_Back_Pot;
struct Info_Res_Vip_Cash_Bounce_Back_Next_Pot;
struct Reward_Product;
}  // namespace Corvel::Shared

namespace Corvel::UI::VIP {

using PotRef = rt::Ref<Shared::Info_Res_Vip_Cash_Bounce_Back_Pot>;
using NextPotRef = rt::Ref<Shared::Info_Res_Vip_Cash_Bounce_Back_Next_Pot>;

// The time to the next Pacific midnight as the banners write it: whole days from two days on,
// one day, else hh:mm:ss ("00:00:00" once passed).
std::string BounceBackRemainTimeText();
// A rank's bounce-back rate in percent: "-" for 0, "10%" for 0.1, "1.5%" for 0.015.
std::string BounceBackRateText(const rt::Decimal& rate);

// One rank's row of the information popup.
class Info_UI_Vip_Cash_Bounce_Back : public eng::Cloneable<Info_UI_Vip_Cash_Bounce_Back> {
 public:
  // Set on the template.
  Shared::VIP_TIER Tier = Shared::VIP_TIER::NONE;
  std::vector<eng::ObjPtr<eng::Label>> TierTexts;
  std::vector<eng::ObjPtr<eng::Label>> ValueTexts;
  eng::ObjPtr<eng::SceneObject> Selected;

  // The rank's name key in every tier text, its rate (client data) in every value text.
  void Init();

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Popup_UI_Vip_Cash_Bounce_Back_Info
    : public eng::Cloneable<Popup_UI_Vip_Cash_Bounce_Back_Info, UIKit::UICorvelPopup> {
 public:
  struct OpenData {
    NextPotRef BouncebackInfo;
  };
  static constexpr const char* ParamKey = "OpenData";

  // Set on the template; each may be missing.
  eng::ObjPtr<eng::Label> AccumCash;
  eng::ObjPtr<eng::Label> TimeRemain;
  eng::ObjPtr<eng::Label> InfoText;

  // Started without being awaited.
  static void Open();
  // Under a blocker named "OpenAsync": the next pot from the server; a success opens the
  // popup and clears the rate red dot. A failure opens nothing.
  static eng::task::Task<void> OpenAsync();

  void OnEnter() override;
  void OnUpdate(float deltaTime) override;
  void UpdateRemainTime();
  const NextPotRef& BouncebackInfo() const { return _data.BouncebackInfo; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  OpenData _data;
};

class Popup_UI_Vip_Cash_Bounce_Back_Provision
    : public eng::Cloneable<Popup_UI_Vip_Cash_Bounce_Back_Provision, UIKit::UICorvelPopup> {
 public:
  struct OpenData {
    PotRef BouncebackInfo;
  };
  static constexpr const char* ParamKey = "OpenData";

  eng::ObjPtr<eng::Label> Pot;
  eng::ObjPtr<eng::Label> RemainTimeText;

  // On the base layer from the VIP paths; none when the template cannot be opened.
  static Popup_UI_Vip_Cash_Bounce_Back_Provision* Open(PotRef pot);
  void OnEnter() override;
  void OnUpdate(float deltaTime) override;
  void OnClickClaim() { Remove(); }
  const PotRef& BouncebackInfo() const { return _data.BouncebackInfo; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  OpenData _data;
};

class Popup_UI_Vip_Cash_Bounce_Back_Offer
    : public eng::Cloneable<Popup_UI_Vip_Cash_Bounce_Back_Offer, UIKit::UICorvelPopupT<bool>> {
 public:
  struct OpenData {
    PotRef BouncebackInfo;
  };
  static constexpr const char* ParamKey = "OpenData";

  eng::ObjPtr<eng::Label> CurrenctPot;
  eng::ObjPtr<eng::Label> MaxPot;
  eng::ObjPtr<eng::Label> BonusRatio;
  eng::ObjPtr<eng::Label> RemainTime;
  eng::ObjPtr<eng::Label> Deposit;
  eng::ObjPtr<eng::Label> Claim;
  // A format with one placeholder, filled with the product's multiplier.
  std::string RatioLocalKey = "x{0}";

  static Popup_UI_Vip_Cash_Bounce_Back_Offer* Open(PotRef pot);
  void OnEnter() override;
  void OnUpdate(float deltaTime) override;
  // The pot's deposit product through the purchase flow (the rewards' collect reserved);
  // OnComplete decides.
  void OnClickPayment();
  // A purchase answer with error code 0: the result true and the popup closed. Anything else
  // leaves the popup as it is.
  void OnComplete(const rt::Ref<Shared::Reward_Product>& response);
  void OnClickClaim();
  const PotRef& BouncebackInfo() const { return _data.BouncebackInfo; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  OpenData _data;
};

class Popup_UI_Vip_Cash_Bounce_Back_Check
    : public eng::Cloneable<Popup_UI_Vip_Cash_Bounce_Back_Check, UIKit::UICorvelPopupT<bool>> {
 public:
  struct OpenData {
    PotRef BouncebackInfo;
  };
  static constexpr const char* ParamKey = "OpenData";

  eng::ObjPtr<eng::Label> Info;

  static Popup_UI_Vip_Cash_Bounce_Back_Check* Open(PotRef pot);
  void OnEnter() override;
  void OnClickClaim();
  void OnClickGoBack();
  const PotRef& BouncebackInfo() const { return _data.BouncebackInfo; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  OpenData _data;
};

}  // namespace Corvel::UI::VIP
