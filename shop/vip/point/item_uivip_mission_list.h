// A row of the VIP point tab: one VIP point mission (attendance days, cash entry fees) with
// its title, a gauge of one labelled unit per step, the points of a collection, a collect
// button enabled while a stack waits, a separator under every row but the last, and a red dot
// at "RedDotRoot/VIP/Point/{type}". The row and the tab know each other through the two
// interfaces below; a row's collect goes to its listener (the tab), which passes it on to the
// lounge.
#pragma once

#include <string>

#include "data/client/info_user_vip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "shop/vip/vip_listener_ref.h"

namespace eng {
class Button;
class Label;
class Slider;
class Transform;
}  // namespace eng

namespace Corvel::RedDot {
class UIRedDot;
}

namespace Corvel::UI::VIP::Mission::Component {

template <class T>
class IUIVIPMissionListener {
 public:
  virtual ~IUIVIPMissionListener() = default;
  virtual void OnCollect(Data::VIPMissionType type, eng::Transform* effStartPoint) = 0;
  virtual void OnRelease(T* item) = 0;
};

template <class T>
class IUIVIPMission {
 public:
  virtual ~IUIVIPMission() = default;
  virtual Data::VIPMissionType MissionType() const = 0;
  virtual void Init(const Data::VIPMission& mission, IUIVIPMissionListener<T>* listener) = 0;
  virtual void OnChanged(const Data::VIPMission& mission) = 0;
  virtual void Release() = 0;
};

// One unit label under the gauge.
class Unit_UIVIP_Mission_Guage : public eng::Cloneable<Unit_UIVIP_Mission_Guage> {
 public:
  eng::ObjPtr<eng::Label> UnitText;
  void SetText(const std::string& text);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Item_UIVIP_Mission_List : public eng::Cloneable<Item_UIVIP_Mission_List>,
                                public IUIVIPMission<Item_UIVIP_Mission_List> {
 public:
  static constexpr const char* RedDotRoot = "RedDotRoot/VIP/Point";
  // The step of the unit labels, the same for every row.
  static rt::Decimal Unit() { return rt::Decimal(1); }

  // Set on the template; each may be missing.
  eng::ObjPtr<eng::Label> TitleText;
  eng::ObjPtr<eng::Slider> Slider;
  int32_t UnitWidthOffset = 0;
  eng::ObjPtr<eng::Transform> UnitTextRoot;
  std::string UnitPrefabGuid;
  eng::ObjPtr<eng::Label> VipPointText;
  eng::ObjPtr<eng::Button> CollectButton;
  eng::ObjPtr<eng::Transform> SeperateLineRoot;
  eng::ObjPtr<Corvel::RedDot::UIRedDot> RedDot;
  eng::ObjPtr<eng::Transform> EffectStartPoint;

  Data::VIPMissionType MissionType() const override { return _missionType; }
  void Init(const Data::VIPMission& mission,
            IUIVIPMissionListener<Item_UIVIP_Mission_List>* listener) override;
  // The gauge, the points and the collect button again (not the title, separator or dot).
  void OnChanged(const Data::VIPMission& mission) override;
  void Release() override;
  // The collect button's handler.
  void OnCollect();

  // "Attendance", "EntryFee".
  static std::string TypeName(Data::VIPMissionType type);
  // The cash text for entry fees, a whole number of days for attendance.
  static std::string ValueText(Data::VIPMissionType type, const rt::Decimal& amount);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void SetGauge(const Data::VIPMission& mission);
  void SetPointAndButton(const Data::VIPMission& mission, bool playButtonState);

  Corvel::UI::VIP::VipListenerRef<IUIVIPMissionListener<Item_UIVIP_Mission_List>> _listener;
  Data::VIPMissionType _missionType = Data::VIPMissionType::Attendance;
};

}  // namespace Corvel::UI::VIP::Mission::Component
