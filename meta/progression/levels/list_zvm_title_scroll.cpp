/*
 * Shows the player's titles as a scrolling list with a female and a male tab. GenerateListData
 * turns the progression data into rows in listData_; the scroller then asks this class for row
 * count, height and cells, and each cell is filled from its row. Cells are reused for different
 * rows, so the state of a title lives in listData_ and a cell only displays it. A click travels
 * from the button through viewClicked to HandleCellClicked, which updates the rows, redraws the
 * visible cells and reports the pick through titleSelected. Tab changes leave through
 * genderSelected in the same way.
 */
#include "meta/progression/levels/list_zvm_title_scroll.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/widgets/kvx_button.h"
#include "framework/ui/widgets/kvx_toggle_group.h"
#include "meta/progression/levels/data_zvm_progression_title.h"
#include "meta/progression/levels/manager_zvm_progression.h"

namespace ZVM::Progression::UI {

namespace list_zvm_title_scroll {

// The result can be null, so each caller tests it before use.
Manager_ZVM_Progression* Progression() {
  return Manager_ZVM_Progression::instance().Get();
}

std::string Text(const char* key) {
  return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key));
}

// Knows ASCII white space only. A wider space stored as several UTF-8 bytes is not recognised and
// gets masked like a letter.
bool IsWhiteSpace(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace list_zvm_title_scroll

using TitleState = Cell_ZVM_Title_Scroll_List::TitleState;

void Cell_ZVM_Title_Scroll_List::SetData(const Data_Cell_View& value) {
  _data = value;
  RefreshCellView();
}

void Cell_ZVM_Title_Scroll_List::RefreshCellView() {
  // A cell is refreshed many times, but its button gets one listener. Without the flag each
  // refresh would add another, and one click would be reported several times. Wiring comes before
  // the data test, so it also happens on a refresh without data.
  if (buttonCell && !buttonWired_) {
    buttonWired_ = true;
    const eng::ObjPtr<Cell_ZVM_Title_Scroll_List> self(this);
    buttonCell->OnClick().AddListener([self] {
      if (self) self->OnCellClicked();
    });
  }
  if (!_data) return;
  const TitleState state = _data->cellStatus;
  const bool locked = state == TitleState::Locked;
  if (titleName) {
    titleName->SetText(_data->titleName);
    titleName->SetColor(locked ? textColorLocked : textColorNormal);
  }
  if (titleLvl) {
    // The level line is shown for locked titles only, so its text is left alone otherwise.
    titleLvl->GetSceneObject()->SetActive(locked);
    if (locked) titleLvl->SetText(_data->lvlUnlock);
  }
  if (newBadge) newBadge->SetActive(_data->isNew);
  if (selectedCheck) selectedCheck->SetActive(state == TitleState::Selected);
  if (selectedCellBG) {
    // Two looks are supported. With both sprites set, the state picks the sprite and the name's
    // colour, replacing the colour set above; otherwise only the background tint changes and the
    // name keeps its earlier colour.
    if (normalSprite && selectedSprite) {
      const bool selected = state == TitleState::Selected;
      selectedCellBG->SetSprite(selected ? selectedSprite
                                         : (locked ? unlockedSprite : normalSprite));
      if (titleName)
        titleName->SetColor(selected ? textColorSelected
                                     : (locked ? textColorLocked : textColorNormal));
      // White leaves the sprite untinted.
      selectedCellBG->SetColor(eng::Color::White());
    } else {
      selectedCellBG->SetColor(state == TitleState::Selected ? selectedBGColor : normalBGColor);
    }
  }
  if (buttonCell) buttonCell->SetInteractable(!locked);
}

void Cell_ZVM_Title_Scroll_List::OnCellClicked() {
  // A copy of the callback is called, so the function being run stays alive even if the handler
  // replaces viewClicked or destroys this cell.
  if (auto clicked = viewClicked) clicked(this);
}

// A reference to another scene object added to the cell needs a line here too, or it keeps
// pointing at the object it named before the remap.
void Cell_ZVM_Title_Scroll_List::RemapReferences(const eng::ObjectRemap& remap) {
  RecyclingScrollerCell::RemapReferences(remap);
  remap.Remap(selectedCheck);
  remap.Remap(newBadge);
  remap.Remap(selectedCellBG);
  remap.Remap(buttonCell);
  remap.Remap(titleName);
  remap.Remap(titleLvl);
}

std::string List_ZVM_Title_Scroll::ObfuscateLockedTitleName(const std::string& nameToObfuscate,
                                                            const std::string& lockedChar) {
  std::string masked;
  std::size_t i = 0;
  while (i < nameToObfuscate.size()) {
    const auto lead = static_cast<unsigned char>(nameToObfuscate[i]);
    if (list_zvm_title_scroll::IsWhiteSpace(lead)) {
      masked += ' ';
      ++i;
      continue;
    }
    // One character of the text: its UTF-8 sequence, which is one UTF-16 unit or one
    // surrogate pair.
    std::size_t length = 1;
    // The first byte tells the length of the sequence, tested from the highest range down. For
    // "é", bytes C3 A9, the lead C3 gives length 2 and one mask character. A sequence cut off at
    // the end moves i past the size, which simply ends the loop.
    if (lead >= 0xF0) {
      length = 4;
    } else if (lead >= 0xE0) {
      length = 3;
    } else if (lead >= 0xC0) {
      length = 2;
    }
    masked += lockedChar;
    i += length;
  }
  return masked;
}

void List_ZVM_Title_Scroll::Init() {
  Manager_ZVM_Progression* progression = list_zvm_title_scroll::Progression();
  if (progression != nullptr) {
    currentGender_ = progression->titleGender != KVX::KVXGender::Unknown
                         ? progression->titleGender
                         : progression->fallbackGender();
  }
  const eng::ObjPtr<List_ZVM_Title_Scroll> self(this);
  if (toggleGender) {
    // The order female, male has to agree with the indices used by GetToggleIndexForGender and
    // GetGenderForToggleIndex.
    toggleGender->Populate({list_zvm_title_scroll::Text("ZVM_PROGRESSION_FEMALE"),
                            list_zvm_title_scroll::Text("ZVM_PROGRESSION_MALE")},
                           GetToggleIndexForGender(currentGender_), 0);
    // Calls into the widgets may run code that destroys this list, so self is tested before
    // members are touched again.
    if (!self) return;
  }
  // The rows must exist before the scroller gets its data source, because the scroller takes its
  // row count and cells from listData_.
  GenerateListData();
  if (scroller) {
    scroller->SetDataSource(this);
    // The panel is first opened hidden, before the scroller has woken: its view exists
    // only once it has loaded, and a listener must go on that view.
    if (scroller->scrollView() == nullptr) {
      scroller->ReloadData(0.0f);
      if (!self || !scroller) return;
    }
    if (eng::ScrollView* view = scroller->scrollView()) {
      view->OnValueChanged().AddListener([self](eng::Vector2) {
        if (self) self->HandleScrollListScrolled();
      });
    }
  }
  if (toggleGender) {
    // The handler is attached last, so on a first Init a selection change raised while the tabs
    // are being filled does not reach HandleGenderToggleChanged.
    toggleGender->onSelectionChanged =
        KVX::KVXToggleGroup::OnToggleGroupSelectionChanged([self](int32_t index) {
          if (self) self->HandleGenderToggleChanged(index);
        });
  }
  initialized_ = true;
}

// Rebuilds the rows only. The scroller is not told, so ReloadListData has to follow when the list
// is already on screen.
void List_ZVM_Title_Scroll::GenerateListData() {
  listData_.clear();
  // The index refers to the rows just cleared and would otherwise point at a wrong or absent row.
  selectedCellIndex_.reset();
  Manager_ZVM_Progression* progression = list_zvm_title_scroll::Progression();
  if (progression == nullptr) return;
  const uint32_t level = progression->GetDeltaCurrentLevel();
  std::set<int32_t> available;
  for (const auto& title : progression->GetTitlesAvailableForLevel(level))
    available.insert(title.titleId);
  const std::string lockedChar = list_zvm_title_scroll::Text("ZVM_PROGRESSION_LOCKED_TITLE_CHAR");
  // A player who never picked a title (none stored) wears the table's first, which the bar
  // shows: that is the one marked.
  const Data_ZVM_Title* worn =
      progression->titles ? progression->titles->GetTitleForIDOrDefault(progression->titleId)
                          : nullptr;
  const int32_t selectedId = worn ? worn->titleId : progression->titleId;
  int locked = 0;
  for (const Data_ZVM_Title& title : progression->GetAllTitles()) {
    // Stops at the limit of locked rows, dropping everything after it. With a limit of 2, two
    // available titles followed by four locked ones give four rows.
    if (locked >= NUM_LOCKED_TITLES_TO_DISPLAY) break;
    const std::string text = progression->GetPlayerTitleForData(title);
    const bool isNew = progression->IsTitleNew(title);
    // The worn title is tested first, so it is marked as selected even if it is not among the
    // available ones.
    if (title.titleId == selectedId) {
      listData_.emplace_back(TitleState::Selected, title, text, isNew);
      selectedCellIndex_ = listData_.size() - 1;
    } else if (available.contains(title.titleId)) {
      listData_.emplace_back(TitleState::Unlocked, title, text, isNew);
    } else {
      // A locked row carries the masked name and the level that unlocks it; the other rows have no
      // level text.
      listData_.emplace_back(
          TitleState::Locked, title, ObfuscateLockedTitleName(text, lockedChar),
          KVX::Localization::LocStringExtentions::Format(
              KVX::Localization::LocKeyFromName("ZVM_PROGRESSION_BAR_LEVEL"), title.levelEarned),
          isNew);
      ++locked;
    }
  }
}

void List_ZVM_Title_Scroll::ReloadListData() {
  KVX::KVXGender shown = currentGender_;
  if (Manager_ZVM_Progression* progression = list_zvm_title_scroll::Progression()) {
    // currentGender_ may stay Unknown here while the fallback tab is shown. A later pick of either
    // tab then differs from it and is still reported by HandleGenderToggleChanged.
    currentGender_ = progression->titleGender;
    // A player without a gender sees the fallback wording, so that tab is the one shown.
    shown =
        currentGender_ != KVX::KVXGender::Unknown ? currentGender_ : progression->fallbackGender();
  }
  const eng::ObjPtr<List_ZVM_Title_Scroll> self(this);
  if (toggleGender && toggleGender->IsInitialized()) {
    toggleGender->SetToggleActive(GetToggleIndexForGender(shown));
    if (!self) return;
  }
  // The scroller fetches its cells again from the existing rows; they are not regenerated here.
  if (scroller) scroller->ReloadData(0.0f);
}

// Every row has the template's height. Without a template or its rect the height is 0, which
// HandleScrollListScrolled has to guard against.
float List_ZVM_Title_Scroll::CellHeight() const {
  if (!cellTemplate) return 0.0f;
  const auto* rect = cellTemplate->GetSceneObject()->GetComponent<eng::LayoutRect>();
  return rect != nullptr ? rect->GetRect().height : 0.0f;
}

void List_ZVM_Title_Scroll::ScrollToSelectedItem() {
  if (!scroller || !selectedCellIndex_) return;
  // Keeps some rows visible above the selected one. If maxItemsBeforeScrolling is 6, selected row
  // 12 scrolls to row 9, while row 1 would give -2 and is held at 0.
  const int index =
      std::max(0, static_cast<int>(*selectedCellIndex_) - maxItemsBeforeScrolling / 2);
  scroller->SetScrollPosition(scroller->GetScrollPositionForCellViewIndex(index));
}

// The inverse of HandleScrollListScrolled: both measure against the full height of all rows, not
// the distance that can be scrolled. For 20 rows of height 50, a value of 0.25 scrolls to position
// 250.
void List_ZVM_Title_Scroll::ScrollToPercent(float newPercent) {
  if (!scroller) return;
  scroller->SetScrollPosition(CellHeight() * static_cast<float>(listData_.size()) * newPercent);
}

void List_ZVM_Title_Scroll::HandleScrollListScrolled() {
  const float total = CellHeight() * static_cast<float>(listData_.size());
  // An empty list or a missing cell height makes the total 0; returning here avoids dividing by
  // it.
  if (!scroller || total <= 0.0f) return;
  if (auto changed = scrollPercentChanged) changed(scroller->ScrollPosition() / total);
}

void List_ZVM_Title_Scroll::StopScrolling() {
  if (scroller) scroller->StopScrolling();
}

void List_ZVM_Title_Scroll::SetTabAreaVisible(bool argIsVisible) {
  if (tabAreaParent) tabAreaParent->GetSceneObject()->SetActive(argIsVisible);
  if (!scrollAreaParent) return;
  // Without the tab area the top inset equals the bottom one. With it, the inset reaches below the
  // tabs: a tab height of 80 and a top offset of -10 give 80 + 10 = 90, which is set as a top
  // offset of -90.
  float x = scrollAreaParent->OffsetMin().y;
  if (argIsVisible && tabAreaParent)
    x = tabAreaParent->GetRect().height - tabAreaParent->OffsetMax().y;
  const eng::Vector2 top = scrollAreaParent->OffsetMax();
  scrollAreaParent->SetOffsetMax(eng::Vector2(top.x, -x));
}

bool List_ZVM_Title_Scroll::TitlesListFrameRateBlocker() const {
  return scroller && scroller->IsScrolling();
}

int List_ZVM_Title_Scroll::GetNumberOfCells(eng::RecyclingScroller&) {
  return static_cast<int>(listData_.size());
}

float List_ZVM_Title_Scroll::GetCellViewSize(eng::RecyclingScroller&, int) {
  return CellHeight();
}

eng::RecyclingScrollerCell* List_ZVM_Title_Scroll::GetCellView(eng::RecyclingScroller& argScroller,
                                                               int dataIndex, int) {
  // Guards against an index outside the current rows, since listData_ can be rebuilt at another
  // length.
  if (!cellTemplate || dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= listData_.size())
    return nullptr;
  auto* cell = dynamic_cast<Cell*>(argScroller.GetCellView(*cellTemplate));
  if (cell == nullptr) return nullptr;
  // A recycled cell keeps its callback, so it is set once per cell. The callback needs no row
  // number, because HandleCellClicked reads the cell's dataIndex at the time of the click.
  if (!cell->viewClicked) {
    const eng::ObjPtr<List_ZVM_Title_Scroll> self(this);
    cell->viewClicked = [self](Cell* clicked) {
      if (self) self->HandleCellClicked(clicked);
    };
  }
  // Filled on each request, because a recycled cell still shows the row it had before.
  cell->SetData(listData_[static_cast<std::size_t>(dataIndex)]);
  return cell;
}

// Redraws the cells on screen in place, without reloading the scroller. A cell whose dataIndex no
// longer fits the rows is skipped.
void List_ZVM_Title_Scroll::RefreshVisibleCells() {
  if (!scroller) return;
  for (eng::RecyclingScrollerCell* active : scroller->ActiveCells()) {
    auto* cell = dynamic_cast<Cell*>(active);
    if (cell == nullptr || cell->dataIndex < 0 ||
        static_cast<std::size_t>(cell->dataIndex) >= listData_.size())
      continue;
    cell->SetData(listData_[static_cast<std::size_t>(cell->dataIndex)]);
  }
}

void List_ZVM_Title_Scroll::HandleCellClicked(Cell* argCellClicked) {
  if (argCellClicked == nullptr || argCellClicked->dataIndex < 0 ||
      static_cast<std::size_t>(argCellClicked->dataIndex) >= listData_.size()) {
    return;
  }
  const auto index = static_cast<std::size_t>(argCellClicked->dataIndex);
  if (listData_[index].cellStatus == TitleState::Locked) return;
  // The old row is released before the new one is marked. When the selected row is clicked again
  // both are the same row, and this order leaves it selected; the pick is reported once more.
  if (selectedCellIndex_) listData_[*selectedCellIndex_].cellStatus = TitleState::Unlocked;
  selectedCellIndex_ = index;
  listData_[index].cellStatus = TitleState::Selected;
  listData_[index].isNew = false;
  RefreshVisibleCells();
  // The title is copied out because the handler may rebuild listData_, which would destroy the row
  // while its title is still in use.
  const Data_ZVM_Title picked = listData_[index].source;
  if (auto selected = titleSelected) selected(picked);
}

void List_ZVM_Title_Scroll::HandleGenderToggleChanged(int genderIndex) {
  // Changes raised while the tabs are hidden are not treated as a choice by the player.
  if (!toggleGender || !toggleGender->GetSceneObject()->ActiveInHierarchy()) return;
  if (Manager_ZVM_Progression* progression = list_zvm_title_scroll::Progression()) {
    // The stored gender is read again, as it may have changed elsewhere since the list last
    // looked. Picking the gender already in force then does nothing.
    currentGender_ = progression->titleGender;
  }
  const KVX::KVXGender picked = GetGenderForToggleIndex(genderIndex);
  if (picked == currentGender_) return;
  currentGender_ = picked;
  const eng::ObjPtr<List_ZVM_Title_Scroll> self(this);
  // Reported before the names are refreshed: GetPlayerTitleForData is given only the title, so the
  // handler must have stored the new gender for the new wording to appear.
  if (auto selected = genderSelected) selected(picked);
  if (!self) return;
  ChangeGenderOfTitleData();
}

void List_ZVM_Title_Scroll::ChangeGenderOfTitleData() {
  Manager_ZVM_Progression* progression = list_zvm_title_scroll::Progression();
  if (progression == nullptr) return;
  for (auto& entry : listData_) {
    // Locked rows are left out, since writing the new wording into them would reveal the name.
    // They keep their mask until GenerateListData runs again.
    if (entry.cellStatus != TitleState::Locked)
      entry.titleName = progression->GetPlayerTitleForData(entry.source);
  }
  RefreshVisibleCells();
}

void List_ZVM_Title_Scroll::RemapReferences(const eng::ObjectRemap& remap) {
  Component::RemapReferences(remap);
  remap.Remap(tabAreaParent);
  remap.Remap(toggleGender);
  remap.Remap(scrollAreaParent);
  remap.Remap(scroller);
  remap.Remap(cellTemplate);
}

}  // namespace ZVM::Progression::UI
