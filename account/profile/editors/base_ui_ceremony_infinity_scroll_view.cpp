/*
 * Fills the ceremony editor's two recycling lists and draws their cells. A list takes its entries
 * and callbacks in SetUp, and AddChild then packs them into a CellDatas that the cells unpack by
 * position in SetRectCalculator and SetData. Cells do not store whether they are chosen or saved:
 * each update asks a getter for the current entry and compares indexes. A tap goes the other way,
 * from a cell through Report to the select handler. Handlers and list calls may destroy the object
 * that runs them, so the code works on copies and checks ObjPtr handles before going on.
 */
#include "account/profile/editors/base_ui_ceremony_infinity_scroll_view.h"

#include <utility>

#include "account/profile/achievement_ui.h"
#include "account/profile/icon_ui_achievement.h"
#include "account/profile/ui_emoji.h"
#include "data/client/manager_client_info.h"
#include "data/info/quest_containers.h"
#include "data/items/item_helper.h"
#include "data/tables/content_tables.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "foundation/core/manager_game_object_pool.h"
#include "foundation/util/foundation_ports.h"
#include "net/protocol/quest_records.h"
#include "quests/reddot/helper_red_dot.h"
#include "quests/reddot/ui_red_dot.h"

namespace Corvel::Account {

namespace ceremony_lists {

using Data::eCeremonyType;
using Pool = ::Util::ObjectPool::Manager_Game_Object_Pool;

// Gives a default T when the position is past the end or holds another type, so a cell need not
// check its data: reading position 4 of a four-element cell gives an empty quest record.
template <class T>
T Element(const CellDatas& datas, std::size_t at) {
  if (at >= datas.size()) return T{};
  const T* value = datas[at].TryGet<T>();
  return value ? *value : T{};
}

void SetShown(const eng::ObjPtr<eng::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

int32_t NewItemCount(int32_t itemId) {
  if (!RedDot::Helper_Red_Dot::IsValidInstance()) return 0;
  return RedDot::Helper_Red_Dot::Instance()->GetCount(
      RedDot::Helper_Red_Dot::GetItemNewPath(itemId));
}

void RebuildOwnLayout(eng::SceneObject* object) {
  if (auto* rect = eng::LayoutRect::Of(object))
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

bool IsEmoji(const Data::Data_Ceremony& entry) {
  return entry.Type == eCeremonyType::Emoji;
}
bool IsSeasonal(const Data::Data_Ceremony& entry) {
  return entry.Type == eCeremonyType::SeasonalMission;
}

}  // namespace ceremony_lists

// Compares by index and not by pointer, so a getter may return another object for the same
// ceremony.
bool IsCeremonyOf(const CeremonyGetter& getter, int32_t index) {
  if (!getter) return false;
  const CeremonyRef entry = getter();
  return entry && entry->Index == index;
}

// ----- lists

void Base_UI_Ceremony_Infinity_Scroll_View::SetUp(std::vector<CeremonyRef> datas,
                                                  CeremonySelect selectListener,
                                                  CeremonyGetter selectionGetter,
                                                  CeremonyGetter clickSelectionGetter) {
  _datas = std::move(datas);
  _selectListener = std::move(selectListener);
  _selectionGetter = std::move(selectionGetter);
  _clickSelectionGetter = std::move(clickSelectionGetter);
}

// The boxed type must be the one the cell asks Element for: a vector of CeremonyRef for the emoji
// row, one CeremonyRef for the other cells. A mismatch reads as an empty entry, not as an error.
CellDatas Base_UI_Ceremony_Infinity_Scroll_View::CellOf(rt::Box entry) const {
  return CellDatas{std::move(entry), rt::Box(_selectListener), rt::Box(_selectionGetter),
                   rt::Box(_clickSelectionGetter)};
}

void Base_UI_Ceremony_Infinity_Scroll_View::UpdateSelect() {
  // A copy: a redraw may hand cells back to the pool.
  const auto drawn =
      ScrollView() ? ScrollView()->DrawObject() : std::map<int32_t, eng::ObjPtr<InfinityCell>>{};
  // Held locally, so the getter outlives this controller should a redraw destroy it or SetUp
  // replace it.
  const CeremonyGetter getter = _selectionGetter;
  for (const auto& [index, cell] : drawn) {
    if (auto* ceremony = dynamic_cast<Base_UI_Ceremony_Infinity*>(cell.Get()))
      ceremony->UpdateSelectedState(getter);
  }
}

void Base_UI_Ceremony_Infinity_Scroll_View::UpdateNextSelect() {
  const auto drawn =
      ScrollView() ? ScrollView()->DrawObject() : std::map<int32_t, eng::ObjPtr<InfinityCell>>{};
  const CeremonyGetter getter = _clickSelectionGetter;
  for (const auto& [index, cell] : drawn) {
    if (auto* ceremony = dynamic_cast<Base_UI_Ceremony_Infinity*>(cell.Get()))
      ceremony->UpdateNextSelectionState(getter);
  }
}

void Basic_UI_Ceremony_Infinity_Scroll_View::AddChild() {
  SetFirstRedDotIdx(-1);
  InfinityScrollView* view = ScrollView();
  if (!view || view->m_Prefabs.empty()) return;
  // Adding a cell can run code that destroys the view or this list, so both are checked before
  // they are used again.
  const eng::ObjPtr<InfinityScrollView> alive(view);
  const eng::ObjPtr<Basic_UI_Ceremony_Infinity_Scroll_View> self(this);
  const std::vector<CeremonyRef> datas = _datas;
  for (std::size_t i = 0; i < datas.size() && alive && self; ++i) {
    view->AddChild(view->m_Prefabs[0], eng::Rect(), CellOf(rt::Box(datas[i])));
    if (!self) return;
    // The row equals i because even a null entry gets a cell here. Only the first hit is kept: new
    // items at entries 2 and 5 give 2.
    if (FirstRedDotIdx() == -1 && datas[i] && ceremony_lists::NewItemCount(datas[i]->Index) > 0) {
      SetFirstRedDotIdx(static_cast<int32_t>(i));
    }
  }
}

bool Special_UI_Ceremony_Infinity_Scroll_View::IsHidden(const Data::Data_Ceremony& entry) {
  if (!ceremony_lists::IsSeasonal(entry)) return false;
  // Ownership is asked first, so an owned entry stays visible however its unlock stands. For the
  // rest, a remaining time of 1 still shows the entry and 0 hides it.
  if (Item::ItemHelper::ExistItem(entry.Index)) return false;
  const auto item = Item::ItemHelper::GetItemData(entry.Index);
  return !item || Item::ItemHelper::GetUnlockRemainTime(item) < 1;
}

void Special_UI_Ceremony_Infinity_Scroll_View::AddChild() {
  SetFirstRedDotIdx(-1);
  InfinityScrollView* view = ScrollView();
  if (!view || view->m_Prefabs.empty()) return;
  const eng::ObjPtr<InfinityScrollView> alive(view);
  const eng::ObjPtr<Special_UI_Ceremony_Infinity_Scroll_View> self(this);
  const std::vector<CeremonyRef> datas = _datas;
  // Counts the cells added, not the entries, as all emojis share row 0 and hidden entries get no
  // cell. For two emojis, a hidden seasonal entry and an achievement with a new item, the
  // achievement is entry 3 but row 1.
  int32_t row = 0;
  std::vector<CeremonyRef> emojis;
  for (const CeremonyRef& entry : datas) {
    if (entry && ceremony_lists::IsEmoji(*entry)) emojis.push_back(entry);
  }
  if (!emojis.empty()) {
    view->AddChild(view->m_Prefabs[0], eng::Rect(), CellOf(rt::Box(emojis)));
    if (!self || !alive) return;
    ++row;
  }
  // Special cells use the second template, so with one template the list ends after the emoji row.
  if (view->m_Prefabs.size() < 2) return;
  const auto& achievements =
      Data::Manager_Client_Info::Instance().Container_Quest_Achieve_Mission_Info();
  for (const CeremonyRef& entry : datas) {
    if (!entry || ceremony_lists::IsEmoji(*entry) || IsHidden(*entry)) continue;
    CellDatas cell = CellOf(rt::Box(entry));
    CeremonyQuestSub sub;
    // No quest record is looked up for a seasonal entry, whose cell shows the item's unlock
    // condition instead.
    if (!ceremony_lists::IsSeasonal(*entry) && achievements) {
      sub = achievements->GetQuestSub(Shared::INVENTORY::CEREMONY_SPECIAL, entry->Index);
    }
    // Has to come fifth, after the four elements of CellOf, because Draw reads the record at
    // position 4.
    cell.push_back(rt::Box(sub));
    view->AddChild(view->m_Prefabs[1], eng::Rect(), std::move(cell));
    if (!self || !alive) return;
    if (FirstRedDotIdx() < 0 && ceremony_lists::NewItemCount(entry->Index) > 0)
      SetFirstRedDotIdx(row);
    ++row;
  }
}

// ----- cells

void Base_UI_Ceremony_Infinity::SetRectCalculator(const CellDatas& datas) {
  _ceremonyData = ceremony_lists::Element<CeremonyRef>(datas, 0);
  ceremony_lists::RebuildOwnLayout(GetSceneObject());
}

void Base_UI_Ceremony_Infinity::SetData(const CellDatas& datas) {
  _ceremonyData = ceremony_lists::Element<CeremonyRef>(datas, 0);
  _listener = ceremony_lists::Element<CeremonySelect>(datas, 1);
  // The entry must be stored before this, as the marks compare the getter's index with it. Both
  // updates are virtual, so a derived cell's version runs from here too.
  UpdateSelectedState(ceremony_lists::Element<CeremonyGetter>(datas, 2));
  UpdateNextSelectionState(ceremony_lists::Element<CeremonyGetter>(datas, 3));
}

void Base_UI_Ceremony_Infinity::UpdateSelectedState(const CeremonyGetter& getter) {
  ceremony_lists::SetShown(_selectedRoot,
                           _ceremonyData && IsCeremonyOf(getter, _ceremonyData->Index));
}

void Base_UI_Ceremony_Infinity::UpdateNextSelectionState(const CeremonyGetter& getter) {
  ceremony_lists::SetShown(_onRoot, _ceremonyData && IsCeremonyOf(getter, _ceremonyData->Index));
}

void Base_UI_Ceremony_Infinity::OnClicked() {
  Report(_ceremonyData);
}

void Base_UI_Ceremony_Infinity::Report(const CeremonyRef& entry) const {
  // A copy: the handler may redraw or destroy this cell.
  const CeremonySelect listener = _listener;
  if (listener && entry) listener(entry);
}

void Base_UI_Ceremony_Infinity::RemapReferences(const eng::ObjectRemap& remap) {
  InfinityCell::RemapReferences(remap);
  remap.Remap(_onRoot);
  remap.Remap(_selectedRoot);
}

void Basic_UI_Ceremony_Infinity::SetData(const CellDatas& datas) {
  // The base goes first because it fills _ceremonyData, which the rest reads. Without an entry the
  // text is empty and the lock shows.
  Base_UI_Ceremony_Infinity::SetData(datas);
  const std::string text =
      _ceremonyData ? Util::FoundationPorts::GetString(_ceremonyData->LocalizeKey) : std::string();
  if (_text) _text->SetText(text);
  if (_text2) _text2->SetText(text);
  _itemExist = _ceremonyData && Item::ItemHelper::ExistItem(_ceremonyData->Index);
  ceremony_lists::SetShown(_Lock, !_itemExist);
}

void Basic_UI_Ceremony_Infinity::OnClicked() {
  if (_itemExist) Report(_ceremonyData);
}

void Basic_UI_Ceremony_Infinity::RemapReferences(const eng::ObjectRemap& remap) {
  Base_UI_Ceremony_Infinity::RemapReferences(remap);
  remap.Remap(_text);
  remap.Remap(_text2);
  remap.Remap(_Lock);
}

void Special_UI_Ceremony_Infinity::SetRectCalculator(const CellDatas& datas) {
  // Drawn before the base rebuilds the layout, so the texts and the bar's visibility count in the
  // measured size.
  Draw(datas);
  Base_UI_Ceremony_Infinity::SetRectCalculator(datas);
}

void Special_UI_Ceremony_Infinity::SetData(const CellDatas& datas) {
  Draw(datas);
  Base_UI_Ceremony_Infinity::SetData(datas);
  // Once more after the base, which may have switched _textOn and the marks.
  ceremony_lists::RebuildOwnLayout(GetSceneObject());
}

void Special_UI_Ceremony_Infinity::Draw(const CellDatas& datas) {
  _ceremonyData = ceremony_lists::Element<CeremonyRef>(datas, 0);
  _questSubs = ceremony_lists::Element<CeremonyQuestSub>(datas, 4);
  if (!_ceremonyData) return;
  const int32_t index = _ceremonyData->Index;
  if (_uiAchievementIcon) _uiAchievementIcon->SetAchieve(index, false);
  _itemExist = Item::ItemHelper::ExistItem(index);
  if (_uiAchievement) {
    if (ceremony_lists::IsSeasonal(*_ceremonyData)) {
      _uiAchievement->SetTitleOnly(_itemExist,
                                   Item::ItemHelper::GetUnlockConditionDescription(index));
    } else if (_questSubs) {
      _uiAchievement->SetAchieve(*_questSubs);
    }
  }
  const std::string text = Util::FoundationPorts::GetString(_ceremonyData->LocalizeKey);
  if (_text) _text->SetText(text);
  if (_textOn) _textOn->SetText(text);
  ceremony_lists::SetShown(_Lock, !_itemExist);
  if (_reddot) _reddot->SetPath(RedDot::Helper_Red_Dot::GetItemNewPath(index));
}

void Special_UI_Ceremony_Infinity::UpdateNextSelectionState(const CeremonyGetter& getter) {
  Base_UI_Ceremony_Infinity::UpdateNextSelectionState(getter);
  if (_textOn)
    _textOn->GetSceneObject()->SetActive(_ceremonyData &&
                                         IsCeremonyOf(getter, _ceremonyData->Index));
}

void Special_UI_Ceremony_Infinity::OnClicked() {
  const eng::ObjPtr<Special_UI_Ceremony_Infinity> self(this);
  if (!_itemExist && _lockAnimator) _lockAnimator->Play(animLock);
  // Play runs before the report, so the cell is checked again before its fields are read.
  if (self) Report(_ceremonyData);
}

void Special_UI_Ceremony_Infinity::RemapReferences(const eng::ObjectRemap& remap) {
  Base_UI_Ceremony_Infinity::RemapReferences(remap);
  remap.Remap(_uiAchievement);
  remap.Remap(_uiAchievementIcon);
  remap.Remap(_text);
  remap.Remap(_textOn);
  remap.Remap(_Lock);
  remap.Remap(_lockAnimator);
  remap.Remap(_reddot);
}

// ----- emoji row

Selectable_UI_Emoji* Emoji_UI_Ceremony_Infinity::TakeEmoji() {
  // Gives null when no template is set or the pool has none to give. The caller must put the
  // widget in _emojis, since that is the list ReleaseEmojis returns to the pool.
  if (_emojiPrefab.empty()) return nullptr;
  auto* emoji = ceremony_lists::Pool::Instance()->Get<Selectable_UI_Emoji>(_emojiPrefab);
  if (!emoji) return nullptr;
  emoji->GetSceneObject()->SetParent(_rootEmoji ? _rootEmoji.Get() : GetSceneObject(), false);
  // The mark updates skip an inactive widget, so it has to be active before SetData calls them.
  emoji->GetSceneObject()->SetActive(true);
  return emoji;
}

void Emoji_UI_Ceremony_Infinity::ReleaseEmojis() {
  // Emptied before any widget is released, so a nested call finds nothing to release twice.
  std::vector<eng::ObjPtr<Selectable_UI_Emoji>> emojis = std::move(_emojis);
  _emojis.clear();
  if (!ceremony_lists::Pool::IsValidInstance()) return;
  for (const auto& emoji : emojis) {
    if (emoji) ceremony_lists::Pool::Instance()->Release(emoji.Get());
  }
}

void Emoji_UI_Ceremony_Infinity::SetRectCalculator(const CellDatas& datas) {
  const auto entries = ceremony_lists::Element<std::vector<CeremonyRef>>(datas, 0);
  ReleaseEmojis();
  // Real widgets are taken only to give the row its size and are handed back below; _dictionary
  // and the listener are left as they were.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (Selectable_UI_Emoji* emoji = TakeEmoji()) _emojis.emplace_back(emoji);
  }
  ceremony_lists::RebuildOwnLayout(GetSceneObject());
  ReleaseEmojis();
}

void Emoji_UI_Ceremony_Infinity::SetData(const CellDatas& datas) {
  ReleaseEmojis();
  _dictionary.clear();
  _listener = ceremony_lists::Element<CeremonySelect>(datas, 1);
  const eng::ObjPtr<Emoji_UI_Ceremony_Infinity> self(this);
  for (const CeremonyRef& entry : ceremony_lists::Element<std::vector<CeremonyRef>>(datas, 0)) {
    if (!entry) continue;
    Selectable_UI_Emoji* emoji = TakeEmoji();
    if (!emoji) continue;
    // Holds an ObjPtr to the row, because a pooled widget can outlive it and keep this listener.
    emoji->SetListener([self](int32_t idx) {
      if (self) self->OnClicked(idx);
    });
    emoji->SetEmoji(entry->Index, Item::ItemHelper::ExistItem(entry->Index));
    _emojis.emplace_back(emoji);
    // Keyed by index, so of two entries with the same index the later one is reported for both
    // widgets.
    _dictionary[entry->Index] = entry;
  }
  // Last, because the updates walk _emojis. They set each mark on or off, which also overwrites
  // what a pooled widget showed in its former use.
  UpdateSelectedState(ceremony_lists::Element<CeremonyGetter>(datas, 2));
  UpdateNextSelectionState(ceremony_lists::Element<CeremonyGetter>(datas, 3));
}

void Emoji_UI_Ceremony_Infinity::UpdateSelectedState(const CeremonyGetter& getter) {
  for (const auto& emoji : _emojis) {
    if (emoji && emoji->GetSceneObject()->ActiveSelf())
      ceremony_lists::SetShown(emoji->_selectedRoot, IsCeremonyOf(getter, emoji->Idx()));
  }
}

void Emoji_UI_Ceremony_Infinity::UpdateNextSelectionState(const CeremonyGetter& getter) {
  for (const auto& emoji : _emojis) {
    if (emoji && emoji->GetSceneObject()->ActiveSelf())
      ceremony_lists::SetShown(emoji->_onRoot, IsCeremonyOf(getter, emoji->Idx()));
  }
}

void Emoji_UI_Ceremony_Infinity::OnClicked(int32_t idx) {
  // This row never fills _ceremonyData, so a tap is resolved through the dictionary; an unknown id
  // is ignored.
  const auto found = _dictionary.find(idx);
  if (found != _dictionary.end()) Report(found->second);
}

// The widgets are parented in this row but belong to the pool, so they are handed back before the
// row goes.
void Emoji_UI_Ceremony_Infinity::OnDestroy() {
  ReleaseEmojis();
}

void Emoji_UI_Ceremony_Infinity::RemapReferences(const eng::ObjectRemap& remap) {
  Base_UI_Ceremony_Infinity::RemapReferences(remap);
  remap.Remap(_rootEmoji);
}

void Selectable_UI_Emoji::SetEmoji(int32_t idx, bool isExist) {
  if (_emoji) _emoji->SetEmoji(idx);
  _idx = idx;
  _isExist = isExist;
  if (_reddot) _reddot->SetPath(RedDot::Helper_Red_Dot::GetItemNewPath(idx));
  ceremony_lists::SetShown(_Lock, !isExist);
}

void Selectable_UI_Emoji::Clicked() {
  // A copy, since the tap can redraw the row, which releases this widget and may replace its
  // listener.
  const Listener listener = _listener;
  if (_isExist && listener) listener(_idx);
}

void Selectable_UI_Emoji::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_emoji);
  remap.Remap(_onRoot);
  remap.Remap(_selectedRoot);
  remap.Remap(_Lock);
  remap.Remap(_reddot);
}

}  // namespace Corvel::Account
