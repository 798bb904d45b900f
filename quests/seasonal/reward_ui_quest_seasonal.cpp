/*
 * Shows a seasonal quest's point track as a scrollable row of reward steps over a gauge, and
 * animates it when points are earned. Init builds the row from pooled views, with a start view in
 * slot 0 and the rewards behind it, then measures the row so that points can be turned into gauge
 * ratios. IncreaseEventPoint walks the same slots: it raises the gauge to each step reached, waits
 * for that reward to be collected, then highlights the following step. The section ratios, current
 * point and progress index are shared by these paths, so the build must finish before an advance
 * begins. Icon clicks travel from icon to step to track to listener.
 */
#include "quests/seasonal/reward_ui_quest_seasonal.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/items/item_helper.h"
#include "data/items/ui_item_base.h"
#include "data/tables/item_version_data.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/runtime/format.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweener.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/core/manager_game_object_pool.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/util/extension_components.h"
#include "foundation/util/foundation_ports.h"
#include "quests/quest/manager_lobby_quest_mission.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/currency_info.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/outgame_driver_port.h"
#include "ui/kit/popups/collect_ui_currency.h"

namespace Corvel::UI {

namespace {

namespace Ext = Util::Extension;

void SetActive(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void PlayOn(eng::Animator* animator, const std::string& state, float normalizedTime) {
  // Normalized time 0 plays a state from its beginning and 1 places it at its end. The Init
  // methods pass 1 to show a settled look, and the state changes pass 0 to animate. An empty state
  // name is skipped.
  if (animator && !state.empty()) animator->Play(state, -1, normalizedTime);
}

int32_t Milliseconds(float seconds) {
  // The fraction of a millisecond is cut off, not rounded: 0.25 seconds gives 250.
  return static_cast<int32_t>(seconds * 1000.0f);
}

eng::LayoutRect* RectOf(eng::Component* component) {
  return component ? eng::LayoutRect::Of(component->GetSceneObject()) : nullptr;
}

}  // namespace

// --- Flows ---

namespace {

// Both steps that reach outside the track are held as replaceable functions, so the animation code
// can run with other implementations in their place.
SeasonalRewardFlows DefaultFlows() {
  SeasonalRewardFlows flows;
  flows.collectSeasonalReward = [](SeasonalRewardFlows::Rewards rewards) {
    return UIKit::OutgameDriverPort::Get().CollectSeasonalReward(std::move(rewards));
  };
  flows.collectPoints = [](rt::Ref<Shared::Seasonal_Quest> quest, int32_t added, int32_t result) {
    return UIKit::Collect_UI_Currency::Add(
        UIKit::CurrencyInfo::Create(quest, rt::Decimal(added), rt::Decimal(result)));
  };
  return flows;
}

}  // namespace

SeasonalRewardFlows& SeasonalRewardFlows::Get() {
  // Built on first use and shared from then on. SetDefaults assigns into this same object, so
  // references obtained earlier stay valid.
  static SeasonalRewardFlows flows = DefaultFlows();
  return flows;
}

void SeasonalRewardFlows::SetDefaults() {
  Get() = DefaultFlows();
}

// --- Icon view ---

void Icon_UI_Quest_Seasonal_Reward::Init(IListener_Seasonal_Reward_Icon* listener,
                                         const Shared::ItemTypeValue& info, RewardState state) {
  _listener = listener;
  _rewardItemInfo = info;
  _curState = state;
  // The end of the clip is shown at once, so a rebuilt page does not replay the change into this
  // state.
  PlayState(state, 1.0f);
  const bool item = info.type == Shared::REWARD_TYPE::ITEM;
  // The currency amount and the item root exclude each other. Both are set here because an icon
  // view is reused for another reward.
  if (CurrencyRewardAmount) CurrencyRewardAmount->GetSceneObject()->SetActive(!item);
  SetActive(ItemRewardRoot, item);
  if (!item) {
    if (CurrencyRewardAmount) CurrencyRewardAmount->Set(&info);
    return;
  }
  // For an item reward the value field carries the item's id, not an amount.
  const auto data = Item::ItemHelper::GetItemData(static_cast<int32_t>(info.value));
  // An id without item data leaves the images as they were.
  if (!data) return;
  if (ItemRewardIcon) ItemRewardIcon->Set(data);
  const Shared::INVENTORY slot = data->Slot();
  SetActive(DefaultProfile,
            slot == Shared::INVENTORY::BACKGROUND || slot == Shared::INVENTORY::BORDER);
  SetActive(DefaultBackground, slot == Shared::INVENTORY::AVATAR);
  // The sibling order is set in both branches, since a reused icon may keep the order of its
  // former item. A background puts the profile picture last; the remaining slots put the item icon
  // last.
  if (slot == Shared::INVENTORY::BACKGROUND) {
    if (DefaultProfile) DefaultProfile->GetTransform()->SetAsLastSibling();
  } else if (ItemRewardIcon) {
    ItemRewardIcon->GetTransform()->SetAsLastSibling();
  }
}

void Icon_UI_Quest_Seasonal_Reward::PlayState(RewardState state, float normalizedTime) {
  switch (state) {
    case RewardState::Active:
      PlayOn(RewardIconAnim.Get(), RewardIconAnimActiveKey, normalizedTime);
      break;
    case RewardState::Received:
      PlayOn(RewardIconAnim.Get(), RewardIconAnimReceivedKey, normalizedTime);
      break;
    default:
      PlayOn(RewardIconAnim.Get(), RewardIconAnimNormalKey, normalizedTime);
      break;
  }
}

void Icon_UI_Quest_Seasonal_Reward::SetState(RewardState state) {
  // Asking for the current state again must not restart its clip.
  if (state == _curState) return;
  PlayState(state, 0.0f);
  _curState = state;
}

void Icon_UI_Quest_Seasonal_Reward::OnClickItemIcon() {
  // Currency icons do not answer a click, since the tooltip needs an inventory slot that only item
  // data provides.
  if (_rewardItemInfo.type != Shared::REWARD_TYPE::ITEM || !_listener) return;
  const auto data = Item::ItemHelper::GetItemData(static_cast<int32_t>(_rewardItemInfo.value));
  if (!data) return;
  _listener->OnClickRewardItemIcon(
      data->Slot(), ItemRewardRoot ? eng::LayoutRect::Of(ItemRewardRoot.Get()) : nullptr);
}

void Icon_UI_Quest_Seasonal_Reward::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Root);
  remap.Remap(CurrencyRewardAmount);
  remap.Remap(ItemRewardRoot);
  remap.Remap(ItemRewardIcon);
  remap.Remap(DefaultProfile);
  remap.Remap(DefaultBackground);
  remap.Remap(RewardIconAnim);
}

// --- Step view ---

namespace {

using IconState = Icon_UI_Quest_Seasonal_Reward::RewardState;
using StepState = Component_UI_Quest_Seasonal_Reward::RewardState;

// Icons have no start state of their own, so Start and None fall through to Normal.
IconState IconStateOf(StepState state) {
  switch (state) {
    case StepState::Active:
      return IconState::Active;
    case StepState::Received:
      return IconState::Received;
    default:
      return IconState::Normal;
  }
}

}  // namespace

const std::string& Component_UI_Quest_Seasonal_Reward::StateKey(RewardState state) const {
  // The method returns a reference, so the empty fallback has to outlive the call. PlayOn ignores
  // an empty name, which makes an unlisted state play nothing.
  static const std::string none;
  switch (state) {
    case RewardState::Start:
      return RewardAnimStartKey;
    case RewardState::Normal:
      return RewardAnimNormalKey;
    case RewardState::Active:
      return RewardAnimActiveKey;
    case RewardState::Received:
      return RewardAnimReceivedKey;
    default:
      return none;
  }
}

void Component_UI_Quest_Seasonal_Reward::PlayState(RewardState state, float normalizedTime) {
  PlayOn(RewardAnim.Get(), StateKey(state), normalizedTime);
}

float Component_UI_Quest_Seasonal_Reward::Width() const {
  // Without an assigned root the view's own rectangle is measured. A missing rectangle counts as
  // width 0.
  eng::LayoutRect* rect = Root ? Root.Get() : eng::LayoutRect::Of(GetSceneObject());
  return rect ? rect->Size().x : 0.0f;
}

void Component_UI_Quest_Seasonal_Reward::InitStartComponent() {
  _listener = nullptr;
  // Having no reward info is what marks this view as the start: GetEventPointRatio and Advance
  // skip views without it. A pooled view may have been a reward step before, so leaving the old
  // info would add a false threshold.
  _rewardInfo.reset();
  _curState = RewardState::Start;
  PlayState(RewardState::Start, 1.0f);
  if (PointerText) PointerText->SetText("0");
  for (auto& icon : _rewardIconList)
    if (icon) eng::Destroy(icon->GetSceneObject());
  _rewardIconList.clear();
  // Init may have widened the root for several icons, so the base width is put back.
  if (Root) Root->SetSizeWithCurrentAnchors(eng::LayoutRect::Axis::Horizontal, BaseRootWidth);
}

void Component_UI_Quest_Seasonal_Reward::Init(IListener_Seasonal_Reward_Icon* listener,
                                              const Shared::Rewards_Quest_Seasonal& info,
                                              bool isActiveReward) {
  _listener = listener;
  _rewardInfo = info;
  // Being the next goal outranks the received flag. The icons below get the matching state through
  // IconStateOf.
  _curState = isActiveReward    ? RewardState::Active
              : info.isReceived ? RewardState::Received
                                : RewardState::Normal;
  PlayState(_curState, 1.0f);
  if (PointerText) PointerText->SetText(std::to_string(info.collectPoint));
  // This counts icons actually placed, not rewards read. If one icon cannot be created, the next
  // reward takes its slot and the row has no gap.
  std::size_t shown = 0;
  for (const auto& reward : info.rewards) {
    // An icon left from the view's former use is taken first. A slot whose icon has been destroyed
    // reads as null and is filled with a new one.
    Icon_UI_Quest_Seasonal_Reward* icon =
        shown < _rewardIconList.size() ? _rewardIconList[shown].Get() : nullptr;
    if (!icon && IconRoot) {
      icon = ResourcesLoader::Instance()->Instantiate<Icon_UI_Quest_Seasonal_Reward>(
          RewardIconPrefab, IconRoot->GetSceneObject());
      if (!icon) continue;
      if (shown < _rewardIconList.size()) {
        _rewardIconList[shown] = icon;
      } else {
        _rewardIconList.emplace_back(icon);
      }
    }
    if (!icon) continue;
    icon->GetSceneObject()->SetActive(true);
    icon->Init(this, reward, IconStateOf(_curState));
    ++shown;
  }
  // A view taken again from the pool drops the icons of its former use that this step lacks.
  for (std::size_t j = shown; j < _rewardIconList.size(); ++j)
    if (_rewardIconList[j]) eng::Destroy(_rewardIconList[j]->GetSceneObject());
  _rewardIconList.resize(shown);
  if (_rewardIconList.empty()) return;
  eng::LayoutRect* first = _rewardIconList.front()->Root ? _rewardIconList.front()->Root.Get()
                                                         : RectOf(_rewardIconList.front().Get());
  // The first icon's width stands for all of them. With a width of 80 and three icons the root
  // becomes 240 wide and the icons sit at 40, 120 and 200, the middles of equal cells.
  _rewardIconWidth = first ? first->Size().x : 0.0f;
  if (Root) {
    Root->SetSizeWithCurrentAnchors(eng::LayoutRect::Axis::Horizontal,
                                    _rewardIconWidth * static_cast<float>(_rewardIconList.size()));
  }
  for (std::size_t j = 0; j < _rewardIconList.size(); ++j) {
    eng::LayoutRect* rect = _rewardIconList[j]->Root ? _rewardIconList[j]->Root.Get()
                                                     : RectOf(_rewardIconList[j].Get());
    if (rect) rect->SetAnchoredPosition({_rewardIconWidth * (static_cast<float>(j) + 0.5f), 0});
  }
}

void Component_UI_Quest_Seasonal_Reward::SetRewardComponentState(RewardState state) {
  // Returning early avoids replaying the clip, and it is the same test
  // GetRewardComponentAnimLength uses to report a length of 0.
  if (state == _curState) return;
  PlayState(state, 0.0f);
  _curState = state;
  for (const auto& icon : _rewardIconList)
    if (icon && icon->GetSceneObject()->ActiveSelf()) icon->SetState(IconStateOf(state));
}

float Component_UI_Quest_Seasonal_Reward::GetRewardComponentAnimLength(RewardState state) const {
  // A state already shown plays nothing, so there is nothing to wait for. Callers must therefore
  // ask for the length before they change the state; afterwards the answer is 0.
  if (state == _curState) return 0;
  return Ext::GetClipLength(RewardAnim.Get(), StateKey(state));
}

void Component_UI_Quest_Seasonal_Reward::OnClickRewardItemIcon(
    Shared::INVENTORY invenType, eng::LayoutRect* targetRewardIconRoot) {
  if (_listener) _listener->OnClickRewardItemIcon(invenType, targetRewardIconRoot);
}

void Component_UI_Quest_Seasonal_Reward::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Root);
  remap.Remap(ReceivedDimRoot);
  remap.Remap(IconRoot);
  remap.Remap(RewardAnim);
  remap.Remap(PointerText);
  // The icons are created at run time and need remapping along with the assigned fields. The
  // listener is not covered here; Init supplies it.
  for (auto& icon : _rewardIconList) remap.Remap(icon);
}

// --- Track ---

void Reward_UI_Quest_Seasonal::Init(
    IListener* listener, int32_t curPoint, int32_t maxPoint, const std::string& resourceName,
    const std::vector<Shared::Rewards_Quest_Seasonal>& questSeasonalRewards) {
  _listener = listener;
  _curPoint = curPoint;
  _maxCollrectPoint = maxPoint;
  const auto n = static_cast<float>(questSeasonalRewards.size());
  // This is the longest time input may stay blocked: the opening scroll plus one gauge rise and
  // one scroll for each reward. It serves as the expiry of the blocking indicator should its
  // removal not come.
  _maxDisablerExpireTime =
      ResetScrollPositionDelay + ResetScrollPositionDuration +
      n * (GaugeIncreaseDuration + GaugeIncreaseDelay + ScrollMoveDuration + ScrollMoveDelay);

  const auto count = static_cast<int32_t>(questSeasonalRewards.size());
  // The first matching entry wins, so the order of the settings matters. With 5 rewards, an entry
  // for 3 that allows greater counts is chosen even if an exact entry for 5 stands behind it.
  const auto setting = std::find_if(
      ScrollSettings.begin(), ScrollSettings.end(),
      [&](const auto& s) { return s.Count == count || (s.Count < count && s.AllowGreater); });
  if (setting != ScrollSettings.end()) {
    if (LayoutGroup) LayoutGroup->SetSpacing(setting->Spacing);
    if (ScrollView) ScrollView->SetEnabled(setting->EnableScroll);
  } else {
    // The layout's own spacing stays and the row scrolls.
    eng::Log::Warning(
        rt::Format("[Reward_UI_Quest_Seasonal] no scroll setting for {0} steps", count));
    if (ScrollView) ScrollView->SetEnabled(true);
  }
  // The spacing is read back after the setting is applied, and before SetGaugeGeometry, which adds
  // it to each section.
  _spacing = LayoutGroup ? LayoutGroup->Spacing() : 0.0f;

  // The views must exist and have their widths before the gauge is measured, and the gauge must be
  // measured before GetEventPointRatio is used below.
  SetRewardIcon(questSeasonalRewards);
  SetGaugeGeometry();
  // The event's own point icon; without one the image keeps its sprite.
  if (eng::Image* icon = EventPointIconImage.Get()) {
    if (auto sprite =
            Outgame::Manager_Lobby_Quest_Mission::Instance().LoadSeasonalEventIcon(resourceName)) {
      icon->SetSprite(sprite);
    }
  }
  SetPointText(_curPoint);
  if (ProgressGauge) ProgressGauge->SetValue(GetEventPointRatio(_curPoint));
  if (!_seasonalRewardComponentList.empty() && _seasonalRewardComponentList.front()) {
    _rewardComponentWidth = _seasonalRewardComponentList.front()->Width();
  }
  if (ScrollView) {
    // Init runs again on each rebuild, so the former handler is removed first; otherwise handlers
    // would pile up and run several times per scroll.
    ScrollView->OnValueChanged().RemoveAllListeners();
    // The scroll view may outlive the track (it need not sit on the track's object).
    ScrollView->OnValueChanged().AddListener(
        [self = eng::ObjPtr<Reward_UI_Quest_Seasonal>(this)](eng::Vector2) {
          if (self) self->OnScrollValueChanged();
        });
  }
}

void Reward_UI_Quest_Seasonal::SetRewardIcon(
    const std::vector<Shared::Rewards_Quest_Seasonal>& rewards) {
  auto* pool = ::Util::ObjectPool::Manager_Game_Object_Pool::Instance();
  if (pool)
    pool->ReleaseAll<Component_UI_Quest_Seasonal_Reward>(Seasonal_QuestRewardComponentPrefab);
  _seasonalRewardComponentList.clear();
  // The index counts slots, and -1 means that no unreceived reward has been found yet.
  _curProgressRewardIndex = -1;
  if (rewards.empty() || !pool) return;
  auto take = [&]() -> Component_UI_Quest_Seasonal_Reward* {
    auto* view = pool->Get<Component_UI_Quest_Seasonal_Reward>(Seasonal_QuestRewardComponentPrefab);
    if (!view) return nullptr;
    if (RewardIconRoot) view->GetSceneObject()->SetParent(RewardIconRoot->GetSceneObject());
    view->GetTransform()->SetLocalScale(eng::Vector3::One());
    // The pooled view is placed relative to its new parent, so scale and position are reset only
    // after the parent is set.
    view->GetTransform()->SetLocalPosition(eng::Vector3::Zero());
    view->GetSceneObject()->SetActive(true);
    return view;
  };
  // The start view goes in first and takes slot 0, which shifts reward p to slot p + 1.
  if (auto* start = take()) {
    start->InitStartComponent();
    _seasonalRewardComponentList.emplace_back(start);
  }
  // The next goal is the first unreceived reward above the current points. This relies on rewards
  // being listed by rising points and on Init having stored the current point already.
  const auto active = std::find_if(rewards.begin(), rewards.end(), [&](const auto& r) {
    return r.collectPoint > _curPoint && !r.isReceived;
  });
  for (std::size_t p = 0; p < rewards.size(); ++p) {
    auto* view = take();
    if (!view) continue;
    // The comparison is by points, not by position, so rewards that share the goal's threshold are
    // highlighted together.
    view->Init(this, rewards[p],
               active != rewards.end() && rewards[p].collectPoint == active->collectPoint);
    _seasonalRewardComponentList.emplace_back(view);
    // The first unreceived reward becomes the scroll target. With two received rewards and a third
    // open, p is 2 and the slot is 3. This can differ from the highlighted goal when a reached
    // reward is still unreceived.
    if (_curProgressRewardIndex == -1 && !rewards[p].isReceived)
      _curProgressRewardIndex = static_cast<int32_t>(p + 1);
  }
  // The scroll waits a frame and runs on its own, so the build returns without it. The object
  // pointers let it notice when the track or the view has gone.
  eng::task::Forget(UpdateUi(eng::ObjPtr<Reward_UI_Quest_Seasonal>(this),
                             eng::ObjPtr<Component_UI_Quest_Seasonal_Reward>(
                                 GetRewardComponent(_curProgressRewardIndex))));
}

Component_UI_Quest_Seasonal_Reward* Reward_UI_Quest_Seasonal::GetRewardComponent(
    int32_t index) const {
  if (_seasonalRewardComponentList.empty()) return nullptr;
  // An index below 0 gives the start view and one past the end gives the last view, so callers
  // need a null check only for an empty row or a destroyed view.
  if (index < 0) return _seasonalRewardComponentList.front().Get();
  if (static_cast<std::size_t>(index) >= _seasonalRewardComponentList.size())
    return _seasonalRewardComponentList.back().Get();
  return _seasonalRewardComponentList[static_cast<std::size_t>(index)].Get();
}

void Reward_UI_Quest_Seasonal::SetGaugeGeometry() {
  const auto& views = _seasonalRewardComponentList;
  float width = 0;
  // The gauge runs from the middle of the first view to the middle of the last. Widths of 100, 200
  // and 200 with a spacing of 20 give 170 + 220 = 390.
  for (std::size_t i = 0; i + 1 < views.size(); ++i) {
    if (views[i] && views[i + 1])
      width += views[i]->Width() / 2 + views[i + 1]->Width() / 2 + _spacing;
  }
  _progressGaugeWidth = width;
  if (ProgressGaugeRect)
    ProgressGaugeRect->SetSizeWithCurrentAnchors(eng::LayoutRect::Axis::Horizontal, width);
  _sectionRatioList.clear();
  // The start view gets a share of 0, which keeps the ratio list in step with the slots of the
  // row.
  _sectionRatioList.push_back(0);
  Component_UI_Quest_Seasonal_Reward* previous = views.empty() ? nullptr : views.front().Get();
  for (std::size_t i = 1; i < views.size(); ++i) {
    if (!views[i]) continue;
    const float share =
        (previous ? previous->Width() / 2 : 0.0f) + views[i]->Width() / 2 + _spacing;
    // Each share is the part of the gauge leading up to that view: in the example, 170 / 390 is
    // about 0.44 and 220 / 390 about 0.56. A zero width gives 0 instead of a division by zero.
    _sectionRatioList.push_back(width > 0 ? share / width : 0.0f);
    previous = views[i].Get();
  }
}

float Reward_UI_Quest_Seasonal::GetSectionRatio(int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= _sectionRatioList.size()) return 0;
  return _sectionRatioList[static_cast<std::size_t>(index)];
}

float Reward_UI_Quest_Seasonal::GetEventPointRatio(int32_t point) const {
  // Adds up whole sections for the thresholds reached and a proportional piece of the next one.
  // With thresholds 100 and 200 and shares 0.4 and 0.6, 150 points give 0.4 + 50 / 100 * 0.6 =
  // 0.7.
  float sum = 0;
  int32_t prev = 0;
  std::size_t reached = 0;
  for (std::size_t i = 1; i < _seasonalRewardComponentList.size(); ++i) {
    const auto& view = _seasonalRewardComponentList[i];
    if (!view || !view->RewardInfo()) continue;
    const int32_t threshold = view->RewardInfo()->collectPoint;
    if (point < threshold) {
      // At least one point inside the section also means that the threshold lies above prev, so
      // the divisor is positive.
      if (point - prev >= 1) {
        sum += static_cast<float>(point - prev) / static_cast<float>(threshold - prev) *
               GetSectionRatio(static_cast<int32_t>(i));
      }
      break;
    }
    sum += GetSectionRatio(static_cast<int32_t>(i));
    prev = threshold;
    ++reached;
  }
  // With every threshold reached the result is exactly 1, so rounding in the summed shares cannot
  // leave the gauge slightly short.
  if (!_seasonalRewardComponentList.empty() && reached == _seasonalRewardComponentList.size() - 1)
    return 1;
  return sum;
}

void Reward_UI_Quest_Seasonal::SetPointText(int32_t point) {
  if (EventPointText) {
    EventPointText->SetText(
        Util::FoundationPorts::GetStringFormat(PointProgressKey, point, _maxCollrectPoint));
  }
}

float Reward_UI_Quest_Seasonal::ScrollTargetX(Component_UI_Quest_Seasonal_Reward* view) const {
  eng::LayoutRect* rect = RectOf(view);
  eng::LayoutRect* viewport = ScrollView ? ScrollView->Viewport() : nullptr;
  if (!rect || !viewport || !RewardIconRoot) return 0;
  const float viewportWidth = viewport->Size().x;
  const float contentWidth = RewardIconRoot->Size().x;
  // Centres the view in the viewport and keeps the row's ends from being pulled inside. With a
  // viewport of 600 and content of 1000, a view at 700 gives -400, the far end, and a view at 100
  // gives 0. Content narrower than the viewport also gives 0.
  return std::min(
      -std::min(rect->AnchoredPosition().x - viewportWidth / 2, contentWidth - viewportWidth),
      0.0f);
}

void Reward_UI_Quest_Seasonal::RewardListScrollMove(Component_UI_Quest_Seasonal_Reward* view,
                                                    bool immediately, float duration) {
  if (!view || !RewardIconRoot) return;
  // The row laid out now: a build earlier in this frame has not been laid out yet.
  Ext::ForceRebuildLayoutImmediate(RewardIconRoot.Get());
  const float x = ScrollTargetX(view);
  if (immediately) {
    RewardIconRoot->SetAnchoredPosition({x, 0});
    // The position is set directly here, so the shadows are refreshed by hand, just as the tween
    // does on each update.
    UpdateScrollShadow();
    return;
  }
  // Scrolling is off during the tween so that a drag and the tween do not both move the row.
  if (ScrollView) ScrollView->SetEnabled(false);
  // The same place the immediate move puts it: the anchored position, whatever the viewport's
  // pivot.
  auto move = eng::UiTweens::AnchorPos(RewardIconRoot.Get(), {x, 0}, duration);
  move->SetEase(eng::Ease::InOutSine);
  // The callbacks below capture this directly and rely on the link, which ties the tween to the
  // track.
  move->SetLink(this);
  move->OnUpdate([this] { UpdateScrollShadow(); });
  move->OnComplete([this] {
    if (ScrollView) ScrollView->SetEnabled(true);
  });
}

void Reward_UI_Quest_Seasonal::UpdateScrollShadow() {
  if (!RewardIconRoot) return;
  eng::LayoutRect* viewport = ScrollView ? ScrollView->Viewport() : nullptr;
  const float x = RewardIconRoot->AnchoredPosition().x;
  // The row moves to negative x as it scrolls. The left shadow waits for a tenth of a step's
  // width, so with a width of 200 it appears below -20.
  const bool left = x < -0.1f * _rewardComponentWidth;
  // Content remains on the right while the viewport's far edge is short of the row's end. With a
  // viewport of 600 and content of 1000, x = -300 gives 900 and shows the shadow, while x = -400
  // gives 1000 and hides it.
  const bool right = viewport && viewport->Size().x - x < RewardIconRoot->Size().x;
  // Scroll events come often, so the objects are switched only when the result changes.
  if (left != _showScrollShadowLeft) {
    SetActive(ScrollShadowLeft, left);
    _showScrollShadowLeft = left;
  }
  if (right != _showScrollShadowRight) {
    SetActive(ScrollShadowRight, right);
    _showScrollShadowRight = right;
  }
}

void Reward_UI_Quest_Seasonal::OnScrollValueChanged() {
  UpdateScrollShadow();
}

bool Reward_UI_Quest_Seasonal::IsCurrentActiveRewardVisible() const {
  Component_UI_Quest_Seasonal_Reward* view = GetRewardComponent(_curProgressRewardIndex);
  eng::LayoutRect* rect = RectOf(view);
  eng::LayoutRect* viewport = ScrollView ? ScrollView->Viewport() : nullptr;
  // Missing layout parts count as not visible, so the caller goes on to its scroll, which copes
  // with them itself.
  if (!rect || !viewport || !RewardIconRoot) return false;
  const float contentX = RewardIconRoot->AnchoredPosition().x;
  const float x = rect->AnchoredPosition().x;
  // Slightly more than half the width is required on each side: a view 200 wide needs 120 clear on
  // both sides of its middle, which leaves a margin of 20.
  const float half = 0.6f * view->Width();
  return contentX + x - half > 0 && contentX + x + half < viewport->Size().x;
}

eng::task::Task<void> Reward_UI_Quest_Seasonal::UpdateUi(
    eng::ObjPtr<Reward_UI_Quest_Seasonal> self,
    eng::ObjPtr<Component_UI_Quest_Seasonal_Reward> view) {
  if (!view) co_return;
  // The row was built in the current frame, so the scroll waits for the next one. Track and view
  // may both be gone by then and are checked again.
  co_await eng::task::NextFrame();
  if (!self || !view) co_return;
  // The first build after the track appears jumps to its place, and later rebuilds glide there.
  // OnDisable clears the flag, so reopening jumps again.
  if (self->_initRewardList) {
    self->RewardListScrollMove(view.Get(), false, self->ScrollMoveDuration);
  } else {
    self->RewardListScrollMove(view.Get(), true, 0);
    self->_initRewardList = true;
  }
}

void Reward_UI_Quest_Seasonal::AddTouchDisabler() {
  // An earlier indicator is removed before a new one is added. Otherwise its handle would be
  // overwritten and it could no longer be taken down from here.
  if (_touchDisabler) UIKit::Manager_Indicator::Remove(_touchDisabler);
  _touchDisabler = UIKit::Manager_Indicator::Add(UIKit::IndicatorOption::Clean(),
                                                 _maxDisablerExpireTime, "Disabler_Add_Touch");
}

void Reward_UI_Quest_Seasonal::RemoveTouchDisabler() {
  if (!_touchDisabler) return;
  UIKit::Manager_Indicator::Remove(_touchDisabler);
  // Clearing the handle makes repeated calls harmless, which matters because the animations,
  // ScrollIntoView and OnDisable all call this.
  _touchDisabler = nullptr;
}

void Reward_UI_Quest_Seasonal::StopGaugeSound() {
  if (_gaugeSound && _gaugeSound->IsPlaying()) _gaugeSound->Stop();
  _gaugeSound.reset();
}

void Reward_UI_Quest_Seasonal::OnDisable() {
  _initRewardList = false;
  // A track hidden in the middle of an animation must not keep input blocked until the indicator
  // expires.
  RemoveTouchDisabler();
}

eng::task::Task<void> Reward_UI_Quest_Seasonal::InitScrollPosition() {
  return ScrollIntoView(eng::ObjPtr<Reward_UI_Quest_Seasonal>(this));
}

eng::task::Task<void> Reward_UI_Quest_Seasonal::ScrollIntoView(
    eng::ObjPtr<Reward_UI_Quest_Seasonal> self) {
  self->AddTouchDisabler();
  // When the goal is already in view, the advance starts without a scroll or a delay.
  if (self->IsCurrentActiveRewardVisible()) {
    self->RemoveTouchDisabler();
    co_return;
  }
  self->RewardListScrollMove(self->GetRewardComponent(self->_curProgressRewardIndex), false,
                             self->ResetScrollPositionDuration);
  // The wait is the configured delay, not the end of the scroll tween, so the two times together
  // decide whether the gauge starts while the row is still moving.
  co_await eng::task::DelayMs(Milliseconds(self->ResetScrollPositionDelay));
  if (self) self->RemoveTouchDisabler();
}

std::shared_ptr<eng::Tween> Reward_UI_Quest_Seasonal::PointCounter(int32_t start, int32_t end) {
  // A whole-number counter shown in the point text.
  auto counter = std::make_shared<float>(static_cast<float>(start));
  auto count = eng::Tweens::To<float>([counter] { return *counter; },
                                      [this, counter](float value) {
                                        *counter = value;
                                        // Rounding keeps the text whole while the tween runs on
                                        // fractions: 12.6 is shown as 13.
                                        SetPointText(static_cast<int32_t>(std::lround(value)));
                                      },
                                      static_cast<float>(end), GaugeIncreaseDuration);
  // With the text as its target, the counter can be found and killed by StepRise before a new one
  // starts.
  count->SetTarget(EventPointText.Get());
  return count;
}

void Reward_UI_Quest_Seasonal::StartRise() {
  // The sequences call this at their time 0 rather than when they are built. Each must later
  // remove the indicator and stop the sound.
  AddTouchDisabler();
  _gaugeSound = UIKit::Manager_Sound::Instance().PlaySound(GaugeIncreaseSoundCode, 1.0f);
}

std::shared_ptr<eng::Sequence> Reward_UI_Quest_Seasonal::StepRise(
    int32_t start, int32_t end, float ratio, Component_UI_Quest_Seasonal_Reward* view) {
  // Tweens left on the text and the gauge are ended first, so that two do not write to the same
  // object.
  if (EventPointText) eng::TweenManager::Kill(EventPointText.Get(), true);
  if (ProgressGauge) eng::TweenManager::Kill(ProgressGauge.Get(), true);
  // The length is taken while the step is not yet received; once the state has changed it would
  // read as 0 and input would return too early.
  const float receivedLength = view ? view->GetRewardComponentAnimLength(
                                          Component_UI_Quest_Seasonal_Reward::RewardState::Received)
                                    : 0.0f;
  auto seq = eng::Sequence::Create();
  seq->SetLink(this);
  seq->InsertCallback(0, [this] { StartRise(); });
  seq->Insert(0, PointCounter(start, end));
  if (ProgressGauge) {
    auto gauge = eng::UiTweens::Value(ProgressGauge.Get(), ratio, GaugeIncreaseDuration);
    gauge->SetEase(eng::Ease::InSine);
    seq->Insert(0, gauge);
  }
  // The current point moves on only when the rise has finished. Advance compares later steps with
  // this value.
  seq->InsertCallback(GaugeIncreaseDuration, [this, end] { _curPoint = end; });
  eng::ObjPtr<Component_UI_Quest_Seasonal_Reward> step(view);
  // With a rise of 1.0, a delay of 0.2 and a received clip of 0.5, the step turns received at 1.2
  // and input returns at 1.7.
  seq->InsertCallback(GaugeIncreaseDuration + GaugeIncreaseDelay, [this, step] {
    StopGaugeSound();
    if (step)
      step->SetRewardComponentState(Component_UI_Quest_Seasonal_Reward::RewardState::Received);
  });
  seq->InsertCallback(GaugeIncreaseDuration + GaugeIncreaseDelay + receivedLength,
                      [this] { RemoveTouchDisabler(); });
  seq->Play();
  return seq;
}

std::shared_ptr<eng::Sequence> Reward_UI_Quest_Seasonal::NextStep(
    Component_UI_Quest_Seasonal_Reward* view) {
  // Measured before the state change below, for the same reason as in StepRise. After the last
  // reward there is no view, and the sequence then just lets the scroll delay pass.
  const float activeLength = view ? view->GetRewardComponentAnimLength(
                                        Component_UI_Quest_Seasonal_Reward::RewardState::Active)
                                  : 0.0f;
  eng::ObjPtr<Component_UI_Quest_Seasonal_Reward> step(view);
  auto seq = eng::Sequence::Create();
  seq->SetLink(this);
  seq->InsertCallback(0, [this, step] {
    AddTouchDisabler();
    if (step) RewardListScrollMove(step.Get(), false, ScrollMoveDuration);
  });
  // The highlight starts after the scroll delay, giving the row time to bring the step into view.
  // With a delay of 0.3 and a clip of 0.5, input returns at 0.8.
  seq->InsertCallback(ScrollMoveDelay, [step] {
    if (step)
      step->SetRewardComponentState(Component_UI_Quest_Seasonal_Reward::RewardState::Active);
  });
  seq->InsertCallback(ScrollMoveDelay + activeLength, [this] { RemoveTouchDisabler(); });
  seq->Play();
  return seq;
}

std::shared_ptr<eng::Sequence> Reward_UI_Quest_Seasonal::RemainingRise(int32_t start, int32_t end,
                                                                       float ratio) {
  // Used for points that end between two steps, so no reward view changes state and input returns
  // as soon as the sound stops.
  auto seq = eng::Sequence::Create();
  seq->SetLink(this);
  seq->InsertCallback(0, [this] { StartRise(); });
  seq->Insert(0, PointCounter(start, end));
  if (ProgressGauge)
    seq->Insert(0, eng::UiTweens::Value(ProgressGauge.Get(), ratio, GaugeIncreaseDuration));
  seq->InsertCallback(GaugeIncreaseDuration, [this, end] { _curPoint = end; });
  seq->InsertCallback(GaugeIncreaseDuration + GaugeIncreaseDelay, [this] {
    StopGaugeSound();
    RemoveTouchDisabler();
  });
  seq->Play();
  return seq;
}

eng::task::Task<void> Reward_UI_Quest_Seasonal::IncreaseEventPoint(int32_t targetValue) {
  return Advance(eng::ObjPtr<Reward_UI_Quest_Seasonal>(this), targetValue);
}

eng::task::Task<void> Reward_UI_Quest_Seasonal::Advance(eng::ObjPtr<Reward_UI_Quest_Seasonal> self,
                                                        int32_t targetValue) {
  // The goal is brought into view first, and the track may be destroyed during that wait.
  co_await self->InitScrollPosition();
  if (!self) co_return;
  // The limit applies to the number shown in the text. The comparisons below use the unlimited
  // total.
  const int32_t clamped = std::min(targetValue, self->_maxCollrectPoint);
  int32_t shown = self->_curPoint;
  int32_t prev = 0;
  float ratio = 0;
  // From 50 points to 150, with steps at 100 and 200 and shares 0.4 and 0.6: the gauge rises to
  // 0.4, the reward at 100 is collected, the step at 200 is highlighted, and the rest takes the
  // gauge to 0.7. The list size is read again on each pass because the waits let other code run.
  for (std::size_t i = 0; self && i < self->_seasonalRewardComponentList.size(); ++i) {
    eng::ObjPtr<Component_UI_Quest_Seasonal_Reward> view = self->_seasonalRewardComponentList[i];
    if (!view || !view->RewardInfo()) continue;
    // The copy keeps the reward data usable after the waits, when the view may have been released
    // or filled with another step.
    const Shared::Rewards_Quest_Seasonal entry = *view->RewardInfo();
    const float share = self->GetSectionRatio(static_cast<int32_t>(i));
    // Steps already behind the current point are not played, but their shares still count towards
    // the gauge position. An unreceived step exactly at the current point is played.
    if (entry.isReceived || entry.collectPoint < self->_curPoint) {
      prev = entry.collectPoint;
      ratio += share;
      continue;
    }
    if (targetValue < entry.collectPoint) {
      // A section is divided only when the points lie at least 1 inside it.
      if (targetValue - prev < 1) co_return;
      ratio += share * static_cast<float>(targetValue - prev) /
               static_cast<float>(entry.collectPoint - prev);
      co_await self->RemainingRise(shown, clamped, ratio)->AwaitCompletion();
      co_return;
    }
    ratio += share;
    prev = entry.collectPoint;
    co_await self->StepRise(shown, entry.collectPoint, ratio, view.Get())->AwaitCompletion();
    if (!self) co_return;
    shown = entry.collectPoint;
    SeasonalRewardFlows::Rewards rewards(entry.rewards.begin(), entry.rewards.end());
    // The next step is highlighted only after the reward display has finished, so the two do not
    // overlap.
    co_await SeasonalRewardFlows::Get().collectSeasonalReward(std::move(rewards));
    if (!self) co_return;
    // The following slot is looked up after the waits, against the list as it is now. After the
    // last step there is none, and NextStep accepts null.
    Component_UI_Quest_Seasonal_Reward* next = i + 1 < self->_seasonalRewardComponentList.size()
                                                   ? self->_seasonalRewardComponentList[i + 1].Get()
                                                   : nullptr;
    co_await self->NextStep(next)->AwaitCompletion();
  }
}

void Reward_UI_Quest_Seasonal::OnClickRewardItemIcon(Shared::INVENTORY invenType,
                                                     eng::LayoutRect* targetRewardIconRoot) {
  if (_listener) _listener->OnClickRewardItemIcon(invenType, targetRewardIconRoot);
}

void Reward_UI_Quest_Seasonal::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(EventPointRoot);
  remap.Remap(EventPointIconImage);
  remap.Remap(EventPointText);
  remap.Remap(ScrollView);
  remap.Remap(RewardIconRoot);
  remap.Remap(LayoutGroup);
  remap.Remap(ScrollShadowLeft);
  remap.Remap(ScrollShadowRight);
  remap.Remap(ProgressGauge);
  remap.Remap(ProgressGaugeRect);
  // The step views are created at run time, so they are remapped one by one beside the assigned
  // references.
  for (auto& view : _seasonalRewardComponentList) remap.Remap(view);
}

}  // namespace Corvel::UI
