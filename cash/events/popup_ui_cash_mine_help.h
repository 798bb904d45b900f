// The cash mine's paged help: one page view shown at a time with the texts of its page for
// the entry fee type it was opened with, the page dots and the buttons for the page (the big
// Next on the first, Previous from the second on, the small Next between, OK on the last).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Animator;
class Label;
class SceneObject;
}  // namespace eng

namespace Corvel::Cash {

// The texts of one page for one entry fee type (NONE: any type).
struct Info_Cash_Mine_Help_Page {
  int32_t Page = 0;
  Shared::ENTRY_FEE_TYPE EntryFeeType = Shared::ENTRY_FEE_TYPE::NONE;
  std::string DescKey1, DescKey2;
};

// The view of one page.
struct Page_UI_Cash_Mine_Help {
  int32_t Page = 0;
  eng::ObjPtr<eng::SceneObject> Root;
  std::string PageAnim;
  eng::ObjPtr<eng::SceneObject> HelpImageCash, HelpImageGem;
  eng::ObjPtr<eng::Label> DescText1, DescText2;
};

class Popup_UI_Cash_Mine_Help
    : public eng::Cloneable<Popup_UI_Cash_Mine_Help, UIKit::UICorvelPopup> {
 public:
  static constexpr const char* PARAM_ENTRY_FEE_TYPE = "ENTRY_FEE_TYPE";

  eng::ObjPtr<eng::Animator> Anim;
  eng::ObjPtr<eng::SceneObject> NextButtonBig, PrevButtonSmall, NextButtonSmall, OkButtonSmall;
  std::vector<Info_Cash_Mine_Help_Page> PageInfoList;
  std::vector<Page_UI_Cash_Mine_Help> PageUIList;
  std::vector<eng::ObjPtr<eng::SceneObject>> DotList;

  // Opens on the base layer for cash entry.
  static Popup_UI_Cash_Mine_Help* Open();

  void OnEnter() override;
  bool IsBackButton() const override { return true; }
  void OnClickPrev();
  void OnClickNext();
  void ShowPage(int32_t page);
  int32_t CurrentPage() const { return _curPage; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  Shared::ENTRY_FEE_TYPE _curEntryFeeType = Shared::ENTRY_FEE_TYPE::CASH;
  int32_t _curPage = 0;
  int32_t _totalPage = 0;
};

}  // namespace Corvel::Cash
