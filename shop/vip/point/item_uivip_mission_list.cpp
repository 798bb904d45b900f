/*
 * Draws one mission row from a VIPMission and reports the player's actions on it. Init stores the
 * listener and fills the whole row, while OnChanged redraws just the parts that follow progress.
 * Both go through SetGauge, which hands the old unit labels back to the object pool and takes new
 * ones. Collect and release go out through the stored listener, which is looked up at the moment
 * of the call, so a row whose listener is missing does nothing.
 */
#include "shop/vip/point/item_uivip_mission_list.h"

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/utf16.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "foundation/core/manager_game_object_pool.h"
#include "foundation/util/extension_components.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"
#include "quests/reddot/ui_red_dot.h"

namespace Corvel::UI::VIP::Mission::Component {

namespace item_uivip_mission_list {

using Pool = ::Util::ObjectPool::Manager_Game_Object_Pool;

// Localisation keys end in the lower-case type name: EntryFee gives
// "vip_main_point_mission_text_entryfee". The red dot path uses TypeName directly and keeps the
// capitals.
std::string LowerName(Data::VIPMissionType type) {
  return rt::u16::ToLowerInvariant(Item_UIVIP_Mission_List::TypeName(type));
}

}  // namespace item_uivip_mission_list

void Unit_UIVIP_Mission_Guage::SetText(const std::string& text) {
  if (UnitText) UnitText->SetText(text);
}

void Unit_UIVIP_Mission_Guage::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(UnitText);
}

std::string Item_UIVIP_Mission_List::TypeName(Data::VIPMissionType type) {
  switch (type) {
    case Data::VIPMissionType::Attendance:
      return "Attendance";
    case Data::VIPMissionType::EntryFee:
      return "EntryFee";
  }
  // A value outside the named types becomes its number, so 7 gives "7" and the keys built from it
  // stay distinct.
  return std::to_string(static_cast<int32_t>(type));
}

std::string Item_UIVIP_Mission_List::ValueText(Data::VIPMissionType type,
                                               const rt::Decimal& amount) {
  switch (type) {
    case Data::VIPMissionType::EntryFee:
      return Util::Extension::ToCashText(amount, true);
    case Data::VIPMissionType::Attendance:
      // Days are shown without a fraction: 4.6 reads "5".
      return rt::Decimal::Round(amount).ToString();
  }
  return amount.ToString();
}

void Item_UIVIP_Mission_List::Init(const Data::VIPMission& mission,
                                   IUIVIPMissionListener<Item_UIVIP_Mission_List>* listener) {
  using namespace item_uivip_mission_list;
  _listener =
      Corvel::UI::VIP::VipListenerRef<IUIVIPMissionListener<Item_UIVIP_Mission_List>>(listener);
  // Stored so that MissionType, by which the tab finds this row again, and OnCollect answer for
  // the mission drawn here.
  _missionType = mission.Type;
  if (TitleText) {
    TitleText->SetText(Util::FoundationPorts::GetStringFormat(
        "vip_main_point_mission_text_" + LowerName(mission.Type),
        ValueText(mission.Type, mission.Per)));
  }
  SetGauge(mission);
  SetPointAndButton(mission, true);
  if (SeperateLineRoot) SeperateLineRoot->GetSceneObject()->SetActive(!mission.IsLast);
  if (RedDot) RedDot->SetPath(std::string(RedDotRoot) + "/" + TypeName(mission.Type));
}

void Item_UIVIP_Mission_List::OnChanged(const Data::VIPMission& mission) {
  _missionType = mission.Type;
  SetGauge(mission);
  SetPointAndButton(mission, false);
}

void Item_UIVIP_Mission_List::SetPointAndButton(const Data::VIPMission& mission,
                                                bool playButtonState) {
  if (VipPointText)
    VipPointText->SetText(
        Util::FoundationPorts::GetStringFormat("vip_main_point_button_01", mission.Point));
  // One waiting stack is enough to enable the button; at zero it is disabled.
  if (CollectButton)
    Util::Extension::SetButtonEnable(CollectButton.Get(), mission.Stack > 0, playButtonState);
}

void Item_UIVIP_Mission_List::SetGauge(const Data::VIPMission& mission) {
  using namespace item_uivip_mission_list;
  // The width is changed only if the slider's own object also carries an Image with a sprite and a
  // LayoutRect. The slider's value is set even when one of these is missing.
  if (eng::Slider* slider = Slider.Get()) {
    if (auto* image = slider->GetSceneObject()->GetComponent<eng::Image>()) {
      if (const auto& sprite = image->GetSprite()) {
        const int32_t units = rt::Decimal::ToInt32(rt::Decimal::Round(mission.Per));
        const float unitWidth =
            sprite->TextureRect().width - sprite->Border().x - sprite->Border().w;
        if (auto* rect = image->GetSceneObject()->GetComponent<eng::LayoutRect>()) {
          // The offset is added once for the whole gauge, not per unit: with units 30 wide, an
          // offset of 12 and Per 5 the width is 30 * 5 + 12 = 162. The height is kept.
          rect->SetSizeDelta(
              {unitWidth * static_cast<float>(units) + static_cast<float>(UnitWidthOffset),
               rect->SizeDelta().y});
        }
      }
    }
    slider->SetValue(mission.Progress);
  }
  eng::Transform* root = UnitTextRoot.Get();
  if (!root) return;
  Pool* pool = Pool::Instance();
  // The labels are gathered before any is released, because a release may change the root's
  // children while the index loop is still walking them. Children without the label component
  // stay.
  std::vector<Unit_UIVIP_Mission_Guage*> labels;
  for (int i = 0; i < root->ChildCount(); ++i) {
    if (auto* label = root->GetChild(i)->GetComponent<Unit_UIVIP_Mission_Guage>())
      labels.push_back(label);
  }
  for (Unit_UIVIP_Mission_Guage* label : labels) pool->Release(label);
  const std::string key = "vip_main_point_progress_" + LowerName(mission.Type);
  // Labels start at one unit and include Per itself: Per 5 gives 1 to 5, and a Per below 1 gives
  // none. Unit() must stay above zero or the loop would not end.
  for (rt::Decimal i = Unit(); i <= mission.Per; i = i + Unit()) {
    auto* label = pool->Get<Unit_UIVIP_Mission_Guage>(UnitPrefabGuid);
    // If the pool yields no label the loop stops, and the row keeps those already placed.
    if (!label) break;
    label->SetText(Util::FoundationPorts::GetStringFormat(key, ValueText(mission.Type, i)));
    label->GetTransform()->SetParent(root, false);
    Util::Extension::SetInit(label->GetTransform());
  }
}

// The row does not go back to the pool by itself; the listener does that in OnRelease. The unit
// labels are not released here, but by the next SetGauge that finds them under the root.
void Item_UIVIP_Mission_List::Release() {
  if (auto* listener = _listener.Get()) listener->OnRelease(this);
}

void Item_UIVIP_Mission_List::OnCollect() {
  if (auto* listener = _listener.Get()) listener->OnCollect(_missionType, EffectStartPoint.Get());
}

// A clone must point at its own children, so an object reference added to the template has to be
// listed here too. The GUID and the width offset are plain values and need no remapping.
void Item_UIVIP_Mission_List::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(TitleText);
  remap.Remap(Slider);
  remap.Remap(UnitTextRoot);
  remap.Remap(VipPointText);
  remap.Remap(CollectButton);
  remap.Remap(SeperateLineRoot);
  remap.Remap(RedDot);
  remap.Remap(EffectStartPoint);
}

}  // namespace Corvel::UI::VIP::Mission::Component
