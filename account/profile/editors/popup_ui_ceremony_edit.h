// The ceremony editor: one basic message from the Basic tab and one special element (emoji,
// achievement or seasonal-mission achievement) from the Special tab, previewed beside the
// profile's avatar. Tabs whose choice is locked show their warning; apply is enabled only for
// a changed, fully owned pair, and saves it through the login process's ChangeCeremony (closing
// on success, staying open with the choice on a refusal; a second tap while the save is out
// sends nothing). A ceremony kind's new-item badges are cleared when its tab is left, or at the
// latest when the popup exits after the tab was shown.
//
// Parameters: "SELECTED_LISTENER" (a SelectedListener, told the saved pair after a successful
// save, or told the choice at once while no account is signed in, as for a profile still being
// composed), "PROFILE_DATA" (the ProfileData edited), "TAB" (an eCeremonyTab; Basic when absent).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "account/profile/editors/base_ui_ceremony_infinity_scroll_view.h"
#include "data/items/profile_data.h"
#include "engine/core/object.h"
#include "engine/runtime/named_enum.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Button;
class Toggle;
}  // namespace eng

namespace Corvel::Account {

class Message_UI_Ceremony;
class UIAvatar;

RT_ENUM(eCeremonyTab, int32_t, (Basic, 0)(Special, 1))

class Popup_UI_Ceremony_Edit : public UIKit::UICorvelPopup {
 public:
  RT_NESTED_ENUM(eParamType, int32_t, (SELECTED_LISTENER, 0)(PROFILE_DATA, 1)(TAB, 2))
  static constexpr const char* SELECTED_LISTENER = "SELECTED_LISTENER";
  static constexpr const char* PROFILE_DATA = "PROFILE_DATA";
  static constexpr const char* TAB = "TAB";
  // Basic entries that are never offered.
  static constexpr int32_t HiddenBasic[] = {10400013, 10400005};
  static constexpr int32_t HiddenSpecial[] = {10500014, 10500016, 10500017};

  class IEventListener {
   public:
    virtual ~IEventListener() = default;
    virtual void OnSelect(const CeremonyRef& entry) = 0;
  };
  class ISelectedListener {
   public:
    virtual ~ISelectedListener() = default;
    virtual void OnSelect(const CeremonyRef& basic, const CeremonyRef& special) = 0;
  };
  // A listener that is an engine component: told only while the component lives.
  struct SelectedListener {
    eng::ObjPtr<eng::Object> owner;
    ISelectedListener* listener = nullptr;
    template <class T>
    static SelectedListener Of(T* component) {
      return SelectedListener{eng::ObjPtr<eng::Object>(component), component};
    }
  };
  struct TabButton {
    eCeremonyTab tab = eCeremonyTab::Basic;
    eng::ObjPtr<eng::Toggle> Toggle;
    eng::ObjPtr<eng::SceneObject> warning;
  };

  // Special when the special ceremonies carry new-item badges, else Basic.
  static eCeremonyTab GetStartTab();
  // A random default basic ceremony's item id.
  static int32_t GetRandomCeremonyIndex();

  void OnEnter() override;
  void OnExit() override;

  void OnOk();
  void OnGuide();
  void OnBasic();
  void OnSpecial();
  void ClearInventoryReddot(Shared::INVENTORY inventory);
  void OnSelect(const CeremonyRef& entry);
  void OnTabValueChanged(eCeremonyTab tab);

  eCeremonyTab CurrentTab() const { return _currentTab; }
  bool IsSaving() const { return _saving; }
  // Whether the shown pair differs from the saved one and is fully owned.
  bool CanApply() const;

  // Set on the template.
  eng::ObjPtr<UIAvatar> _uiAvatar;
  eng::ObjPtr<Message_UI_Ceremony> _ceremonyMessage;
  std::vector<TabButton> TabButtons;
  eng::ObjPtr<Basic_UI_Ceremony_Infinity_Scroll_View> _ceremonyInfinityScrollViewBasic;
  eng::ObjPtr<Special_UI_Ceremony_Infinity_Scroll_View> _ceremonyInfinityScrollViewSpecial;
  eng::ObjPtr<eng::Button> _ApplyBtn;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  CeremonyRef ShownBasic() const;
  int32_t ShownSpecialIndex() const;
  void Refresh();
  void SetWarnings();
  void ShowList(eCeremonyTab tab);
  Base_UI_Ceremony_Infinity_Scroll_View* ListOf(eCeremonyTab tab) const;
  TabButton* TabOf(eCeremonyTab tab);
  CeremonySelect SelectHandler();

  CeremonyRef _selectedData_Ceremony;
  CeremonyRef _nextSelectData_Ceremony;
  CeremonyRef _selectedData_Ceremony_Speial;
  CeremonyRef _nextSelectData_Ceremony_Speial;
  SelectedListener _selectedListener;
  Item::ProfileData _profileData;
  eCeremonyTab _currentTab = eCeremonyTab::Basic;
  std::map<Shared::INVENTORY, bool> _clickTab;
  bool _saving = false;
};

class Popup_UI_Ceremony_Guide : public UIKit::UICorvelPopup {};

}  // namespace Corvel::Account
