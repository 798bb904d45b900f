/*
 * Drives a paged help popup from lists set on it. Open passes the entry fee type as a parameter,
 * OnEnter reads it back and counts the page views, and both click handlers go through ShowPage,
 * which redraws everything from the page number. Pages count from 0, and views and texts are
 * matched by their Page field, not by their place in the list.
 */
#include "cash/events/popup_ui_cash_mine_help.h"

#include <algorithm>

#include "appcore/scenes/path_outgame_prefab.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"

namespace Corvel::Cash {

namespace popup_ui_cash_mine_help_detail {

void Show(const eng::ObjPtr<eng::SceneObject>& object, bool on) {
  if (object) object->SetActive(on);
}

void ShowText(const eng::ObjPtr<eng::Label>& label, const std::string& key) {
  if (!label) return;
  // An empty key hides the label's object, so no earlier text stays on show.
  label->GetSceneObject()->SetActive(!key.empty());
  if (!key.empty()) label->SetText(Util::FoundationPorts::GetString(key));
}

}  // namespace popup_ui_cash_mine_help_detail

Popup_UI_Cash_Mine_Help* Popup_UI_Cash_Mine_Help::Open() {
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  if (!prefabs || !ui) return nullptr;
  UIParams params;
  params.Add(PARAM_ENTRY_FEE_TYPE, rt::Box(Shared::ENTRY_FEE_TYPE::CASH));
  return ui->Add<Popup_UI_Cash_Mine_Help>(prefabs->m_cashMine.Popup_UI_Cash_Mine_Help,
                                          eUILayer::BASE, &params);
}

void Popup_UI_Cash_Mine_Help::OnEnter() {
  UIKit::UICorvelPopup::OnEnter();
  Shared::ENTRY_FEE_TYPE type = Shared::ENTRY_FEE_TYPE::CASH;
  // Set again on failure, so a missing parameter means cash whatever the failed read left in type.
  if (!TryGetParam(PARAM_ENTRY_FEE_TYPE, type)) type = Shared::ENTRY_FEE_TYPE::CASH;
  _curEntryFeeType = type;
  _totalPage = static_cast<int32_t>(PageUIList.size());
  ShowPage(0);
}

void Popup_UI_Cash_Mine_Help::ShowPage(int32_t page) {
  using namespace popup_ui_cash_mine_help_detail;
  _curPage = page;
  const Page_UI_Cash_Mine_Help* view = nullptr;
  for (const Page_UI_Cash_Mine_Help& each : PageUIList) {
    Show(each.Root, each.Page == page);
    if (each.Page == page) view = &each;
  }
  const Info_Cash_Mine_Help_Page* info = nullptr;
  const Info_Cash_Mine_Help_Page* any = nullptr;
  for (const Info_Cash_Mine_Help_Page& each : PageInfoList) {
    if (each.Page != page) continue;
    // An exact fee type wins over a NONE entry in whatever order they are listed; among duplicates
    // the last one counts.
    if (each.EntryFeeType == _curEntryFeeType) info = &each;
    if (each.EntryFeeType == Shared::ENTRY_FEE_TYPE::NONE) any = &each;
  }
  if (!info) info = any;
  if (view && info) {
    Show(view->HelpImageCash, _curEntryFeeType == Shared::ENTRY_FEE_TYPE::CASH);
    Show(view->HelpImageGem, _curEntryFeeType == Shared::ENTRY_FEE_TYPE::GEM);
    ShowText(view->DescText1, info->DescKey1);
    ShowText(view->DescText2, info->DescKey2);
  }
  if (view && Anim && !view->PageAnim.empty()) {
    Anim->Rebind();
    Anim->Play(view->PageAnim, -1, 0);
  }
  for (std::size_t i = 0; i < DotList.size(); ++i)
    Show(DotList[i], static_cast<int32_t>(i) == page);
  // With 3 pages last is 2: page 0 shows the big Next, page 1 Previous and the small Next, page 2
  // Previous and OK.
  const int32_t last = std::max(_totalPage - 1, 0);
  Show(NextButtonBig, page == 0);
  Show(PrevButtonSmall, page >= 1);
  Show(NextButtonSmall, page != 0 && page != last);
  Show(OkButtonSmall, page == last && page != 0);
}

void Popup_UI_Cash_Mine_Help::OnClickPrev() {
  ShowPage(std::max(_curPage - 1, 0));
}

void Popup_UI_Cash_Mine_Help::OnClickNext() {
  // Stops at the last page: with 3 pages, Next on page 2 draws page 2 again.
  ShowPage(std::min(_curPage + 1, std::max(_totalPage - 1, 0)));
}

// A new object reference in this class or its page views has to be added here too, or a clone
// would keep pointing at the source's object.
void Popup_UI_Cash_Mine_Help::RemapReferences(const eng::ObjectRemap& remap) {
  UIKit::UICorvelPopup::RemapReferences(remap);
  remap.Remap(Anim);
  remap.Remap(NextButtonBig);
  remap.Remap(PrevButtonSmall);
  remap.Remap(NextButtonSmall);
  remap.Remap(OkButtonSmall);
  for (Page_UI_Cash_Mine_Help& page : PageUIList) {
    remap.Remap(page.Root);
    remap.Remap(page.HelpImageCash);
    remap.Remap(page.HelpImageGem);
    remap.Remap(page.DescText1);
    remap.Remap(page.DescText2);
  }
  for (auto& dot : DotList) remap.Remap(dot);
}

}  // namespace Corvel::Cash
