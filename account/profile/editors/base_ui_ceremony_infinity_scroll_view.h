// The two lists of the ceremony editor on the recycling list: the basic list (one cell per
// basic ceremony) and the special list (one row with every emoji first, then one cell per
// achievement or seasonal-mission entry). Each list remembers the row of the first entry with
// a new-item badge, and redraws the marks of the saved and the chosen entry from its getters.
//
// Cell data: the entry (for the emoji row, the list of emoji entries), the select handler,
// the saved-entry getter, the chosen-entry getter and, for special cells, the entry's quest
// sub-record (or none). Handlers and getters are given by the popup; they hold no bare popup.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "foundation/ui/infinity_scroll_view.h"

namespace eng {
class Animator;
class Label;
class SceneObject;
}  // namespace eng

namespace Corvel::Data {
struct Data_Ceremony;
}
namespace Corvel::Shared {
struct QuestSubs;
}
namespace Corvel::RedDot {
class UIRedDot;
}

namespace Corvel::Account {

class Achievement_UI;
class Icon_UI_Achievement;
class UIEmoji;

using CeremonyRef = std::shared_ptr<const Data::Data_Ceremony>;
using CeremonyGetter = std::function<CeremonyRef()>;
using CeremonySelect = std::function<void(const CeremonyRef&)>;
using CeremonyQuestSub = std::shared_ptr<const Shared::QuestSubs>;

// Whether the getter exists and gives an entry with that index.
bool IsCeremonyOf(const CeremonyGetter& getter, int32_t index);

class Base_UI_Ceremony_Infinity_Scroll_View : public InfinityScrollViewController {
 public:
  void SetUp(std::vector<CeremonyRef> datas, CeremonySelect selectListener,
             CeremonyGetter selectionGetter, CeremonyGetter clickSelectionGetter);
  virtual int32_t FirstRedDotIdx() const { return _firstRedDotIdx; }
  virtual void SetFirstRedDotIdx(int32_t value) { _firstRedDotIdx = value; }
  // Every drawn cell redraws its saved-entry mark, or its chosen-entry mark.
  void UpdateSelect();
  void UpdateNextSelect();
  const std::vector<CeremonyRef>& Datas() const { return _datas; }

 protected:
  CellDatas CellOf(rt::Box entry) const;

  std::vector<CeremonyRef> _datas;
  CeremonySelect _selectListener;
  CeremonyGetter _selectionGetter;
  CeremonyGetter _clickSelectionGetter;
  int32_t _firstRedDotIdx = -1;
};

class Basic_UI_Ceremony_Infinity_Scroll_View
    : public eng::Cloneable<Basic_UI_Ceremony_Infinity_Scroll_View,
                            Base_UI_Ceremony_Infinity_Scroll_View> {
 public:
  // One basic cell (template 0) per entry.
  void AddChild() override;
};

class Special_UI_Ceremony_Infinity_Scroll_View
    : public eng::Cloneable<Special_UI_Ceremony_Infinity_Scroll_View,
                            Base_UI_Ceremony_Infinity_Scroll_View> {
 public:
  // The emoji row (template 0) when there are emojis, then the special cells (template 1).
  void AddChild() override;
  // A seasonal-mission entry the player does not own whose unlock is over or unknown.
  static bool IsHidden(const Data::Data_Ceremony& entry);
};

class Base_UI_Ceremony_Infinity : public InfinityCell {
 public:
  void SetRectCalculator(const CellDatas& datas) override;
  void SetData(const CellDatas& datas) override;
  virtual void UpdateSelectedState(const CeremonyGetter& getter);
  virtual void UpdateNextSelectionState(const CeremonyGetter& getter);
  virtual void OnClicked();
  const CeremonyRef& CeremonyData() const { return _ceremonyData; }

  eng::ObjPtr<eng::SceneObject> _onRoot;
  eng::ObjPtr<eng::SceneObject> _selectedRoot;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
  void Report(const CeremonyRef& entry) const;

  CeremonySelect _listener;
  CeremonyRef _ceremonyData;
};

class Basic_UI_Ceremony_Infinity
    : public eng::Cloneable<Basic_UI_Ceremony_Infinity, Base_UI_Ceremony_Infinity> {
 public:
  void SetData(const CellDatas& datas) override;
  // Reports only an owned entry.
  void OnClicked() override;
  bool ItemExist() const { return _itemExist; }

  eng::ObjPtr<eng::Label> _text, _text2;
  eng::ObjPtr<eng::SceneObject> _Lock;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  bool _itemExist = false;
};

class Special_UI_Ceremony_Infinity
    : public eng::Cloneable<Special_UI_Ceremony_Infinity, Base_UI_Ceremony_Infinity> {
 public:
  static constexpr const char* animLock = "Lock";

  void SetRectCalculator(const CellDatas& datas) override;
  void SetData(const CellDatas& datas) override;
  void UpdateNextSelectionState(const CeremonyGetter& getter) override;
  // A locked entry plays its lock animation; the entry is reported in every case.
  void OnClicked() override;
  bool ItemExist() const { return _itemExist; }

  eng::ObjPtr<Achievement_UI> _uiAchievement;
  eng::ObjPtr<Icon_UI_Achievement> _uiAchievementIcon;
  eng::ObjPtr<eng::Label> _text, _textOn;
  eng::ObjPtr<eng::SceneObject> _Lock;
  eng::ObjPtr<eng::Animator> _lockAnimator;
  eng::ObjPtr<RedDot::UIRedDot> _reddot;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void Draw(const CellDatas& datas);

  CeremonyQuestSub _questSubs;
  bool _itemExist = false;
};

class Selectable_UI_Emoji;

class Emoji_UI_Ceremony_Infinity
    : public eng::Cloneable<Emoji_UI_Ceremony_Infinity, Base_UI_Ceremony_Infinity> {
 public:
  void SetRectCalculator(const CellDatas& datas) override;
  void SetData(const CellDatas& datas) override;
  void UpdateSelectedState(const CeremonyGetter& getter) override;
  void UpdateNextSelectionState(const CeremonyGetter& getter) override;
  // An emoji of the row was tapped.
  void OnClicked(int32_t idx);
  using Base_UI_Ceremony_Infinity::OnClicked;
  const std::vector<eng::ObjPtr<Selectable_UI_Emoji>>& Emojis() const { return _emojis; }

  eng::ObjPtr<eng::SceneObject> _rootEmoji;
  // The GUID of one emoji widget's template (pooled).
  std::string _emojiPrefab;

 protected:
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void ReleaseEmojis();
  Selectable_UI_Emoji* TakeEmoji();

  std::vector<eng::ObjPtr<Selectable_UI_Emoji>> _emojis;
  std::map<int32_t, CeremonyRef> _dictionary;
};

class Selectable_UI_Emoji : public eng::Cloneable<Selectable_UI_Emoji> {
 public:
  using Listener = std::function<void(int32_t)>;

  void SetListener(Listener listener) { _listener = std::move(listener); }
  void SetEmoji(int32_t idx, bool isExist);
  // Reports the id only when owned.
  void Clicked();
  int32_t Idx() const { return _idx; }
  bool IsExist() const { return _isExist; }

  eng::ObjPtr<UIEmoji> _emoji;
  eng::ObjPtr<eng::SceneObject> _onRoot, _selectedRoot, _Lock;
  eng::ObjPtr<RedDot::UIRedDot> _reddot;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  Listener _listener;
  int32_t _idx = 0;
  bool _isExist = false;
};

}  // namespace Corvel::Account
