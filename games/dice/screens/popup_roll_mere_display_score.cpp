#include "games/dice/screens/popup_roll_mere_display_score.h"

#include <memory>
#include <utility>

#include "account/profile/profile_templates.h"
#include "account/profile/ui_avatar.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/base/kvx_string_backed_asset.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/shell/popups/controller_zvm_display_score.h"

namespace Rollmere {

namespace popup_roll_mere_display_score {

eng::SceneObject* Child(eng::SceneObject* parent, const char* name) {
  eng::SceneObject* child = eng::SceneObject::Create(name, parent);
  child->AddComponent<eng::LayoutRect>();
  return child;
}

eng::Label* LabelNamed(eng::SceneObject* parent, const char* name) {
  return Child(parent, name)->AddComponent<eng::Label>();
}

// A plain picture for the backings the game's art dresses.
eng::SpritePtr Plain(const char* name) {
  static const auto texture = std::make_shared<eng::Texture2D>(8, 8);
  eng::SpritePtr sprite = eng::Sprite::Create(texture, eng::Rect(0, 0, 8, 8));
  sprite->SetName(name);
  return sprite;
}

// A button with its caption: the dice game's text of the key.
KVX::KVXTMPButton* ButtonNamed(eng::SceneObject* parent, const char* name, const char* caption) {
  eng::SceneObject* object = Child(parent, name);
  auto* button = object->AddComponent<KVX::KVXTMPButton>();
  button->SetTargetGraphic(object->AddComponent<eng::Image>());
  eng::SceneObject* text = Child(object, "Label");
  text->GetComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  button->label = text->AddComponent<eng::Label>();
  button->label->SetText(
      KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(caption)));
  return button;
}

// The dice popup's template: one layout for every device with the views the popup fills.
ZVM::Shell::Controller_ZVM_DisplayScore* BuildTemplate() {
  eng::SceneObject* root = eng::SceneObject::Create("UIPopup_DisplayScore");
  root->SetActive(false);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* controller = root->AddComponent<ZVM::Shell::Controller_ZVM_DisplayScore>();
  eng::SceneObject* layout = Child(root, "Layout");
  auto* elements = layout->AddComponent<ZVM::Shell::Elements_UI_DisplayScore_Popup>();
  // The two scores' backings, behind the texts: lit for the side that won, grey for the side
  // that lost. They take no touches.
  elements->scoreBg = Child(layout, "scoreBg")->AddComponent<eng::Image>();
  elements->scoreBg->SetRaycastTarget(false);
  elements->spriteSettleScore = Plain("SettleScore");
  elements->spriteSettleScoreGray = Plain("SettleScoreGray");
  elements->scoreBgRobot = Child(layout, "scoreBgRobot")->AddComponent<eng::Image>();
  elements->scoreBgRobot->SetRaycastTarget(false);
  elements->spriteSettleScoreRobot = Plain("SettleScoreRobot");
  elements->spriteSettleScoreGrayRobot = Plain("SettleScoreGrayRobot");
  elements->textMyScore = LabelNamed(layout, "textMyScore");
  elements->textYourScore = LabelNamed(layout, "textYourScore");
  elements->textTimeBonus = LabelNamed(layout, "textTimeBonus");
  elements->textTotalScore = LabelNamed(layout, "textTotalScore");
  elements->textCoachScore = LabelNamed(layout, "textCoachScore");
  elements->textMatchPointDifference = LabelNamed(layout, "textMatchPointDifference");
  elements->textYouTitle = LabelNamed(layout, "textYouTitle");
  elements->textRobotTitle = LabelNamed(layout, "textRobotTitle");
  // The player's picture: avatar, border and background in their slots.
  elements->avatar = Corvel::UI::Templates::ProfileAvatar(layout, "avatar", {0, 0}, {160, 160});
  elements->victory = Child(layout, "victory");
  elements->defeated = Child(layout, "defeated");
  elements->tipsText = Child(layout, "tipsText");
  // The confirm button ends the game; the retry button plays again.
  elements->comfirmBtn = ButtonNamed(layout, "comfirmBtn", "ZVM_END_GAME");
  elements->retryBtn = ButtonNamed(layout, "retryBtn", "ZVM_PLAY");
  // The layout is the template the shown copy is made from: it never shows itself, or an empty
  // copy of the popup would lie over the filled one and take its taps.
  layout->SetActive(false);
  controller->layoutPrefabs.emplace_back(elements);
  return controller;
}

}  // namespace popup_roll_mere_display_score

Popup_Roll_Mere_Display_Score::Popup_Roll_Mere_Display_Score(
    int32_t score, int32_t timeBonus, int32_t coachScore,
    std::optional<Corvel::GameLogic::Yacht::AvatarMap> avatarInfo, bool canPlayAgain,
    std::function<void()> onClose, std::function<void()> onPlayAgain,
    const KVX::KVXStringBackedAsset* templatePath)
    : _score(score),
      _timeBonus(timeBonus),
      _coachScore(coachScore),
      _avatarInfo(std::move(avatarInfo)),
      _canPlayAgain(canPlayAgain),
      _onClose(std::move(onClose)),
      _onPlayAgain(std::move(onPlayAgain)) {
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  if (ui == nullptr) return;
  // The UI manager's template path when it names one; otherwise the same layout built here.
  if (templatePath != nullptr && templatePath->IsSet()) {
    _view = ui->InstantiateMultiLayoutUI<ZVM::Shell::Controller_ZVM_DisplayScore>(templatePath);
  } else {
    ZVM::Shell::Controller_ZVM_DisplayScore* templ = popup_roll_mere_display_score::BuildTemplate();
    _view = ui->InstantiateMultiLayoutUI(templ, ui->GetUiRoot());
    eng::DestroyImmediate(templ->GetSceneObject());
  }
  ZVM::Shell::Controller_ZVM_DisplayScore* view = _view.Get();
  if (view == nullptr) return;
  ui->ShowView(view);
  if (!_view) return;
  const auto alive = _life.Watch();
  Popup_Roll_Mere_Display_Score* self = this;
  _view->Init(
      _score, _timeBonus, _coachScore, _avatarInfo ? &*_avatarInfo : nullptr, _canPlayAgain,
      [self, alive] {
        if (!alive.expired()) self->Closed();
      },
      [self, alive] {
        if (!alive.expired()) self->PlayAgain();
      });
}

void Popup_Roll_Mere_Display_Score::RegisterTemplate() {
  eng::AssetRegistry::RegisterTemplate(TemplateName, [] {
    return popup_roll_mere_display_score::BuildTemplate()->GetSceneObject();
  });
}

Popup_Roll_Mere_Display_Score::~Popup_Roll_Mere_Display_Score() {
  if (ZVM::Shell::Controller_ZVM_DisplayScore* view = _view.Get())
    eng::Destroy(view->GetSceneObject());
}

void Popup_Roll_Mere_Display_Score::Closed() {
  if (!_open) return;
  _open = false;
  // Taken out first: the action may destroy this popup's owner, and this popup with it.
  const std::function<void()> action = std::move(_onClose);
  _onPlayAgain = nullptr;
  const eng::ObjPtr<ZVM::Shell::Controller_ZVM_DisplayScore> view = _view;
  const auto alive = _life.Watch();
  if (action) action();
  if (alive.expired()) {
    if (ZVM::Shell::Controller_ZVM_DisplayScore* shown = view.Get()) shown->Dismiss();
    return;
  }
  if (ZVM::Shell::Controller_ZVM_DisplayScore* shown = _view.Get()) shown->Dismiss();
}

void Popup_Roll_Mere_Display_Score::PlayAgain() {
  if (!_open || !_canPlayAgain) return;
  _open = false;
  const std::function<void()> action = std::move(_onPlayAgain);
  _onClose = nullptr;
  if (action) action();
}

void Popup_Roll_Mere_Display_Score::OnClickClose() {
  if (ZVM::Shell::Controller_ZVM_DisplayScore* view = _view.Get()) {
    if (ZVM::Shell::Elements_UI_DisplayScore_Popup* layout = view->currentlyDisplayedElement()) {
      layout->EndGame();
      return;
    }
  }
  Closed();
}

void Popup_Roll_Mere_Display_Score::OnClickPlayAgain() {
  if (!_canPlayAgain) return;
  if (ZVM::Shell::Controller_ZVM_DisplayScore* view = _view.Get()) {
    if (ZVM::Shell::Elements_UI_DisplayScore_Popup* layout = view->currentlyDisplayedElement()) {
      layout->Retry();
      return;
    }
  }
  PlayAgain();
}

}  // namespace Rollmere
