/*
 * Shows a looping carousel of avatars to pick from, with title, header, name row, done and back
 * buttons. The controller passes settings to the elements view of each layout; a view feeds and
 * decorates its carousel, and the cells draw. The choice is each view's lastKnownDataIndex, and a
 * change travels through the controller to the other layouts. Avatars and SetData have to come
 * before ViewWillBeShown, which wires the views and jumps to the start. Callbacks can destroy a
 * view, so code that goes on after one tests a handle to itself first.
 */
#include "meta/shell/ui/controller_zvm_avatar_selector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/math/mathf.h"
#include "engine/runtime/delegate.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/app/kvx_frame_rate_limiter.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "meta/progression/audio/manager_zvm_audio.h"

namespace ZVM::Shell {

namespace avatar_selector_detail {

// Brings an index into 0..count-1. In C++ the remainder keeps the sign of the index, hence the
// correction: with 5 entries, -1 gives -1 and then 4, while 7 gives 2. An empty list returns the
// index unchanged, which also avoids dividing by zero.
int32_t Wrap(int32_t index, int32_t count) {
  if (count <= 0) return index;
  const int32_t r = index % count;
  return r < 0 ? r + count : r;
}

using eng::UiBuilder;

// A button with a caption over the whole of it.
eng::Button* CaptionedButton(eng::SceneObject* parent, const std::string& name,
                             eng::Vector2 position, eng::Vector2 size) {
  eng::Button* button = UiBuilder::Button(parent, name, position, size);
  UiBuilder::Text(button->GetSceneObject(), "Caption", {0, 0}, {0, 0}, eng::UiAnchors::Span());
  return button;
}

}  // namespace avatar_selector_detail

using avatar_selector_detail::Wrap;

// ---- cell

void Cell_ZVM_Avatar_Selector::SetImage(const std::shared_ptr<eng::Sprite>& sprite) {
  if (avatarImage) avatarImage->SetSprite(sprite);
}

void Cell_ZVM_Avatar_Selector::SetScale(float s) {
  // Scales the background and not the cell itself, so the size the carousel lays out by stays the
  // same while the avatar on the background shrinks or grows with it.
  if (cellBgImage) cellBgImage->GetTransform()->SetLocalScale({s, s, 1.0f});
}

void Cell_ZVM_Avatar_Selector::SetAlpha(float a) {
  // Clamped because the value comes from a curve, which may run past 0 or 1.
  if (canvasGroup) canvasGroup->SetAlpha(eng::Mathf::Clamp01(a));
}

void Cell_ZVM_Avatar_Selector::RemapReferences(const eng::ObjectRemap& remap) {
  // The base class has handles of its own, so it has to be remapped along with the ones added
  // here.
  View_ZVM_Carousel_Scroller_Cell::RemapReferences(remap);
  remap.Remap(avatarImage);
  remap.Remap(cellBgImage);
  remap.Remap(canvasGroup);
}

// ---- elements

void Elements_ZVM_Avatar_Selector::Init(std::function<void(int32_t)> argOnLastKnownIndexChanged) {
  const eng::ObjPtr<Elements_ZVM_Avatar_Selector> self(this);
  // Init runs whenever the controller is about to be shown. Without this flag a second showing
  // would add the button listeners again and one press would act twice.
  if (!wired_) {
    if (doneButton)
      doneButton->OnClick().AddListener(
          rt::Bind(this, &Elements_ZVM_Avatar_Selector::OnDoneButtonPressed));
    if (editNameButton) {
      editNameButton->OnClick().AddListener(
          rt::Bind(this, &Elements_ZVM_Avatar_Selector::OnEditNameButtonPressed));
    }
    if (backButton) {
      backButton->OnClick().AddListener([self] {
        if (!self) return;
        // The action is copied before it is called, because it may replace the member or destroy
        // the view that holds it. The other callbacks in this class are called the same way.
        const std::function<void()> action = self->onBackButtonPressed;
        if (action) action();
      });
    }
    wired_ = true;
  }
  onLastKnownIndexChanged = std::move(argOnLastKnownIndexChanged);
  if (eng::LayoutRect* cellRect =
          cellPrefab ? eng::LayoutRect::Of(cellPrefab->GetSceneObject()) : nullptr) {
    // The template's width serves as the size of all cells; without a template the earlier value
    // stays.
    savedCellViewSize = cellRect->Size().x;
  }
  Scroller_ZVM_Carousel* scroller = carousel.Get();
  if (scroller == nullptr) return;
  carouselTransform = scroller->scrollRect();
  // The delegate and data source are set before ReloadData, since the reload asks this view for
  // the number, size and content of the cells.
  scroller->SetCarouselDelegate(this);
  scroller->SetDataSource(this);
  if (eng::LayoutRect* content = scroller->container()) content->SetAnchoredPosition({0, 0});
  scroller->ReloadData(0.0f);
  // The reload calls back into other code, so both the view and the carousel are tested again
  // before use.
  if (!self || !carousel) return;
  carouselCanvasGroup = scroller->GetSceneObject()->GetOrAddComponent<eng::CanvasGroup>();
  // These two actions are assigned and not added, so a repeated Init replaces them and they need
  // no guard.
  scroller->onDragEndedAction = [self] {
    if (!self || !self->carousel) return;
    // Each avatar reaching the centre while the swipe settles ticks once.
    auto centred = std::make_shared<int32_t>(self->GetCurrDataIndexFromCarousel());
    self->carousel->Snap([self, centred](float) {
      if (!self) return;
      const int32_t now = self->GetCurrDataIndexFromCarousel();
      // The step runs many times while one avatar is centred; comparing with the shared last value
      // limits the tick to a change. The value is held by a shared pointer so that copies of the
      // step see the same one.
      if (now == *centred) return;
      *centred = now;
      self->PlayHook(true);
    });
  };
  scroller->onPointerClickAction = [self](eng::PointerEventData& data) {
    if (self) self->OnCarouselClicked(data);
  };
  // Snapped listeners add up, so those of an earlier Init are cleared first.
  scroller->ClearSnappedListeners();
  scroller->AddSnappedListener(
      [self](eng::RecyclingScroller&, int, int, eng::RecyclingScrollerCell*) {
        // Records where the swipe came to rest. No sound is asked for, as the steps above have
        // ticked on the way.
        if (self) self->SetLastKnownDataIndex(self->GetCurrDataIndexFromCarousel(), false);
      });
}

void Elements_ZVM_Avatar_Selector::LoadWithAvatarDefinitions(
    const std::vector<Definition_ZVM_Avatar>& argAvatars) {
  // Replaces the list only. The carousel is not reloaded until Init, so a list loaded after that
  // does not reach the cells by this call.
  avatars = argAvatars;
}

void Elements_ZVM_Avatar_Selector::SetTitleText(const std::string& argText) {
  if (titleText) titleText->SetText(argText);
}

void Elements_ZVM_Avatar_Selector::SetHeaderText(const std::string& argText) {
  if (headerText) headerText->SetText(argText);
}

void Elements_ZVM_Avatar_Selector::SetEditNameText(const std::string& nickname) {
  if (editNameText) editNameText->SetText(nickname);
}

void Elements_ZVM_Avatar_Selector::SetEditNameVisible(bool argIsVisible) {
  if (editNameContainer) editNameContainer->SetActive(argIsVisible);
}

void Elements_ZVM_Avatar_Selector::DisablePlayerNameEditBox() {
  if (editNameButtonContainer) editNameButtonContainer->SetActive(false);
}

int32_t Elements_ZVM_Avatar_Selector::GetCurrDataIndexFromCarousel() const {
  const Scroller_ZVM_Carousel* scroller = carousel.Get();
  const eng::LayoutRect* rect = carouselTransform.Get();
  // Without a carousel to measure, the last recorded choice stands.
  if (scroller == nullptr || rect == nullptr) return lastKnownDataIndex;
  // Looks up the cell under the middle of the visible part: at scroll position 600 with a width of
  // 900 that is the cell at 1050. A looping carousel can have more cells than avatars, so the
  // result is wrapped: cell 7 of 5 avatars is avatar 2.
  const int cell =
      scroller->GetCellViewIndexAtPosition(scroller->ScrollPosition() + 0.5f * rect->Size().x);
  return Wrap(cell, static_cast<int32_t>(avatars.size()));
}

void Elements_ZVM_Avatar_Selector::SetLastKnownDataIndex(int32_t argIndex, bool argPlaySound) {
  const eng::ObjPtr<Elements_ZVM_Avatar_Selector> self(this);
  const int32_t index = Wrap(argIndex, static_cast<int32_t>(avatars.size()));
  // This test ends the round trip through the controller. If view A moves from 2 to 3, the
  // controller sends 3 to all views: A already has it and returns, B stores it and reports once
  // more, and then both return.
  if (index == lastKnownDataIndex) return;
  // Stored before the callback runs, because the callback leads back into this method and would
  // not stop otherwise.
  lastKnownDataIndex = index;
  const std::function<void(int32_t)> changed = onLastKnownIndexChanged;
  if (changed) changed(index);
  if (self && argPlaySound) PlayHook(true);
}

// Records the choice first and scrolls second. If the carousel is hidden or not laid out yet, the
// index is still kept, and Resync moves the carousel to it once the view is enabled again.
void Elements_ZVM_Avatar_Selector::JumpToDataIndex(int32_t argIndex, float argTweenTime,
                                                   eng::ScrollerTween argTweenType,
                                                   bool argPlaySound) {
  const eng::ObjPtr<Elements_ZVM_Avatar_Selector> self(this);
  SetLastKnownDataIndex(argIndex, false);
  if (!self) return;
  Scroller_ZVM_Carousel* scroller = carousel.Get();
  if (scroller == nullptr || !scroller->GetSceneObject()->ActiveInHierarchy() ||
      !scroller->HasValidLayout())
    return;
  // Ends a movement in progress, which would otherwise compete with the jump.
  scroller->StopScrolling();
  eng::RecyclingScroller::TweenStep step;
  if (argPlaySound) {
    // Ticks for avatars passing the centre during the tween; without sound the step stays empty.
    auto centred = std::make_shared<int32_t>(GetCurrDataIndexFromCarousel());
    step = [self, centred](float) {
      if (!self) return;
      const int32_t now = self->GetCurrDataIndexFromCarousel();
      if (now == *centred) return;
      *centred = now;
      self->PlayHook(true);
    };
  }
  // Uses the carousel's snap offset and spacing, so an avatar jumped to rests where a snap would
  // have left it.
  scroller->JumpToDataIndex(Wrap(argIndex, static_cast<int32_t>(avatars.size())),
                            scroller->snapJumpToOffset, scroller->snapJumpToOffset,
                            scroller->snapUseCellSpacing, argTweenType, argTweenTime, {},
                            std::move(step));
}

void Elements_ZVM_Avatar_Selector::OnCarouselClicked(eng::PointerEventData& eventData) {
  // A press that turned into a drag is a swipe and must not also count as a tap on the side.
  if (eventData.dragging) return;
  const eng::LayoutRect* rect = carouselTransform.Get();
  if (rect == nullptr) return;
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  const eng::Camera* camera = ui != nullptr ? ui->GetUiCamera() : nullptr;
  // The two edges are converted to screen points because the event position is in screen space.
  const auto corners = rect->WorldCorners();
  const float left = eng::RectUtility::WorldToScreenPoint(camera, corners[0]).x;
  const float right = eng::RectUtility::WorldToScreenPoint(camera, corners[2]).x;
  const float width = right - left;
  // Gives the tap's place across the carousel as 0..1. With edges at 100 and 900, a tap at 180
  // gives 0.1; if the side ratio were 0.2, that moves left, anything above 0.8 moves right and the
  // middle does nothing. A zero width gives 0 instead of a division by zero.
  const float f = width == 0.0f ? 0.0f : eng::Mathf::Clamp01((eventData.position.x - left) / width);
  if (f < sideTouchAreaSizeRatio) {
    OnMoveArrowTapped(MoveDirection::Left);
  } else if (f > 1.0f - sideTouchAreaSizeRatio) {
    OnMoveArrowTapped(MoveDirection::Right);
  }
}

void Elements_ZVM_Avatar_Selector::OnMoveArrowTapped(MoveDirection direction) {
  const eng::ObjPtr<Elements_ZVM_Avatar_Selector> self(this);
  SlideCarouselToNextIndex(direction);
  // The arrow has its own sound, which is why the slide is started without ticks.
  if (self) PlayHook(false);
}

void Elements_ZVM_Avatar_Selector::SlideCarouselToNextIndex(MoveDirection direction) {
  const int32_t n = static_cast<int32_t>(avatars.size());
  if (n == 0) return;
  // Adding n keeps the sum from going negative: with 5 avatars at index 0, a step of -1 gives (-1
  // + 0 + 5) % 5 = 4.
  const int32_t next = (static_cast<int32_t>(direction) + lastKnownDataIndex + n) % n;
  JumpToDataIndex(next, carouselSlideTweenTime, eng::ScrollerTween::Eased(carouselSlideTweenType),
                  false);
}

void Elements_ZVM_Avatar_Selector::OnDoneButtonPressed() {
  const eng::ObjPtr<Elements_ZVM_Avatar_Selector> self(this);
  if (Scroller_ZVM_Carousel* scroller = carousel.Get()) {
    const eng::ScrollerTween previous = scroller->snapTweenType;
    // Done may be pressed while the carousel is still moving. An immediate snap settles it at
    // once, so the index read below belongs to a resting avatar; the usual tween is put back
    // afterwards.
    scroller->snapTweenType = eng::ScrollerTween::Immediate();
    const eng::ObjPtr<Scroller_ZVM_Carousel> alive(scroller);
    scroller->Snap();
    // The snap runs listeners that could destroy the carousel, so the restore goes through a
    // handle.
    if (alive) alive->snapTweenType = previous;
    if (!self) return;
  }
  // Taken from the carousel and written directly, without the change callback.
  lastKnownDataIndex = GetCurrDataIndexFromCarousel();
  const std::function<void(int32_t)> done = onDoneButtonPressed;
  // An empty list or an index not yet set leaves nothing to report, so the done action is not
  // called.
  if (lastKnownDataIndex < 0 || lastKnownDataIndex >= static_cast<int32_t>(avatars.size())) return;
  // The listener receives the avatar's uniqueId and not its place in the list.
  const int32_t id = avatars[static_cast<size_t>(lastKnownDataIndex)].uniqueId;
  if (done) done(id);
}

void Elements_ZVM_Avatar_Selector::OnEditNameButtonPressed() {
  const std::function<void()> action = onEditNameButtonPressed;
  if (action) action();
}

bool Elements_ZVM_Avatar_Selector::ShouldBlockFrameRateLimiter() const {
  const Scroller_ZVM_Carousel* scroller = carousel.Get();
  if (scroller == nullptr) return false;
  // Speed has a sign for its direction, hence the absolute value; a drift of 0.1 or less counts as
  // standing still.
  return std::fabs(scroller->LinearVelocity()) > 0.1f || scroller->IsTweening() ||
         scroller->IsScrolling();
}

int Elements_ZVM_Avatar_Selector::GetNumberOfCells(eng::RecyclingScroller&) {
  return static_cast<int>(avatars.size());
}

float Elements_ZVM_Avatar_Selector::GetCellViewSize(eng::RecyclingScroller&, int) {
  return savedCellViewSize;
}

eng::RecyclingScrollerCell* Elements_ZVM_Avatar_Selector::GetCellView(
    eng::RecyclingScroller& scroller, int dataIndex, int) {
  eng::RecyclingScrollerCell* cell = cellPrefab ? scroller.GetCellView(*cellPrefab) : nullptr;
  auto* avatarCell = dynamic_cast<Cell_ZVM_Avatar_Selector*>(cell);
  // Covers a missing template as well as a cell of another type. Such a cell is switched off so
  // that it does not stay on screen with no avatar set.
  if (avatarCell == nullptr) {
    KVX::KVXLogger::LogError("Invalid cell sent to GetCellView");
    if (cell != nullptr) cell->GetSceneObject()->SetActive(false);
    return nullptr;
  }
  // Cells are reused, so name and picture are set anew for each request. An index outside the list
  // leaves the cell with what it showed before.
  if (dataIndex >= 0 && dataIndex < static_cast<int>(avatars.size())) {
    const Definition_ZVM_Avatar& avatar = avatars[static_cast<size_t>(dataIndex)];
    avatarCell->GetSceneObject()->SetName("Avatar_" + std::to_string(avatar.uniqueId));
    avatarCell->SetImage(avatar.sprite);
  }
  return avatarCell;
}

void Elements_ZVM_Avatar_Selector::DecorateCellView(Scroller_ZVM_Carousel&,
                                                    eng::RecyclingScrollerCell& argCellView,
                                                    float argDistance, int, int) {
  auto* cell = dynamic_cast<Cell_ZVM_Avatar_Selector*>(&argCellView);
  if (cell == nullptr) {
    KVX::KVXLogger::LogError("Invalid cell sent to DecorateCellView");
    return;
  }
  // The distance passed in is looked up in both curves, so fade and size follow the same position.
  cell->SetAlpha(cellAlphaCurve.Evaluate(argDistance));
  cell->SetScale(cellScaleCurve.Evaluate(argDistance));
}

void Elements_ZVM_Avatar_Selector::Update() {
  if (resyncNextFrame_) {
    // Cleared before the work, so a request made during the resync survives to the next frame.
    resyncNextFrame_ = false;
    const eng::ObjPtr<Elements_ZVM_Avatar_Selector> self(this);
    FinishDeferredResync();
    if (!self) return;
  }
  Scroller_ZVM_Carousel* scroller = carousel.Get();
  if (scroller == nullptr || !scroller->HasValidLayout()) return;
  const int32_t c = pendingScrollPosUpdateCount;
  // Counts down to -1, which means idle. A position change seen while idle sets 2; the next frames
  // see 2, 1 and 0, so the cells are decorated three frames after the change was noticed.
  pendingScrollPosUpdateCount = std::max(-1, pendingScrollPosUpdateCount - 1);
  if (c == 0) {
    pendingScrollPosUpdateCount = -1;
    // Recorded before decorating, so the check below sees any movement that decorating causes and
    // starts the countdown again.
    lastKnownScrollPosition = scroller->ScrollPosition();
    const eng::ObjPtr<Elements_ZVM_Avatar_Selector> self(this);
    scroller->DecorateActiveCells();
    if (!self || !carousel) return;
  }
  // Skipped while the countdown runs, since restarting it during a long scroll would put the
  // decoration off until the scroll ended.
  if (c <= 0 && !eng::Mathf::Approximately(carousel->ScrollPosition(), lastKnownScrollPosition)) {
    pendingScrollPosUpdateCount = 2;
  }
}

void Elements_ZVM_Avatar_Selector::OnDisable() {
  currentlyDisabled = true;
}

void Elements_ZVM_Avatar_Selector::OnEnable() {
  // Acts on a return from OnDisable; the first activation has nothing to restore.
  if (!currentlyDisabled) return;
  currentlyDisabled = false;
  Scroller_ZVM_Carousel* scroller = carousel.Get();
  if (scroller == nullptr) return;
  // The carousel below wakes after this view: until it has, its layout cannot be used.
  if (scroller->HasValidLayout() && scroller->GetSceneObject()->ActiveInHierarchy()) {
    Resync();
    return;
  }
  // Hides the carousel for the frame in which it may stand at the wrong place.
  // FinishDeferredResync makes it visible again, so each path from here has to reach that method.
  if (carouselCanvasGroup) carouselCanvasGroup->SetAlpha(0.0f);
  KVX::KVXTimerManager* timers = KVX::KVXTimerManager::instance().Get();
  if (timers == nullptr) {
    // Without a timer manager, Update does the deferred work instead.
    resyncNextFrame_ = true;
    return;
  }
  const eng::ObjPtr<Elements_ZVM_Avatar_Selector> self(this);
  timers->StartFrameTimer(1, KVX::KVXTimerBase::OnTimerCompleteCallback([self](KVX::KVXTimerBase*) {
                            if (self) self->FinishDeferredResync();
                          }));
}

void Elements_ZVM_Avatar_Selector::FinishDeferredResync() {
  const eng::ObjPtr<Elements_ZVM_Avatar_Selector> self(this);
  // The view may have been hidden again during the wait. The resync is then left out, but the
  // alpha is still restored, or the carousel would stay invisible.
  if (GetSceneObject()->ActiveInHierarchy()) Resync();
  if (self && carouselCanvasGroup) carouselCanvasGroup->SetAlpha(1.0f);
}

void Elements_ZVM_Avatar_Selector::Resync() {
  const eng::ObjPtr<Elements_ZVM_Avatar_Selector> self(this);
  Scroller_ZVM_Carousel* scroller = carousel.Get();
  // A running tween is left to finish, and a negative index means that nothing has been chosen
  // yet.
  if (scroller == nullptr || scroller->IsTweening() || lastKnownDataIndex < 0) return;
  // The index is the one already stored, so this moves the carousel without reporting a change.
  JumpToDataIndex(lastKnownDataIndex, 0.0f, eng::ScrollerTween::Immediate(), false);
  if (!self || !carousel) return;
  carousel->RefreshActiveCells();
  if (!self || !carousel) return;
  carousel->DecorateActiveCells();
}

// Picks the scroll tick for true and the arrow tap for false. Without an audio manager, its hooks
// or the hook itself, nothing is played.
void Elements_ZVM_Avatar_Selector::PlayHook(bool tick) const {
  Manager_ZVM_Audio* audio = Manager_ZVM_Audio::zvmInstance();
  const Hooks_ZVM_Audio* hooks = audio != nullptr ? audio->zvmAudioHooks() : nullptr;
  if (hooks == nullptr) return;
  const Hook_ZVM_Audio_Ptr& hook = tick ? hooks->carouselScrollTick : hooks->carouselArrowTap;
  if (hook) audio->PlayAudioHook(hook);
}

// Each copied layout must drive its own carousel, labels and buttons, so a handle added to the
// class needs a line here.
void Elements_ZVM_Avatar_Selector::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(cellPrefab);
  remap.Remap(carousel);
  remap.Remap(carouselTransform);
  remap.Remap(titleText);
  remap.Remap(headerText);
  remap.Remap(editNameText);
  remap.Remap(editNameContainer);
  remap.Remap(doneButton);
  remap.Remap(editNameButton);
  remap.Remap(editNameButtonContainer);
  remap.Remap(backButton);
  remap.Remap(carouselCanvasGroup);
}

// ---- controller

Controller_ZVM_Avatar_Selector* Controller_ZVM_Avatar_Selector::Create(eng::SceneObject* parent) {
  using namespace avatar_selector_detail;
  eng::SceneObject* root = eng::SceneObject::Create("AvatarSelector");
  // Kept inactive so the template does not run as a live view while it is being built; the
  // finished copy is switched on near the end.
  root->SetActive(false);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* templ = root->AddComponent<Controller_ZVM_Avatar_Selector>();
  // The elements view's template stands apart from the controller's: made under it, it would
  // be copied with the controller beside the view the controller makes from it.
  eng::SceneObject* layoutHolder = eng::SceneObject::Create("AvatarSelectorLayouts");
  layoutHolder->SetActive(false);
  eng::SceneObject* layout = eng::SceneObject::Create("Layout", layoutHolder);
  layout->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* e = layout->AddComponent<Elements_ZVM_Avatar_Selector>();
  e->titleText = UiBuilder::Node(layout, "Title", {0, 800}, {900, 120})->AddComponent<eng::Label>();
  e->headerText =
      UiBuilder::Node(layout, "Header", {0, 650}, {900, 100})->AddComponent<eng::Label>();
  eng::LayoutRect* carouselRect =
      eng::LayoutRect::Of(UiBuilder::Node(layout, "Carousel", {0, 100}, {900, 400}));
  carouselRect->GetSceneObject()->AddComponent<eng::Image>();
  auto* carousel = carouselRect->GetSceneObject()->AddComponent<Scroller_ZVM_Carousel>();
  carousel->loop = true;
  e->carousel = carousel;
  // The cell: a background scaled by distance and the avatar on it, faded as a group.
  eng::LayoutRect* cellRect =
      eng::LayoutRect::Of(UiBuilder::Node(layout, "Cell", {0, 0}, {300, 400}));
  eng::SceneObject* cellObject = cellRect->GetSceneObject();
  auto* cell = cellObject->AddComponent<Cell_ZVM_Avatar_Selector>();
  cell->canvasGroup = cellObject->AddComponent<eng::CanvasGroup>();
  eng::LayoutRect* bg =
      eng::LayoutRect::Of(UiBuilder::Node(cellObject, "CellBg", {0, 0}, {260, 260}));
  cell->cellBgImage = bg->GetSceneObject()->AddComponent<eng::Image>();
  cell->avatarImage = UiBuilder::Node(bg->GetSceneObject(), "AvatarImage", {0, 0}, {220, 220})
                          ->AddComponent<eng::Image>();
  // The cell is a pattern for the carousel to copy, so it must not show in the layout itself.
  cellObject->SetActive(false);
  // The cell sits under the layout and is copied with it; RemapReferences then points the copy at
  // its own cell.
  e->cellPrefab = cell;
  eng::LayoutRect* nameRow =
      eng::LayoutRect::Of(UiBuilder::Node(layout, "EditName", {0, -350}, {800, 120}));
  e->editNameContainer = nameRow->GetSceneObject();
  e->editNameText = UiBuilder::Text(nameRow->GetSceneObject(), "EditNameText", {0, 0}, {0, 0},
                                    eng::UiAnchors::Span());
  eng::Button* editButton =
      CaptionedButton(nameRow->GetSceneObject(), "EditNameButton", {340, 0}, {120, 120});
  e->editNameButton = editButton;
  e->editNameButtonContainer = editButton->GetSceneObject();
  e->backButton = CaptionedButton(layout, "Back", {-300, -750}, {300, 140});
  e->doneButton = CaptionedButton(layout, "Done", {300, -750}, {300, 140});
  templ->layoutPrefabs.emplace_back(e);

  Controller_ZVM_Avatar_Selector* made = nullptr;
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  if (ui != nullptr) {
    made =
        ui->InstantiateMultiLayoutUI(templ, parent != nullptr ? parent->GetTransform() : nullptr);
  } else {
    made = eng::InstantiateComponent(templ, parent, false);
    // The manager is not there to set the view up on this path, so Init is called by hand with
    // default layouts.
    if (made != nullptr) made->Init(KVX::KVXLayout(), KVX::KVXLayout());
  }
  // Both templates go once the copy has been made, and before the null test, so a failed copy
  // leaves nothing behind.
  eng::DestroyImmediate(root);
  eng::DestroyImmediate(layoutHolder);
  if (made == nullptr) return nullptr;
  made->GetSceneObject()->SetName("AvatarSelector");
  made->GetSceneObject()->SetActive(true);
  made->ForEachLayout(
      [](Elements_ZVM_Avatar_Selector* element) { element->GetSceneObject()->SetName("Layout"); });
  return made;
}

void Controller_ZVM_Avatar_Selector::LoadWithAvatarDefinitions(
    const std::vector<Definition_ZVM_Avatar>& argAvatars) {
  // Reaches all layouts and not just the displayed one, so a change of layout finds the same
  // content. The setters below work the same way.
  ForEachLayout([&](Elements_ZVM_Avatar_Selector* e) { e->LoadWithAvatarDefinitions(argAvatars); });
}

void Controller_ZVM_Avatar_Selector::SetTitleText(const std::string& argText) {
  ForEachLayout([&](Elements_ZVM_Avatar_Selector* e) { e->SetTitleText(argText); });
}

void Controller_ZVM_Avatar_Selector::SetHeaderText(const std::string& argText) {
  ForEachLayout([&](Elements_ZVM_Avatar_Selector* e) { e->SetHeaderText(argText); });
}

void Controller_ZVM_Avatar_Selector::SetEditNameText(const std::string& nickname) {
  ForEachLayout([&](Elements_ZVM_Avatar_Selector* e) { e->SetEditNameText(nickname); });
}

void Controller_ZVM_Avatar_Selector::SetEditNameVisible(bool argIsVisible) {
  ForEachLayout([&](Elements_ZVM_Avatar_Selector* e) { e->SetEditNameVisible(argIsVisible); });
}

void Controller_ZVM_Avatar_Selector::DisablePlayerNameEditBox() {
  ForEachLayout([](Elements_ZVM_Avatar_Selector* e) { e->DisablePlayerNameEditBox(); });
}

void Controller_ZVM_Avatar_Selector::SetOnDoneButtonPressed(
    std::function<void(int32_t)> argOnDoneButtonPressed) {
  ForEachLayout(
      [&](Elements_ZVM_Avatar_Selector* e) { e->SetOnDoneButtonPressed(argOnDoneButtonPressed); });
}

void Controller_ZVM_Avatar_Selector::SetOnEditNameButtonPressed(
    std::function<void()> argOnEditNameButtonPressed) {
  ForEachLayout([&](Elements_ZVM_Avatar_Selector* e) {
    e->SetOnEditNameButtonPressed(argOnEditNameButtonPressed);
  });
}

// Brings all views to the index one of them reported. The sender is included and stops at its own
// equality test.
void Controller_ZVM_Avatar_Selector::OnLastKnownDataIndexChanged(int32_t argLastKnownDataIndex) {
  ForEachLayout([&](Elements_ZVM_Avatar_Selector* e) {
    e->SetLastKnownDataIndex(argLastKnownDataIndex, false);
  });
}

// Only stores the start; ViewWillBeShown reads it, so a call after that does not move the
// carousel. Use Select for that.
void Controller_ZVM_Avatar_Selector::SetData(int32_t argStartingDataIndex) {
  startingDataIndex = argStartingDataIndex;
  hasDataBeenSet = true;
}

void Controller_ZVM_Avatar_Selector::SetOnBackButtonPressed(
    std::function<void()> argOnBackButtonPressed) {
  onBackButtonPressed = std::move(argOnBackButtonPressed);
  const eng::ObjPtr<Controller_ZVM_Avatar_Selector> self(this);
  ForEachLayout([self](Elements_ZVM_Avatar_Selector* e) {
    // The views call the controller and not the action itself, so a later change of the action
    // needs no new wiring, and HandleBackButtonPressed ends in the same place.
    e->onBackButtonPressed = [self] {
      if (self) self->OnBackButtonPressed();
    };
  });
}

void Controller_ZVM_Avatar_Selector::OnBackButtonPressed() {
  const std::function<void()> action = onBackButtonPressed;
  if (action) action();
}

bool Controller_ZVM_Avatar_Selector::HandleBackButtonPressed() {
  OnBackButtonPressed();
  // The press counts as handled even when no action is set.
  return true;
}

int32_t Controller_ZVM_Avatar_Selector::selectedIndex() const {
  const Elements_ZVM_Avatar_Selector* shown = currentlyDisplayedElement();
  if (shown == nullptr) return -1;
  // Before the first jump the stored index is negative, and the answer is worked out from the
  // start value: 7 with 5 avatars gives 2. With an empty list the stored index is returned as it
  // is.
  if (shown->lastKnownDataIndex >= 0 || shown->avatars.empty()) return shown->lastKnownDataIndex;
  // Not shown yet: where it will start.
  return Wrap(startingDataIndex, static_cast<int32_t>(shown->avatars.size()));
}

void Controller_ZVM_Avatar_Selector::Select(int32_t index) {
  // All layouts jump at once without a tween or sound, so hidden ones record the index too.
  ForEachLayout([index](Elements_ZVM_Avatar_Selector* e) {
    e->JumpToDataIndex(index, 0.0f, eng::ScrollerTween::Immediate(), false);
  });
}

const std::string& Controller_ZVM_Avatar_Selector::editNameText() const {
  // The method returns a reference, so the case without a label needs a string that outlives the
  // call.
  static const std::string none;
  const Elements_ZVM_Avatar_Selector* shown = currentlyDisplayedElement();
  return shown != nullptr && shown->editNameText ? shown->editNameText->Text() : none;
}

void Controller_ZVM_Avatar_Selector::Dismiss() {
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  // A displayed view is dismissed through the manager, and ViewWasDismissed then destroys the
  // object. One that is not displayed is destroyed directly.
  if (ui != nullptr && ui->IsViewDisplayed(this)) {
    ui->DismissView(this, nullptr, nullptr, true, true, true);
    return;
  }
  eng::Destroy(GetSceneObject());
}

void Controller_ZVM_Avatar_Selector::ViewWillBeShown() {
  const eng::ObjPtr<Controller_ZVM_Avatar_Selector> self(this);
  // The error is logged and showing goes on with whatever start index is stored.
  if (!hasDataBeenSet)
    KVX::KVXLogger::LogError(
        "Avatar Selector Controller (v2) was shown before SetData() was called");
  // All views are set up before any of them jumps, because the first jump reports its index to
  // every layout through the controller.
  ForEachLayout([self](Elements_ZVM_Avatar_Selector* e) {
    e->Init([self](int32_t index) {
      if (self) self->OnLastKnownDataIndexChanged(index);
    });
  });
  if (!self) return;
  const int32_t start = startingDataIndex;
  ForEachLayout([start](Elements_ZVM_Avatar_Selector* e) {
    e->JumpToDataIndex(start, 0.0f, eng::ScrollerTween::Immediate(), false);
  });
}

void Controller_ZVM_Avatar_Selector::ViewWasShown() {
  KVX::KVXAppManager* app = KVX::KVXAppManager::instance().Get();
  if (app != nullptr && app->frameRateLimiter() != nullptr) {
    // Registers a question, not a fixed block: the limiter is held off while the displayed
    // carousel moves.
    app->frameRateLimiter()->AddFrameRateLimiterBlocker(
        rt::Bind(this, &Controller_ZVM_Avatar_Selector::ShouldBlockFrameRateLimiter));
  }
}

void Controller_ZVM_Avatar_Selector::ViewWasDismissed() {
  KVX::KVXAppManager* app = KVX::KVXAppManager::instance().Get();
  if (app != nullptr && app->frameRateLimiter() != nullptr) {
    // Removal binds the same object and method again, so it has to match the delegate added in
    // ViewWasShown; change the two together.
    app->frameRateLimiter()->RemoveFrameRateLimiterBlocker(
        rt::Bind(this, &Controller_ZVM_Avatar_Selector::ShouldBlockFrameRateLimiter));
  }
  eng::Destroy(GetSceneObject());
}

bool Controller_ZVM_Avatar_Selector::ShouldBlockFrameRateLimiter() {
  const Elements_ZVM_Avatar_Selector* shown = currentlyDisplayedElement();
  // With no layout displayed there is nothing moving, so the limiter is not blocked.
  return shown != nullptr && shown->ShouldBlockFrameRateLimiter();
}

const KVX::KVXPresentationParams* Controller_ZVM_Avatar_Selector::GetPresentationParams() {
  Elements_ZVM_Avatar_Selector* shown = currentlyDisplayedElement();
  // Presentation settings belong to the displayed layout, so they can differ between layouts; none
  // is given when no layout is displayed.
  return shown != nullptr ? shown->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_ZVM_Avatar_Selector::GetPresentationTarget() {
  Elements_ZVM_Avatar_Selector* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
}

void Controller_ZVM_Avatar_Selector::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutUI::RemapReferences(remap);
  remap.Remap(_dimmer);
}

}  // namespace ZVM::Shell
