#include "meta/shell/ui/controller_zvm_header.h"

#include <algorithm>
#include <array>

#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/ui/rect_utility.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/ui/animation/kvx_vector_tweeners.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "framework/ui/widgets/kvx_badge.h"
#include "framework/ui/widgets/kvx_toggleable_container.h"
#include "meta/shell/ui/manager_zvm_standard_app.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace ZVM::Shell {

namespace controller_zvm_header_cpp {

using HeaderButton = Base_ZVM_Header_Elements::HeaderButton;

constexpr std::array<HeaderButton, 4> kAllButtons = {HeaderButton::Left, HeaderButton::Right,
                                                     HeaderButton::MidLeft, HeaderButton::MidRight};

float HeightOf(const eng::SceneObject* object) {
  const eng::LayoutRect* rect = object != nullptr ? eng::LayoutRect::Of(object) : nullptr;
  return rect != nullptr ? rect->Size().y : 0.0f;
}

// Parents the button to the slot, at the slot's origin.
void PlaceIn(eng::Button* button, eng::LayoutRect* slot) {
  if (button == nullptr || slot == nullptr) return;
  eng::Transform* transform = button->GetTransform();
  transform->SetParent(slot, false);
  transform->SetLocalPosition({0.0f, 0.0f, transform->LocalPosition().z});
}

eng::Image* ImageOf(eng::Button& button) {
  if (auto* image = dynamic_cast<eng::Image*>(button.TargetGraphic())) return image;
  return button.GetSceneObject()->GetComponent<eng::Image>();
}

void SetLabelRect(eng::Label* label, eng::Vector2 anchorMin, eng::Vector2 anchorMax,
                  eng::Vector2 offsetMin, eng::Vector2 offsetMax,
                  eng::HorizontalTextAlignment horizontal, eng::VerticalTextAlignment vertical) {
  if (label == nullptr) return;
  if (eng::LayoutRect* rect = eng::LayoutRect::Of(label->GetSceneObject())) {
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
  }
  label->SetAlignment(horizontal, vertical);
}

// Counts the layouts still to report for one SetVisibility and runs the caller's callback
// when the last has reported. The broadcast itself holds one count, so layouts that report
// at once cannot finish the round before every layout was asked.
struct VisibilityRound {
  int pending = 1;
  std::function<void()> callback;

  static void Report(const std::shared_ptr<VisibilityRound>& round) {
    if (--round->pending != 0) return;
    const std::function<void()> callback = std::move(round->callback);
    round->callback = nullptr;
    if (callback) callback();
  }
};

}  // namespace controller_zvm_header_cpp

// Field -----------------------------------------------------------------------------------

void Field_ZVM_Header::Init(const std::string& argName, const std::string& argValue) {
  SetName(argName);
  SetValue(argValue);
}

void Field_ZVM_Header::SetName(const std::string& argName) {
  if (eng::Label* label = nameLabel.Get()) label->SetText(argName);
}

void Field_ZVM_Header::SetValue(const std::string& argValue) {
  if (eng::Label* label = valueLabel.Get()) label->SetText(argValue);
}

bool Field_ZVM_Header::isVisible() const {
  return GetSceneObject()->ActiveSelf();
}

void Field_ZVM_Header::SetVisible(bool argVisible) {
  GetSceneObject()->SetActive(argVisible);
}

void Field_ZVM_Header::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(nameLabel);
  remap.Remap(valueLabel);
}

// Arrow -----------------------------------------------------------------------------------

void Arrow_ZVM_Header::Toggle(float duration) {
  if (expanded) {
    Collapse(duration);
  } else {
    Expand(duration);
  }
}

void Arrow_ZVM_Header::Collapse(float duration) {
  expanded = false;
  KVX::Animations::KVXRotationTweener::GetPooledTween(
      ARROW_EXPANDED, ARROW_COLLAPSED, GetTransform(), false, duration, 0.0f,
      KVX::KVXTweenerBase::TweenEasing::IOSEaseInOut, nullptr, KVX::KVXTweenerBase::PlayStyle::Once)
      ->Start();
}

void Arrow_ZVM_Header::Expand(float duration) {
  expanded = true;
  KVX::Animations::KVXRotationTweener::GetPooledTween(
      ARROW_COLLAPSED, ARROW_EXPANDED, GetTransform(), false, duration, 0.0f,
      KVX::KVXTweenerBase::TweenEasing::IOSEaseInOut, nullptr, KVX::KVXTweenerBase::PlayStyle::Once)
      ->Start();
}

// Elements base ---------------------------------------------------------------------------

void Base_ZVM_Header_Elements::HandleLayoutChanged(const KVX::KVXLayout& /*layout*/) {
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  eng::LayoutRect* rect = eng::LayoutRect::Of(GetSceneObject());
  if (ui != nullptr && rect != nullptr) ui->UpdateFullscreenRectTransformToSafeAreaSize(rect);
}

float Base_ZVM_Header_Elements::GetTopPanelSize() const {
  const eng::LayoutRect* rect = eng::LayoutRect::Of(GetSceneObject());
  return GetHeight() - (rect != nullptr ? rect->OffsetMax().y : 0.0f);
}

float Base_ZVM_Header_Elements::GetLeftPanelSize() const {
  const eng::LayoutRect* rect = eng::LayoutRect::Of(GetSceneObject());
  return rect != nullptr ? rect->OffsetMin().x : 0.0f;
}

float Base_ZVM_Header_Elements::GetRightPanelSize() const {
  const eng::LayoutRect* rect = eng::LayoutRect::Of(GetSceneObject());
  return rect != nullptr ? -rect->OffsetMax().x : 0.0f;
}

// Elements --------------------------------------------------------------------------------

void Elements_ZVM_Header::AddField(int argFieldId, const std::string& argFieldName,
                                   const std::string& argFieldValue) {
  if (fieldsById.count(argFieldId) != 0) return;
  const Field_ZVM_Header* templ = fieldTemplate.Get();
  eng::LayoutRect* parent = statsContainer.Get();
  if (templ == nullptr) return;
  Field_ZVM_Header* field = eng::InstantiateComponent(
      templ, parent != nullptr ? parent->GetSceneObject() : GetSceneObject(), false);
  if (field == nullptr) return;
  field->GetSceneObject()->SetAsLastSibling();
  field->Init(argFieldName, argFieldValue);
  fields.emplace_back(field);
  fieldsById[argFieldId] = field;
  CheckLabelLayout();
}

Field_ZVM_Header* Elements_ZVM_Header::GetField(int argFieldId) const {
  auto found = fieldsById.find(argFieldId);
  return found != fieldsById.end() ? found->second.Get() : nullptr;
}

void Elements_ZVM_Header::SetFieldValue(int argFieldId, const std::string& argFieldValue) {
  if (Field_ZVM_Header* field = GetField(argFieldId)) field->SetValue(argFieldValue);
}

void Elements_ZVM_Header::SetFieldVisibility(int argFieldId, bool argIsVisible) {
  Field_ZVM_Header* field = GetField(argFieldId);
  if (field == nullptr || field->isVisible() == argIsVisible) return;
  const eng::ObjPtr<Elements_ZVM_Header> self(this);
  field->SetVisible(argIsVisible);
  if (self) CheckLabelLayout();
}

eng::Button* Elements_ZVM_Header::GetButton(HeaderButton button) const {
  switch (button) {
    case HeaderButton::Left:
      return leftButton.Get();
    case HeaderButton::Right:
      return rightButton.Get();
    case HeaderButton::MidLeft:
      return midLeftButton.Get();
    case HeaderButton::MidRight:
      return midRightButton.Get();
  }
  KVX::KVXLogger::LogWarning(rt::Format(INVALID_BUTTON_WARNING, static_cast<int32_t>(button)));
  return nullptr;
}

void Elements_ZVM_Header::SetButtonCallback(HeaderButton button, Action callback) {
  eng::Button* target = GetButton(button);
  if (target == nullptr) return;
  target->OnClick().RemoveAllListeners();
  if (callback) target->OnClick().AddListener(std::move(callback));
}

void Elements_ZVM_Header::SetButtonVisible(HeaderButton button, bool visible) {
  eng::Button* target = GetButton(button);
  if (target == nullptr) return;
  const eng::ObjPtr<Elements_ZVM_Header> self(this);
  target->GetSceneObject()->SetActive(visible);
  if (self) UpdateButtonPositions();
}

void Elements_ZVM_Header::SetButtonImage(HeaderButton button, const eng::SpritePtr& sprite) {
  eng::Button* target = GetButton(button);
  if (target == nullptr) return;
  if (eng::Image* image = controller_zvm_header_cpp::ImageOf(*target)) image->SetSprite(sprite);
}

void Elements_ZVM_Header::AttachButtonBadge(HeaderButton button,
                                            const KVX::KVXBadge* badgeTemplate) {
  if (eng::Button* target = GetButton(button)) KVX::KVXBadge::Attach(badgeTemplate, target);
}

void Elements_ZVM_Header::RemoveButtonBadge(HeaderButton button) {
  if (eng::Button* target = GetButton(button)) KVX::KVXBadge::Remove(target);
}

void Elements_ZVM_Header::SetAllButtonsInteractable(bool allow) {
  for (HeaderButton button : controller_zvm_header_cpp::kAllButtons) {
    if (eng::Button* target = GetButton(button)) target->SetInteractable(allow);
  }
}

void Elements_ZVM_Header::SetStatsVisible(bool visible, bool animated) {
  KVX::KVXToggleableContainer* container = statsToggleContainer.Get();
  if (container == nullptr) return;
  toggleStatsVisible = visible;
  container->SetVisibility(visible, animated, nullptr);
}

void Elements_ZVM_Header::SetVisibility(bool show, bool animated, Action callback) {
  const eng::ObjPtr<Elements_ZVM_Header> self(this);
  if (KVX::KVXToggleableContainer* container = headerToggleContainer.Get()) {
    KVX::KVXTweenerBase::OnTweenCompletedCallback done = nullptr;
    if (callback) done = std::move(callback);
    container->SetVisibility(show, animated, std::move(done));
  } else if (callback) {
    callback();
  }
  if (self) UpdateBannerAdVisibility(show);
}

float Elements_ZVM_Header::GetHeight() const {
  using controller_zvm_header_cpp::HeightOf;
  const eng::LayoutRect* size = sizeTransform.Get();
  float height = size != nullptr ? std::max(size->Size().y, 0.0f) : 0.0f;
  if (const eng::Image* background = bannerBG.Get())
    height = std::max(height, HeightOf(background->GetSceneObject()));
  if (const eng::Button* left = leftButton.Get())
    height = std::max(height, HeightOf(left->GetSceneObject()));
  if (const eng::Button* right = rightButton.Get())
    height = std::max(height, HeightOf(right->GetSceneObject()));
  if (const Objectives::Elements_ZVM_Objective_Header* objective = objectiveContent()) {
    if (objectiveHeaderElements->GetSceneObject()->ActiveInHierarchy()) {
      height = std::max(height, objective->GetHeight());
    }
  }
  return height;
}

float Elements_ZVM_Header::GetWidth() const {
  const eng::Image* background = bannerBG.Get();
  const eng::LayoutRect* rect =
      background != nullptr ? eng::LayoutRect::Of(background->GetSceneObject()) : nullptr;
  return rect != nullptr ? rect->Size().x : 0.0f;
}

bool Elements_ZVM_Header::BlocksScreenPoint(const eng::Vector2& point,
                                            const eng::Camera* uiCamera) {
  blockingRectTransforms.clear();
  if (const eng::Image* background = bannerBG.Get()) {
    if (eng::LayoutRect* rect = eng::LayoutRect::Of(background->GetSceneObject()))
      blockingRectTransforms.push_back(rect);
  }
  for (HeaderButton button : controller_zvm_header_cpp::kAllButtons) {
    const eng::Button* target = GetButton(button);
    if (target == nullptr || !target->GetSceneObject()->ActiveInHierarchy()) continue;
    if (eng::LayoutRect* rect = eng::LayoutRect::Of(target->GetSceneObject()))
      blockingRectTransforms.push_back(rect);
  }
  for (const eng::LayoutRect* rect : blockingRectTransforms) {
    if (eng::RectUtility::RectangleContainsScreenPoint(*rect, point, uiCamera)) return true;
  }
  return false;
}

void Elements_ZVM_Header::SwapHeaderButtonLocations() {
  if (!leftButtonPosition || !rightButtonPosition) {
    KVX::KVXLogger::LogError("SwapHeaderButtonLocations: one or both buttons positions are null");
    return;
  }
  for (eng::LayoutRect* slot : {leftButtonPosition.Get(), rightButtonPosition.Get(),
                                midLeftButtonPosition.Get(), midRightButtonPosition.Get()}) {
    if (slot != nullptr)
      eng::RectUtility::FlipLayoutOnAxis(*slot, eng::LayoutRect::Axis::Horizontal, false, false);
  }
}

void Elements_ZVM_Header::CheckLabelLayout() {
  if (visibleLabelsForVerticalTextLayout < 0) return;
  std::vector<Field_ZVM_Header*> visible;
  for (const eng::ObjPtr<Field_ZVM_Header>& entry : fields) {
    Field_ZVM_Header* field = entry.Get();
    if (field != nullptr && field->isVisible()) visible.push_back(field);
  }
  const int count = static_cast<int>(visible.size());
  const TextLayout layout =
      count < visibleLabelsForVerticalTextLayout ? TextLayout::Horizontal : TextLayout::Vertical;
  for (int i = 0; i < count; ++i)
    ApplyLayout(*visible[static_cast<std::size_t>(i)], i, count, layout);
}

void Elements_ZVM_Header::ApplyLayout(Field_ZVM_Header& field, int index, int count,
                                      TextLayout layout) const {
  using controller_zvm_header_cpp::SetLabelRect;
  using H = eng::HorizontalTextAlignment;
  using V = eng::VerticalTextAlignment;
  eng::LayoutRect* rect = eng::LayoutRect::Of(field.GetSceneObject());
  const float n = static_cast<float>(count);
  const float i = static_cast<float>(index);
  if (rect != nullptr) {
    rect->SetAnchorMin({i / n, 0.0f});
    rect->SetAnchorMax({(i + 1.0f) / n, 1.0f});
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
  }
  if (field.hasManualLayout) return;
  const float h = horizontalSpacing * 0.5f;
  const float split = count < 2 ? 0.5f : labelToValueHorizontal;
  if (layout == TextLayout::Horizontal) {
    if (index == 2 && rect != nullptr) {
      rect->SetOffsetMin({secondToThirdHorizontalFudgeSpacing, 0.0f});
      rect->SetOffsetMax({secondToThirdHorizontalFudgeSpacing, 0.0f});
    }
    SetLabelRect(field.nameLabel.Get(), {0.0f, 0.0f}, {split, 1.0f}, {h, 0.0f},
                 {-labelHorizontalValueSpacing, 0.0f}, H::Right, V::Middle);
    SetLabelRect(field.valueLabel.Get(), {split, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {-h, 0.0f},
                 H::Left, V::Middle);
    return;
  }
  const float nameShare = labelToValueVertical;
  SetLabelRect(field.nameLabel.Get(), {0.0f, 1.0f - nameShare}, {1.0f, 1.0f}, {h, 0.0f}, {-h, 0.0f},
               H::Center, V::Bottom);
  SetLabelRect(field.valueLabel.Get(), {0.0f, 0.0f}, {1.0f, 1.0f - nameShare}, {h, 0.0f},
               {-h, 0.0f}, H::Center, V::Top);
}

void Elements_ZVM_Header::SetHeaderContentMode(HeaderContentMode mode) {
  const eng::ObjPtr<Elements_ZVM_Header> self(this);
  if (eng::LayoutRect* stats = statsContainer.Get())
    stats->GetSceneObject()->SetActive(mode == HeaderContentMode::Stats);
  if (!self) return;
  if (Objectives::Elements_ZVM_Objective_Header* objective = objectiveHeaderElements.Get()) {
    objective->GetSceneObject()->SetActive(mode == HeaderContentMode::Objective);
  }
}

void Elements_ZVM_Header::HandleHandednessChanged(KVX::KVXHandedness handedness) {
  if (handedness == currentHandedness) return;
  currentHandedness = handedness;
  UpdateButtonPositions();
}

void Elements_ZVM_Header::UpdateButtonPositions() {
  using controller_zvm_header_cpp::PlaceIn;
  if (!buttonsSwapWithHandedness) return;
  const bool leftHanded = currentHandedness == KVX::KVXHandedness::Left;
  eng::LayoutRect* near = leftHanded ? rightButtonPosition.Get() : leftButtonPosition.Get();
  eng::LayoutRect* far = leftHanded ? leftButtonPosition.Get() : rightButtonPosition.Get();
  eng::Button* left = leftButton.Get();
  eng::Button* right = rightButton.Get();
  const bool leftShown = left != nullptr && left->GetSceneObject()->ActiveSelf();
  if (left != nullptr) PlaceIn(left, leftShown ? near : far);
  if (right != nullptr) PlaceIn(right, leftShown ? far : near);
  eng::Button* midLeft = midLeftButton.Get();
  eng::Button* midRight = midRightButton.Get();
  const bool midLeftShown = midLeft != nullptr && midLeft->GetSceneObject()->ActiveSelf();
  if (midLeft != nullptr)
    PlaceIn(midLeft, midLeftShown ? midRightButtonPosition.Get() : midLeftButtonPosition.Get());
  if (midRight != nullptr) {
    PlaceIn(midRight, midLeftShown ? midLeftButtonPosition.Get() : midRightButtonPosition.Get());
  }
}

void Elements_ZVM_Header::HandleLayoutChanged(const KVX::KVXLayout& layout) {
  const eng::ObjPtr<Elements_ZVM_Header> self(this);
  Base_ZVM_Header_Elements::HandleLayoutChanged(layout);
  if (!self) return;
  UpdateBannerAdVisibility(true);
  if (!self) return;
  SetStatsVisible(toggleStatsVisible, false);
  if (!self) return;
  UpdateButtonPositions();
  if (Objectives::Elements_ZVM_Objective_Header* objective = objectiveContent()) {
    objective->HandleScreenSizeChanged(layout, [self] {
      if (Elements_ZVM_Header* live = self.Get()) live->OnObjectiveLayoutChanged();
    });
  }
}

void Elements_ZVM_Header::SetFloatingButtonPosition(const eng::Vector3& worldPosition,
                                                    KVX::PivotPreset pivot, Action done) {
  const eng::ObjPtr<Elements_ZVM_Header> self(this);
  if (eng::LayoutRect* container = floatingButtonsContainer.Get()) {
    const eng::ObjPtr<eng::LayoutRect> live(container);
    KVX::RectTransformExtensions::SetPivot(*container, pivot);
    container->SetPosition({worldPosition.x, worldPosition.y, container->Position().z});
    UpdateButtonPositions();
    // Switching it off and on again has the engine lay it out anew.
    if (live) live->GetSceneObject()->SetActive(false);
    if (live) live->GetSceneObject()->SetActive(true);
  }
  if (done) done();
}

void Elements_ZVM_Header::UpdateBannerAdVisibility(bool visible) {
  if (visible && areBannerAdsSupported()) TryToShowBannerAd();
}

bool Elements_ZVM_Header::areBannerAdsSupported() const {
  Manager_ZVM_Standard_App* app = Manager_ZVM_Standard_App::zvmInstance();
  if (app == nullptr || !app->ShouldPlayfieldBannerAdsBeEnabledForPlayer()) return false;
  // The player's answer may have taken the UI manager away.
  Manager_ZVM_Standard_UI* ui = Manager_ZVM_Standard_UI::zvmInstance();
  return ui != nullptr && ui->ShouldCurrentLayoutEnableHeaderBannerAds();
}

void Elements_ZVM_Header::ConfigureObjectiveDisplay(const Objectives::Goal_ZVM_Objective* goal,
                                                    bool achieved) {
  if (Objectives::Elements_ZVM_Objective_Header* objective = objectiveContent())
    objective->ConfigureObjectiveDisplay(goal, achieved);
}

void Elements_ZVM_Header::UpdateObjectiveProgressDisplay(
    const Objectives::Goal_ZVM_Objective* goal) {
  if (Objectives::Elements_ZVM_Objective_Header* objective = objectiveContent())
    objective->UpdateObjectiveProgressDisplay(goal);
}

void Elements_ZVM_Header::SetObjectiveDisplayAchievedState(bool achieved) {
  if (Objectives::Elements_ZVM_Objective_Header* objective = objectiveContent())
    objective->SetObjectiveDisplayAchievedState(achieved);
}

void Elements_ZVM_Header::SetObjectiveDecorationImages(const eng::SpritePtr& left,
                                                       const eng::SpritePtr& right) {
  if (Objectives::Elements_ZVM_Objective_Header* objective = objectiveContent())
    objective->SetObjectiveDecorationImages(left, right);
}

void Elements_ZVM_Header::SetObjectiveDecorationColors(const eng::Color& left,
                                                       const eng::Color& right) {
  if (Objectives::Elements_ZVM_Objective_Header* objective = objectiveContent())
    objective->SetObjectiveDecorationColors(left, right);
}

void Elements_ZVM_Header::SetObjectiveContainerVisibility(bool visible) {
  if (Objectives::Elements_ZVM_Objective_Header* objective = objectiveContent())
    objective->SetObjectiveContainerVisibility(visible);
}

void Elements_ZVM_Header::ResetObjectiveContainerState() {
  if (Objectives::Elements_ZVM_Objective_Header* objective = objectiveContent())
    objective->ResetObjectiveContainerState();
}

void Elements_ZVM_Header::PrepareForObjectiveIntroAnimation() {
  if (Objectives::Elements_ZVM_Objective_Header* objective = objectiveContent())
    objective->PrepareForObjectiveIntroAnimation();
}

void Elements_ZVM_Header::PlayObjectiveIntroAnimation(KVX::KVXBackgroundDimmer* dimmer,
                                                      float reduceAnimByPercentage) {
  if (Objectives::Elements_ZVM_Objective_Header* objective = objectiveContent()) {
    objective->PlayObjectiveIntroAnimation(dimmer, reduceAnimByPercentage);
  }
}

void Elements_ZVM_Header::PlayObjectiveCompleteAnimation(KVX::KVXBackgroundDimmer* dimmer,
                                                         Action argOnComplete) {
  if (Objectives::Elements_ZVM_Objective_Header* objective = objectiveContent()) {
    objective->PlayObjectiveCompleteAnimation(dimmer, std::move(argOnComplete));
  } else if (argOnComplete) {
    // Nothing to play: the caller waiting for the end goes on.
    argOnComplete();
  }
}

void Elements_ZVM_Header::CleanUpObjectiveCompleteAnimationSequence() {
  Objectives::Elements_ZVM_Objective_Header* objective = objectiveContent();
  if (objective == nullptr) return;
  const eng::ObjPtr<Objectives::Elements_ZVM_Objective_Header> live(objectiveHeaderElements);
  objective->CleanUpObjectiveAnimationSequence(false, false);
  if (live) objective->ResetObjectiveContainerState();
}

bool Elements_ZVM_Header::IsObjectiveHeaderAnimationPlaying() const {
  const Objectives::Elements_ZVM_Objective_Header* objective = objectiveContent();
  return objective != nullptr && objective->IsTweenSequencePlaying();
}

void Elements_ZVM_Header::RemapReferences(const eng::ObjectRemap& remap) {
  Base_ZVM_Header_Elements::RemapReferences(remap);
  remap.Remap(bannerBG);
  remap.Remap(sizeTransform);
  remap.Remap(statsContainer);
  remap.Remap(floatingButtonsContainer);
  remap.Remap(fieldTemplate);
  remap.Remap(headerToggleContainer);
  remap.Remap(statsToggleContainer);
  remap.Remap(leftButtonPosition);
  remap.Remap(rightButtonPosition);
  remap.Remap(midLeftButtonPosition);
  remap.Remap(midRightButtonPosition);
  remap.Remap(leftButton);
  remap.Remap(rightButton);
  remap.Remap(midLeftButton);
  remap.Remap(midRightButton);
  remap.Remap(objectiveHeaderElements);
  for (eng::ObjPtr<Field_ZVM_Header>& field : fields) remap.Remap(field);
  for (auto& entry : fieldsById) remap.Remap(entry.second);
}

// Controller ------------------------------------------------------------------------------

Controller_ZVM_Header::Controller_ZVM_Header(const Controller_ZVM_Header& other)
    : KVX::KVXIUpdatable(other),
      Cloneable(other),
      KVX::KVXIPersistentUI(other),
      currentHeaderContentMode(other.currentHeaderContentMode),
      _dimmer(other._dimmer) {}

void Controller_ZVM_Header::Init(const KVX::KVXLayout& currentLayout,
                                 const KVX::KVXLayout& supportedLayouts) {
  const eng::ObjPtr<Controller_ZVM_Header> self(this);
  KVXMultiLayoutUI::Init(currentLayout, supportedLayouts);
  if (!self) return;
  ForEachLayout([](Base_ZVM_Header_Elements* elements) { elements->CheckLabelLayout(); });
  if (!self) return;
  SetStatsContainerVisiblity(false, false);
  if (!self) return;
  SetHeaderContentMode(HeaderContentMode::Stats);
}

void Controller_ZVM_Header::DoFirstUpdate() {
  const eng::ObjPtr<Controller_ZVM_Header> self(this);
  KVXMultiLayoutUI::DoFirstUpdate();
  if (!self) return;
  StopListening();
  Manager_ZVM_Standard_UI* ui = Manager_ZVM_Standard_UI::zvmInstance();
  if (ui == nullptr) return;
  ui->onViewBlocked += rt::Bind(this, &Controller_ZVM_Header::UpdateBannerAdVisibility);
  ui->onLastViewPopped += rt::Bind(this, &Controller_ZVM_Header::UpdateBannerAdVisibility);
  listeningTo_ = ui;
}

void Controller_ZVM_Header::HandleLayoutChanged(KVX::KVXLayout currentLayout) {
  const eng::ObjPtr<Controller_ZVM_Header> self(this);
  KVXMultiLayoutUI::HandleLayoutChanged(currentLayout);
  if (!self) return;
  ForEachLayout([currentLayout](Base_ZVM_Header_Elements* elements) {
    elements->HandleLayoutChanged(currentLayout);
  });
}

void Controller_ZVM_Header::HandleHandednessChanged(KVX::KVXHandedness handedness) {
  ForEachLayout([handedness](Base_ZVM_Header_Elements* elements) {
    elements->HandleHandednessChanged(handedness);
  });
}

void Controller_ZVM_Header::AddField(int argFieldId, const std::string& argFieldName,
                                     const std::string& argFieldValue) {
  ForEachLayout([&](Base_ZVM_Header_Elements* elements) {
    elements->AddField(argFieldId, argFieldName, argFieldValue);
  });
}

void Controller_ZVM_Header::SetFieldValue(int argFieldId, const std::string& argFieldValue) {
  ForEachLayout([&](Base_ZVM_Header_Elements* elements) {
    elements->SetFieldValue(argFieldId, argFieldValue);
  });
}

void Controller_ZVM_Header::SetFieldVisibility(int argFieldId, bool argIsVisible) {
  ForEachLayout([&](Base_ZVM_Header_Elements* elements) {
    elements->SetFieldVisibility(argFieldId, argIsVisible);
  });
}

void Controller_ZVM_Header::SetButtonVisible(HeaderButton button, bool visible) {
  ForEachLayout(
      [&](Base_ZVM_Header_Elements* elements) { elements->SetButtonVisible(button, visible); });
}

void Controller_ZVM_Header::SetButtonCallback(HeaderButton button, Action callback) {
  ForEachLayout(
      [&](Base_ZVM_Header_Elements* elements) { elements->SetButtonCallback(button, callback); });
}

void Controller_ZVM_Header::SetButtonSprite(HeaderButton button, const eng::SpritePtr& sprite) {
  ForEachLayout(
      [&](Base_ZVM_Header_Elements* elements) { elements->SetButtonImage(button, sprite); });
}

void Controller_ZVM_Header::AttachButtonBadge(HeaderButton button,
                                              const KVX::KVXBadge* badgeTemplate) {
  ForEachLayout([&](Base_ZVM_Header_Elements* elements) {
    elements->AttachButtonBadge(button, badgeTemplate);
  });
}

void Controller_ZVM_Header::RemoveButtonBadge(HeaderButton button) {
  ForEachLayout([&](Base_ZVM_Header_Elements* elements) { elements->RemoveButtonBadge(button); });
}

void Controller_ZVM_Header::SetAllButtonsInteractable(bool allow) {
  ForEachLayout(
      [allow](Base_ZVM_Header_Elements* elements) { elements->SetAllButtonsInteractable(allow); });
}

void Controller_ZVM_Header::SetStatsContainerVisiblity(bool shouldShow, bool animate) {
  ForEachLayout(
      [&](Base_ZVM_Header_Elements* elements) { elements->SetStatsVisible(shouldShow, animate); });
}

void Controller_ZVM_Header::SetVisibility(bool argShouldShow, bool argAnimated,
                                          Action argCallback) {
  using controller_zvm_header_cpp::VisibilityRound;
  const eng::ObjPtr<Controller_ZVM_Header> self(this);
  auto round = std::make_shared<VisibilityRound>();
  round->callback = std::move(argCallback);
  ForEachLayout([&](Base_ZVM_Header_Elements* elements) {
    ++round->pending;
    elements->SetVisibility(argShouldShow, argAnimated,
                            [round] { VisibilityRound::Report(round); });
  });
  // A header destroyed while it was being shown or hidden reports to nobody.
  if (!self) return;
  VisibilityRound::Report(round);
}

void Controller_ZVM_Header::SetHeaderContentMode(HeaderContentMode mode) {
  currentHeaderContentMode = mode;
  ForEachLayout([this](Base_ZVM_Header_Elements* elements) {
    elements->SetHeaderContentMode(currentHeaderContentMode);
  });
}

void Controller_ZVM_Header::ConfigureObjectiveDisplay(const Objectives::Goal_ZVM_Objective* goal,
                                                      bool achieved) {
  ForEachLayout([&](Base_ZVM_Header_Elements* elements) {
    elements->ConfigureObjectiveDisplay(goal, achieved);
  });
}

void Controller_ZVM_Header::UpdateObjectiveProgressDisplay(
    const Objectives::Goal_ZVM_Objective* goal) {
  ForEachLayout(
      [&](Base_ZVM_Header_Elements* elements) { elements->UpdateObjectiveProgressDisplay(goal); });
}

void Controller_ZVM_Header::SetObjectiveDisplayAchievedState(bool achieved) {
  ForEachLayout([&](Base_ZVM_Header_Elements* elements) {
    elements->SetObjectiveDisplayAchievedState(achieved);
  });
}

void Controller_ZVM_Header::SetObjectiveDecorationImages(const eng::SpritePtr& left,
                                                         const eng::SpritePtr& right) {
  ForEachLayout([&](Base_ZVM_Header_Elements* elements) {
    elements->SetObjectiveDecorationImages(left, right);
  });
}

void Controller_ZVM_Header::SetObjectiveDecorationColors(const eng::Color& left,
                                                         const eng::Color& right) {
  ForEachLayout([&](Base_ZVM_Header_Elements* elements) {
    elements->SetObjectiveDecorationColors(left, right);
  });
}

void Controller_ZVM_Header::SetObjectiveContainerVisibility(bool visible) {
  ForEachLayout([&](Base_ZVM_Header_Elements* elements) {
    elements->SetObjectiveContainerVisibility(visible);
  });
}

void Controller_ZVM_Header::ResetObjectiveContainerState() {
  ForEachLayout(
      [](Base_ZVM_Header_Elements* elements) { elements->ResetObjectiveContainerState(); });
}

void Controller_ZVM_Header::CleanUpObjectiveCompleteAnimation() {
  ForEachLayout([](Base_ZVM_Header_Elements* elements) {
    elements->CleanUpObjectiveCompleteAnimationSequence();
  });
}

void Controller_ZVM_Header::SwapPortraitButtonPositions() {
  ForEachLayout([](Base_ZVM_Header_Elements* elements) {
    if (elements->layoutType().IsOrientationMatch(KVX::KVXLayout::LayoutOrientations::Portrait)) {
      elements->SwapHeaderButtonLocations();
    }
  });
}

void Controller_ZVM_Header::PrepareForObjectiveIntroAnimation() {
  if (Base_ZVM_Header_Elements* elements = currentlyDisplayedElement())
    elements->PrepareForObjectiveIntroAnimation();
}

bool Controller_ZVM_Header::IsObjectiveHeaderAnimationPlaying() const {
  const Base_ZVM_Header_Elements* elements = currentlyDisplayedElement();
  return elements != nullptr && elements->IsObjectiveHeaderAnimationPlaying();
}

void Controller_ZVM_Header::PlayObjectiveIntroAnimation(float reduceAnimByPercentage) {
  if (Base_ZVM_Header_Elements* elements = currentlyDisplayedElement()) {
    elements->PlayObjectiveIntroAnimation(dimmer(), reduceAnimByPercentage);
  }
}

void Controller_ZVM_Header::PlayObjectiveCompleteAnimation(Action argOnComplete) {
  if (Base_ZVM_Header_Elements* elements = currentlyDisplayedElement()) {
    elements->PlayObjectiveCompleteAnimation(dimmer(), std::move(argOnComplete));
  } else if (argOnComplete) {
    argOnComplete();
  }
}

eng::Button* Controller_ZVM_Header::GetButton(HeaderButton button) const {
  const Base_ZVM_Header_Elements* elements = currentlyDisplayedElement();
  return elements != nullptr ? elements->GetButton(button) : nullptr;
}

float Controller_ZVM_Header::GetHeight() const {
  const Base_ZVM_Header_Elements* elements = currentlyDisplayedElement();
  return elements != nullptr ? elements->GetHeight() : 0.0f;
}

float Controller_ZVM_Header::GetWidth() const {
  const Base_ZVM_Header_Elements* elements = currentlyDisplayedElement();
  return elements != nullptr ? elements->GetWidth() : 0.0f;
}

float Controller_ZVM_Header::GetTopPanelSize() const {
  const Base_ZVM_Header_Elements* elements = currentlyDisplayedElement();
  return elements != nullptr ? elements->GetTopPanelSize() : 0.0f;
}

float Controller_ZVM_Header::GetLeftPanelSize() const {
  const Base_ZVM_Header_Elements* elements = currentlyDisplayedElement();
  return elements != nullptr ? elements->GetLeftPanelSize() : 0.0f;
}

float Controller_ZVM_Header::GetRightPanelSize() const {
  const Base_ZVM_Header_Elements* elements = currentlyDisplayedElement();
  return elements != nullptr ? elements->GetRightPanelSize() : 0.0f;
}

bool Controller_ZVM_Header::BlocksScreenPoint(const eng::Vector2& point,
                                              const eng::Camera* uiCamera) const {
  Base_ZVM_Header_Elements* elements = currentlyDisplayedElement();
  return elements != nullptr && elements->BlocksScreenPoint(point, uiCamera);
}

void Controller_ZVM_Header::SetFloatingButtonPosition(const eng::Vector3& worldPosition,
                                                      KVX::PivotPreset pivot) {
  Base_ZVM_Header_Elements* elements = currentlyDisplayedElement();
  if (elements == nullptr) return;
  const eng::ObjPtr<Controller_ZVM_Header> self(this);
  elements->SetFloatingButtonPosition(worldPosition, pivot, [self] {
    if (Controller_ZVM_Header* live = self.Get()) live->RaiseFloatingButtonRepositioned();
  });
}

void Controller_ZVM_Header::UpdateBannerAdVisibility() {
  if (auto* elements = dynamic_cast<Elements_ZVM_Header*>(currentlyDisplayedElement())) {
    elements->UpdateBannerAdVisibility(true);
  }
}

void Controller_ZVM_Header::StopListening() {
  if (Manager_ZVM_Standard_UI* ui = listeningTo_.Get()) {
    ui->onViewBlocked -= rt::Bind(this, &Controller_ZVM_Header::UpdateBannerAdVisibility);
    ui->onLastViewPopped -= rt::Bind(this, &Controller_ZVM_Header::UpdateBannerAdVisibility);
  }
  listeningTo_.Reset();
}

void Controller_ZVM_Header::OnDestroy() {
  StopListening();
  KVXMultiLayoutUI::OnDestroy();
}

void Controller_ZVM_Header::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutUI::RemapReferences(remap);
  remap.Remap(_dimmer);
}

}  // namespace ZVM::Shell
