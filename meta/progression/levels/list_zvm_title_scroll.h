// The title list of the progression bar: the titles the player has unlocked, the selected
// one, and the first title not reached yet as a teaser with its name masked, in a recycling
// scroll list, with a female/male tab pair above it. Picking a cell reports the title, a tab
// the gender and scrolling the scroll fraction (the bar acts on each). The callbacks may
// destroy the list. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/ui/recycling_scroller.h"
#include "framework/core/base/kvx_gender.h"
#include "meta/progression/levels/data_zvm_progression_title.h"

namespace eng {
class Image;
class Label;
class LayoutRect;
class SceneObject;
class Sprite;
}  // namespace eng

namespace KVX {
class KVXButton;
class KVXToggleGroup;
}  // namespace KVX

namespace ZVM::Progression::UI {

class Cell_ZVM_Title_Scroll_List
    : public eng::Cloneable<Cell_ZVM_Title_Scroll_List, eng::RecyclingScrollerCell> {
 public:
  enum class TitleState : int32_t { Unlocked = 0, Selected = 1, Locked = 2 };

  struct Data_Cell_View {
    Data_Cell_View(TitleState state, const Data_ZVM_Title& data, std::string title, bool argIsNew)
        : cellStatus(state), titleName(std::move(title)), source(data), isNew(argIsNew) {}
    Data_Cell_View(TitleState state, const Data_ZVM_Title& data, std::string title,
                   std::string level, bool argIsNew)
        : cellStatus(state),
          titleName(std::move(title)),
          lvlUnlock(std::move(level)),
          source(data),
          isNew(argIsNew) {}

    TitleState cellStatus;
    std::string titleName;
    // The unlock-level text of a locked title.
    std::string lvlUnlock;
    Data_ZVM_Title source;
    bool isNew;
  };

  const std::optional<Data_Cell_View>& data() const { return _data; }
  // Shows the entry.
  void SetData(const Data_Cell_View& value);
  void RefreshCellView() override;
  // The cell's button: the list's click handler with this cell.
  void OnCellClicked();

  eng::ObjPtr<eng::SceneObject> selectedCheck;
  eng::ObjPtr<eng::SceneObject> newBadge;
  eng::ObjPtr<eng::Image> selectedCellBG;
  eng::ObjPtr<KVX::KVXButton> buttonCell;
  eng::Color normalBGColor = eng::Color::White();
  eng::Color selectedBGColor = eng::Color::White();
  std::shared_ptr<eng::Sprite> normalSprite;
  std::shared_ptr<eng::Sprite> selectedSprite;
  std::shared_ptr<eng::Sprite> unlockedSprite;
  eng::ObjPtr<eng::Label> titleName;
  eng::ObjPtr<eng::Label> titleLvl;
  eng::Color textColorNormal = eng::Color::White();
  eng::Color textColorLocked = eng::Color::White();
  eng::Color textColorSelected = eng::Color::White();
  std::function<void(Cell_ZVM_Title_Scroll_List*)> viewClicked;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::optional<Data_Cell_View> _data;
  bool buttonWired_ = false;
};

class List_ZVM_Title_Scroll : public eng::Cloneable<List_ZVM_Title_Scroll>,
                              public eng::IRecyclingScrollerDataSource {
 public:
  using Cell = Cell_ZVM_Title_Scroll_List;
  static constexpr int NUM_LOCKED_TITLES_TO_DISPLAY = 1;

  static int GetToggleIndexForGender(KVX::KVXGender ourGender) {
    return ourGender == KVX::KVXGender::Male ? 1 : 0;
  }
  static KVX::KVXGender GetGenderForToggleIndex(int toggleIndex) {
    return toggleIndex == 0 ? KVX::KVXGender::Female : KVX::KVXGender::Male;
  }
  // One lockedChar per character (a surrogate pair counting as one), one space per white
  // space: the word lengths and gaps of the name stay.
  static std::string ObfuscateLockedTitleName(const std::string& nameToObfuscate,
                                              const std::string& lockedChar);

  // Once, on the list's first opening: the gender tabs and the list's data.
  void Init();
  // The titles up to the level the bar shows, the selected one, and one locked teaser.
  void GenerateListData();
  // The tabs follow the manager's gender (the fallback's tab for a player without one, whose
  // titles show the fallback wording); the list shows its data from the top.
  void ReloadListData();
  void ScrollToSelectedItem();
  void ScrollToPercent(float newPercent);
  void StopScrolling();
  void SetTabAreaVisible(bool argIsVisible);
  // The list is moving.
  bool TitlesListFrameRateBlocker() const;

  int GetNumberOfCells(eng::RecyclingScroller& scroller) override;
  float GetCellViewSize(eng::RecyclingScroller& scroller, int dataIndex) override;
  eng::RecyclingScrollerCell* GetCellView(eng::RecyclingScroller& scroller, int dataIndex,
                                          int cellIndex) override;

  void HandleCellClicked(Cell* argCellClicked);
  // Ignored while the tabs are not in the live hierarchy.
  void HandleGenderToggleChanged(int genderIndex);
  void HandleScrollListScrolled();

  const std::vector<Cell::Data_Cell_View>& listData() const { return listData_; }
  // Position of the selected entry in listData, none without one.
  std::optional<std::size_t> selectedCellIndex() const { return selectedCellIndex_; }
  KVX::KVXGender currentGender() const { return currentGender_; }

  eng::ObjPtr<eng::LayoutRect> tabAreaParent;
  eng::ObjPtr<KVX::KVXToggleGroup> toggleGender;
  eng::ObjPtr<eng::LayoutRect> scrollAreaParent;
  eng::ObjPtr<eng::RecyclingScroller> scroller;
  eng::ObjPtr<Cell> cellTemplate;
  int maxItemsBeforeScrolling = 4;

  std::function<void(const Data_ZVM_Title&)> titleSelected;
  std::function<void(KVX::KVXGender)> genderSelected;
  std::function<void(float)> scrollPercentChanged;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void ChangeGenderOfTitleData();
  float CellHeight() const;
  void RefreshVisibleCells();

  std::vector<Cell::Data_Cell_View> listData_;
  std::optional<std::size_t> selectedCellIndex_;
  KVX::KVXGender currentGender_ = KVX::KVXGender::Female;
  bool initialized_ = false;
};

}  // namespace ZVM::Progression::UI
