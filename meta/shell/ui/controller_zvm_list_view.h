// The shell's full-screen list of rows (settings, statistics, legal pages, …). The caller
// builds entry models and hands them over with AddEntries; every layout of the screen makes
// one row view per model from its row templates (one template per view type) and keeps the
// views in step with the shared models. It offers refresh and update of rows by id,
// collapsible sections under header rows, a keyword search, scrolling to a row, a done button
// and an optional reset button, and a one-time notice when the user first scrolls.
//
//   Controller_ZVM_List_View* list = ui->InstantiateMultiLayoutUI(listTemplate);
//   list->SetLabelStrings("Settings", "Done");
//   list->AddEntries(std::move(entries));
//   list->delOnDoneButtonPressed = [ui, list] { ui->DismissView(list); };
//   ui->ShowView(list);
//
// The search keeps a row whose name (or, failing that, description) holds every word of the
// input, in any order, ignoring case; a header that matches keeps its whole section.
//
// Any action handed over (done, first scroll, dismissal, a row's action) may destroy the
// list: nothing of it is touched afterwards. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "meta/shell/listview/list_view_entry_models.h"
#include "meta/shell/ui/list_view_entry_views.h"

namespace eng {
class Button;
class CanvasGroup;
class Label;
class LayoutElement;
class LayoutRect;
class ScrollView;
}  // namespace eng

namespace KVX {
class KVXTweenerBase;
}

namespace ZVM::Shell {

class Elements_ZVM_List_View;

// The holder of one collapsible section under a header row.
class Container_ZVM_List_View_Collapsible
    : public eng::Cloneable<Container_ZVM_List_View_Collapsible> {
 public:
  static constexpr float COLLAPSE_TWEEN_DURATION = 0.3f;
  static const eng::Vector3 ARROW_EXPANDED;
  static const eng::Vector3 ARROW_COLLAPSED;

  void Collapse(bool instant);
  void Expand(bool instant);
  // Expands at once (to the rows' present height) when not collapsed.
  void RecalculateContainerHeight();
  // The sum of the minimum heights of the section's active rows.
  float ContainerHeight() const;

  bool isTweenInProgress = false;
  eng::ObjPtr<eng::LayoutElement> layoutElement;
  eng::ObjPtr<eng::CanvasGroup> canvasGroup;
  eng::ObjPtr<eng::Transform> arrow;
  eng::ObjPtr<Elements_ZVM_List_View> listView;
  bool isCollapsed = false;

 protected:
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  // Opacity, arrow and height from one state to the other over the tween's time.
  void Animate(float fromAlpha, float toAlpha, const eng::Vector3& fromArrow,
               const eng::Vector3& toArrow, float fromHeight, float toHeight,
               std::function<void()> onComplete);
  void SetArrow(const eng::Vector3& euler);
  // The section's minimum (and preferred) height.
  void SetHeight(float height);
  // The scroll content's pivot set, its rows left where they are on screen.
  void SetContentPivotKeepingPosition(const eng::Vector2& pivot);
  void StopTweens();

  std::vector<std::shared_ptr<KVX::KVXTweenerBase>> tweens_;
};

class Elements_ZVM_List_View
    : public eng::Cloneable<Elements_ZVM_List_View, KVX::KVXMultiLayoutElementBase> {
 public:
  using EntryViewAction = std::function<void(Base_ZVM_List_View_Entry*)>;

  virtual bool areBannerAdsSupported() const { return _areBannerAdsSupported; }
  eng::ScrollView* scrollRect() const { return _scrollRect.Get(); }
  // The row views in model order; a none entry for a model without a template.
  const std::vector<eng::ObjPtr<Base_ZVM_List_View_Entry>>& entryViews() const {
    return _entryViews;
  }

  // One row view per model, under the scroll content, then each populated.
  void AddEntries(const std::vector<ListViewEntryModelPtr>& entries);
  void ClearEntries();
  void Refresh();
  void SetDoneButtonCallback(std::function<void()> callback);
  // Shows the reset button (when the layout has one) with the title and the action.
  void SetResetButton(const std::string& title, std::function<void()> action);
  // Scroll changes reach the callback only while the content is taller than the viewport.
  void SetScrollRectValueChangedCallback(std::function<void(eng::Vector2)> callback);
  void ResetScrollRect();
  // Scrolls the content so the row is fully in view, over duration seconds (QuadOut).
  void FocusOnEntry(Base_ZVM_List_View_Entry* entry, float duration, bool alignWithTop);
  // The first row whose model is that same object.
  void FocusOnEntry(const Base_ZVM_List_View_Entry_Model* model, float duration, bool alignWithTop);
  void ForEachEntryView(const EntryViewAction& entryViewAction);
  void OnBannerAdShown();
  void OnBannerAdHidden();
  // Whether the content is taller than the viewport.
  bool CanScroll() const;

  bool _areBannerAdsSupported = false;
  std::vector<eng::ObjPtr<Base_ZVM_List_View_Entry>> viewElementPrefabs;
  eng::ObjPtr<eng::Label> titleLabel;
  eng::ObjPtr<eng::Button> doneButton;
  eng::ObjPtr<eng::Label> doneButtonLabel;
  eng::ObjPtr<eng::Button> resetButton;
  eng::ObjPtr<eng::Label> resetButtonLabel;
  eng::ObjPtr<eng::ScrollView> _scrollRect;
  eng::ObjPtr<eng::LayoutRect> headerArea;
  eng::ObjPtr<eng::LayoutRect> scrollArea;

 protected:
  void OnEnable() override;
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void BuildPrefabsByType();
  void ApplyBannerOffset();

  std::map<std::string, eng::ObjPtr<Base_ZVM_List_View_Entry>, std::less<>> viewPrefabsByType;
  bool prefabsByTypeBuilt_ = false;
  std::vector<eng::ObjPtr<Base_ZVM_List_View_Entry>> _entryViews;
  std::function<void()> onDone_;
  std::function<void(eng::Vector2)> onScrolled_;
  std::function<void()> onReset_;
  bool wired_ = false;
  bool resetWired_ = false;
  std::shared_ptr<KVX::KVXTweenerBase> focusTween_;
};

class Controller_ZVM_List_View
    : public eng::Cloneable<Controller_ZVM_List_View,
                            KVX::KVXMultiLayoutUI<Elements_ZVM_List_View>>,
      public KVX::KVXIDimmableView,
      public KVX::KVXIPresentableUIView,
      public KVX::KVXIUIView,
      public KVX::KVXIFullScreenCover {
 public:
  using Action = std::function<void()>;
  static constexpr float TABLET_FADE_DURATION = 0.25f;

  // The shell's own template: an inactive list with a tablet and a phone layout (the phone one
  // shows while the device is not known), each with a
  // title, a done button, a hidden reset button, a scrolling area and one row template of
  // every kind (names in list_view_entry_views.h's kinds).
  static Controller_ZVM_List_View* CreateDefaultTemplate();

  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  void HandleLayoutChanged(KVX::KVXLayout currentLayout) override;

  void SetLabelStrings(const std::string& titleString, const std::string& doneButtonString);
  // Where a layout has a reset button: shown, titled, and pressing it runs the action (a second
  // call replaces the action).
  void ConfigureResetButton(const std::string& argButtonTitle, Action argOnPressed);
  // The models are shared by every layout's rows.
  void AddEntries(ListViewEntries entries);
  void AddEntries(const std::vector<ListViewEntryModelPtr>& entries);
  void ClearEntries();
  void Refresh();
  void RefreshEntry(const std::string& entryID);
  void UpdateEntrySettingName(const std::string& entryID, const std::string& newName);
  void UpdateEntrySettingDescription(const std::string& entryID, const std::string& newDescription);
  void UpdateEntrySettingLinkSelectedCallback(const std::string& entryID,
                                              std::function<void()> onSelected);
  void ToggleEntrySetting(const std::string& argEntryID, bool argIsActive);
  void ToggleHeaderCollapseState(const std::string& argEntryID, bool argCollapse);
  void CollapseAllHeaders();
  void ExpandAllHeaders();
  std::vector<Base_ZVM_List_View_Entry*> GetAllListViewEntriesForID(const std::string& id);
  void ForEachEntryModel(
      const std::function<void(Base_ZVM_List_View_Entry_Model*)>& entryModelAction);
  void FilterEntriesByKeywords(const std::string& argSearchInput,
                               const std::string& argSearchEntryID,
                               const std::string& argSearchEntryTitle,
                               const std::string& argSearchEntryDescription,
                               const std::set<std::string>& argAlwaysShowEntries);
  // Every word of the input (split at each space) as a look-ahead, then ".*"; "" for "".
  static std::string ConstructSearchRegex(const std::string& argSearchInput);

  void OnDoneButtonPressed();
  void OnScrollRectValueChanged(eng::Vector2 position);

  // The view stack's hooks.
  bool onlyDimTablet() const override { return _onlyDimTablet; }
  bool clickingDimmerDismissesView() const override;
  void ViewDismissedByClickingDimmer() override { OnDoneButtonPressed(); }
  bool ShouldDoSafeAreaDim() override {
    return KVXMultiLayoutUI<Elements_ZVM_List_View>::ShouldDoSafeAreaDim();
  }
  void ViewWillBeShown() override;
  void ViewWasShown() override { viewWasShown = true; }
  void ViewWillBeDismissed() override;
  void ViewWasDismissed() override;
  bool HandleBackButtonPressed() override;
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
  bool IsCovering() override;
  bool ShouldShowBannerAd() const;
  void HideBannerAd() {}

  Action delOnDoneButtonPressed;
  Action delOnFirstScrolled;
  Action delOnViewWillBeDismissed;
  bool destroyOnDismiss = false;
  eng::ObjPtr<eng::CanvasGroup> rootGroup;
  bool viewWasScrolled = false;
  bool viewWasShown = false;
  bool _onlyDimTablet = true;

 protected:
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void FadeRoot(float from, float to, int easing);
  // The models of the rows, shared by every layout.
  std::vector<ListViewEntryModelPtr> models_;
  std::shared_ptr<KVX::KVXTweenerBase> fade_;
};

}  // namespace ZVM::Shell
