/*
 * Runs a top notice from entry to close and picks the settings entries that match a push message.
 * OnEnter puts the banner at its hidden position and keeps the entry's cancellation token. OnShow
 * then collects tasks through RegisterTask and hands them with that token to
 * TopNoticeSteps::Showing, which slides in, waits and slides out. Hidden and shown positions live
 * in the notice and are shared by the showing, OnIn, OnOut and OnClose, which all move the banner
 * through Slide.
 */
#include "ui/kit/windows/base_ui_top_notice.h"

#include <any>
#include <regex>
#include <string>
#include <utility>

#include "appcore/scenes/scriptable_settings.h"
#include "engine/core/scene_object.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/timeout.h"
#include "engine/tasks/when_all.h"
#include "engine/text/label.h"
#include "engine/tween/tweener.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_layout.h"

namespace Corvel::UIKit {

RT_JSON_DEFINE(Setting_Top_Notice)

void Setting_Top_Notice::Register() {
  App::RegisterScriptableSettings<Setting_Top_Notice>();
}

// The showing runs on a liveness handle: a notice gone meanwhile is never touched again.
struct TopNoticeSteps {
  // The task lists come by value, so the coroutine owns them across its waits and a later OnShow
  // can refill the notice's own lists.
  static eng::task::Task<void> Showing(eng::ObjPtr<Base_UI_Top_Notice> notice,
                                       std::vector<eng::task::Task<void>> tasks,
                                       std::vector<std::function<eng::task::Task<void>()>> deferred,
                                       eng::task::CancellationToken token) {
    notice->RecomputeInitPosition();
    co_await notice->Slide(notice->_initPosition, notice->_outPosition, notice->_InEase);
    if (!notice) co_return;
    // Deferred tasks start only now, so their time excludes the slide in: with the defaults a push
    // notice takes 0.75 s in, 2 s held and 0.75 s out.
    for (auto& start : deferred) tasks.push_back(start());
    // Cancelling the token ends the wait without an exception, so a notice that still exists goes
    // on to slide out instead of staying on screen.
    co_await eng::task::SuppressCancellationThrow(
        eng::task::AttachExternalCancellation(eng::task::WhenAll(std::move(tasks)), token));
    if (!notice) co_return;
    co_await notice->Slide(notice->_outPosition, notice->_initPosition, notice->_OutEase);
  }
};

// RootRectTransform is copied as the template's and then redirected by RemapReferences. The cached
// rectangle, the token and the task lists are left out because they belong to one instance.
Base_UI_Top_Notice::Base_UI_Top_Notice(const Base_UI_Top_Notice& other)
    : eng::Cloneable<Base_UI_Top_Notice, UICorvel>(other),
      RootRectTransform(other.RootRectTransform),
      _InEase(other._InEase),
      _OutEase(other._OutEase),
      _Duration(other._Duration),
      _initPosition(other._initPosition),
      _outPosition(other._outPosition) {}

eng::LayoutRect* Base_UI_Top_Notice::NoticeRectTransform() {
  if (!_NoticeRectTransform)
    _NoticeRectTransform = GetSceneObject()->GetComponent<eng::LayoutRect>();
  return _NoticeRectTransform.Get();
}

void Base_UI_Top_Notice::OnEnter() {
  // The base entry cancels the previous entry's scope; this entry's scope is made after it.
  UICorvel::OnEnter();
  _cancellationToken = GetCancellationTokenOnEnter();
  RecomputeInitPosition();
  if (RootRectTransform) RootRectTransform->SetAnchoredPosition(_initPosition);
}

void Base_UI_Top_Notice::OnExit() {
  UICorvel::OnExit();
}

void Base_UI_Top_Notice::AddTask(eng::task::Task<void> task) {
  _tasks.push_back(std::move(task));
}

void Base_UI_Top_Notice::AddTask(std::function<eng::task::Task<void>()> start) {
  _deferredTasks.push_back(std::move(start));
}

// The lists are cleared first, so tasks added before this call are dropped; only those that
// RegisterTask adds here count.
void Base_UI_Top_Notice::OnShow(const std::vector<std::any>& /*param*/) {
  _tasks.clear();
  _deferredTasks.clear();
  RegisterTask();
  std::vector<eng::task::Task<void>> tasks = std::move(_tasks);
  std::vector<std::function<eng::task::Task<void>()>> deferred = std::move(_deferredTasks);
  // A moved-from vector has no guaranteed content, so clearing it makes the lists surely empty for
  // the next showing.
  _tasks.clear();
  _deferredTasks.clear();
  eng::task::Forget(TopNoticeSteps::Showing(eng::ObjPtr<Base_UI_Top_Notice>(this), std::move(tasks),
                                            std::move(deferred), _cancellationToken));
}

void Base_UI_Top_Notice::OnIn() {
  RecomputeInitPosition();
  eng::task::Forget(Slide(_initPosition, _outPosition, _InEase));
}

void Base_UI_Top_Notice::OnOut() {
  RecomputeInitPosition();
  eng::task::Forget(Slide(_outPosition, _initPosition, _OutEase));
}

void Base_UI_Top_Notice::OnClose() {
  // Unlike OnOut, this uses the hidden position as last computed and no ease of the notice's own.
  eng::task::Forget(Slide(_outPosition, _initPosition, std::nullopt));
  UICorvel::OnClose();
}

void Base_UI_Top_Notice::RecomputeInitPosition() {
  eng::LayoutRect* own = NoticeRectTransform();
  eng::Canvas* canvas =
      UIManager::IsValidInstance() ? UIManager::Instance()->GetCanvas(eUILayer::BASE) : nullptr;
  eng::LayoutRect* top = canvas ? canvas->GetLayoutRect() : nullptr;
  // Without a rectangle or a base canvas the last hidden position stays in use.
  if (own == nullptr || top == nullptr) return;
  // Measured on the laid-out rectangles of this frame: the top edges' difference, in canvas units.
  eng::Canvas::ForceUpdateCanvases();
  _initPosition = eng::Vector2(0, Util::Extension::GetDiffSize(own, top)[2]);
}

eng::task::Task<void> Base_UI_Top_Notice::Slide(eng::Vector2 from, eng::Vector2 to,
                                                const std::optional<eng::AnimationCurve>& ease) {
  eng::LayoutRect* root = RootRectTransform.Get();
  // With no root there is nothing to move, and a completed task lets an awaiting showing carry on
  // at once.
  if (root == nullptr) return eng::task::Task<void>::CompletedTask();
  // The banner jumps to the start position, wherever it was, so a slide covers the full path in
  // _Duration.
  root->SetAnchoredPosition(from);
  auto tween = eng::UiTweens::AnchorPos(root, to, _Duration);
  if (ease) tween->SetEase(*ease);
  return tween->AwaitCompletion();
}

void Base_UI_Top_Notice::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvel::RemapReferences(remap);
  remap.Remap(RootRectTransform);
  remap.Remap(_NoticeRectTransform);
}

void Messaging_UI_Top_Notice_Firebase::OnShow(const std::vector<std::any>& param) {
  if (!param.empty() && _text) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a first
    // element that is not a std::string leaves the text unchanged.
    if (const auto* text = std::any_cast<std::string>(&param.front())) _text->SetText(*text);
  }
  Base_UI_Top_Notice::OnShow(param);
}

void Messaging_UI_Top_Notice_Firebase::RegisterTask() {
  // The delay is copied so that the stored callback does not depend on this notice.
  const double seconds = _VipDelay;
  AddTask(std::function<eng::task::Task<void>()>(
      [seconds] { return eng::task::Delay(seconds, eng::task::DelayType::DeltaTime); }));
}

void Messaging_UI_Top_Notice_Firebase::ShowTest() {
  if (!UIManager::IsValidInstance()) return;
  auto* notice = UIManager::Instance()->GetUIBase<Messaging_UI_Top_Notice_Firebase>(eUILayer::BASE);
  // The explicit std::string matters: a bare literal would be stored as a const char* and OnShow
  // would ignore it.
  if (notice) notice->OnShow({std::any(std::string("NoticeTest"))});
}

void Messaging_UI_Top_Notice_Firebase::RemapReferences(const eng::ObjectRemap& remap) {
  Base_UI_Top_Notice::RemapReferences(remap);
  remap.Remap(_text);
}

// The pointers refer to elements of notices, so they hold only while that vector is not changed.
std::vector<const TopNotice*> Setting_Top_Notice::Matches(const std::string& body,
                                                          eNoticeType type) const {
  std::vector<const TopNotice*> out;
  if (body.empty()) return out;
  for (const TopNotice& notice : notices) {
    if (notice.Type != type) continue;
    try {
      // The expression is compiled inside the try because its constructor throws on bad syntax, so
      // one bad entry is skipped and the rest are still tested. The search needs no full match:
      // the pattern "rank" finds "New rank reached".
      if (std::regex_search(body, std::regex(notice.pattern))) out.push_back(&notice);
    } catch (const std::regex_error&) {
      // An invalid pattern matches nothing.
    }
  }
  return out;
}

}  // namespace Corvel::UIKit
