/*
 * Builds the lobby's object trees in code: nodes are created, given components and layout, and
 * wired into the fields of the component that drives them. The builders keep no state between
 * calls. Most return a fresh root for the caller to register, while AddBroadcastTicker extends a
 * page that LeagueTab has already made. Within a builder the order matters, as parents come before
 * children and a component must exist before a field can point to it. GUIDs of other templates are
 * only stored here, and nothing is loaded through them. Plain and States are the small helpers
 * that several builders share.
 */
#include "lobby/lobby_templates.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "account/profile/profile_templates.h"
#include "account/profile/ui_avatar.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/snap_page_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builder.h"
#include "foundation/ui/resolution_manager.h"
#include "lobby/banner_ui_lobby_event.h"
#include "lobby/container_ui_lobby_event_banner.h"
#include "lobby/league_ui_lobby.h"
#include "lobby/league_ui_lobby_tab.h"
#include "lobby/list_ui_lobby_league.h"
#include "lobby/lobby_menus.h"
#include "lobby/matching_windows.h"
#include "lobby/notice_ui_victory.h"
#include "lobby/quick_match.h"
#include "quests/reddot/ui_red_dot.h"
#include "ui/kit/holder_animation_clip.h"
#include "ui/kit/scroll_ui_move.h"
#include "ui/kit/widgets/layout_ui_mask_fold.h"
#include "ui/kit/widgets/rolling_uitmp.h"
#include "ui/kit/widgets/view_ui_refresh_scroll.h"

namespace Corvel::Lobby::Templates {

using eng::UiBuilder;

namespace lobby_templates_detail {

// The layout rectangle is added at once, so callers may use the result of GetComponent for it
// without a null check, as LeagueTab and AddBroadcastTicker do. Without a parent the object is the
// root of a new tree.
eng::SceneObject* Plain(const char* name, eng::SceneObject* parent = nullptr) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object;
}

// Looping states with empty clips, the first the default: only which one plays is shown.
std::shared_ptr<eng::AnimatorController> States(const char* name,
                                                std::initializer_list<const char*> states) {
  // Each state's clip carries the state's own name. The order of the list matters to callers,
  // since putting another name first changes what plays at the start.
  auto controller = std::make_shared<eng::AnimatorController>(name);
  for (const char* state : states)
    controller->AddState(state, std::make_shared<eng::AnimationClip>(state), true);
  return controller;
}

}  // namespace lobby_templates_detail

namespace detail = lobby_templates_detail;

// The page's component sits on the root, where AddBroadcastTicker later looks it up. The buttons,
// switch roots and lock marks are created bare, without the layout rectangle that Plain would give
// them.
eng::SceneObject* LeagueTab(const std::string& categoryGuid, const std::string& cardGuid,
                            const std::string& refreshGuid) {
  eng::SceneObject* root = detail::Plain(LeagueTabName);
  auto* tab = root->AddComponent<League_UI_Lobby_Tab>();
  tab->GemButton = eng::SceneObject::Create("GemButton", root)->AddComponent<eng::Button>();
  tab->CashButton = eng::SceneObject::Create("CashButton", root)->AddComponent<eng::Button>();
  tab->GemButtonRoot = eng::SceneObject::Create("GemButtonRoot", root);
  tab->CashButtonRoot = eng::SceneObject::Create("CashButtonRoot", root);
  // The locks are kept in lists, one for gems and one for cash, and this template puts a single
  // mark in each.
  tab->_GemLeagueLockObjs.emplace_back(eng::SceneObject::Create("GemLock", root));
  tab->_CashLeagueLockObjs.emplace_back(eng::SceneObject::Create("CashLock", root));
  // The list: the event node scrolling in a view the whole list's width, which a drag anywhere
  // on it moves (its picture takes the touch).
  eng::SceneObject* scroll = UiBuilder::Node(root, LeagueScrollName, {0, 0}, {1000, 1400});
  scroll->AddComponent<eng::Image>();
  auto* view = scroll->AddComponent<eng::ScrollView>();
  eng::SceneObject* viewport = UiBuilder::Stretched(scroll, "Viewport");
  eng::SceneObject* events = detail::Plain("LeagueUiRoot", viewport);
  auto* content = events->GetComponent<eng::LayoutRect>();
  // The anchors span the viewport's top edge, so a width delta of 0 makes the content as wide as
  // the view, 1000. Its height of 2400 against the view's 1400 leaves 1000 to scroll, and the
  // pivot at the top keeps the upper edge in place if the height changes.
  content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 2400});
  view->SetViewport(eng::LayoutRect::Of(viewport));
  view->SetContent(content);
  view->SetVertical(true);
  view->SetHorizontal(false);
  tab->ScrollView = view;
  // Refreshing and moving by code both act on the scroll view, so their components are added to
  // the same object as the view.
  auto* refresh = scroll->AddComponent<UI::Component::View_UI_Refresh_Scroll>();
  refresh->BeginIndicatorGuid = refreshGuid;
  tab->RefreshScrollView = refresh;
  tab->MoveScrollView = scroll->AddComponent<UI::Component::Scroll_UI_Move>();
  // The tab's event node and the scroll view's content are the same rectangle, so resizing one
  // resizes the other. The league list below is its child and scrolls with it.
  tab->LeagueUiRoot = content;
  eng::SceneObject* listObject = detail::Plain("League_UI_Lobby", events);
  auto* list = listObject->AddComponent<League_UI_Lobby>();
  list->LeagueRoot = listObject->GetComponent<eng::LayoutRect>();
  // Categories and cards are made later from these two GUIDs; the list starts with no children of
  // its own.
  list->CategoryPrefab = categoryGuid;
  list->ListPrefab = cardGuid;
  return root;
}

eng::SceneObject* LeagueRefreshIndicator() {
  eng::SceneObject* root =
      UiBuilder::Node(nullptr, LeagueRefreshIndicatorName, {0, 0}, {1000, 100});
  eng::Label* text = UiBuilder::Text(root, "Text_Refreshing", {0, 0}, {1000, 100});
  text->SetText("Refreshing...");
  return root;
}

// The page must not be null, as it is used at once. A second call adds another line beside the
// first and leaves the tab pointing to the newer one.
void AddBroadcastTicker(eng::SceneObject* page, const std::string& itemGuid) {
  auto* tab = page->GetComponent<League_UI_Lobby_Tab>();
  eng::SceneObject* line = detail::Plain("BroadcastTicker", page);
  // Anchors and pivot all lie on the middle of the top edge, so the line hangs down 60 from the
  // page's top, centred and 1000 wide whatever the page's width.
  line->GetComponent<eng::LayoutRect>()->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0},
                                                   {1000, 60});
  auto* ticker = line->AddComponent<UI::Component::Rolling_UITMP>();
  ticker->RollingText = itemGuid;
  // A page without the tab component still gets its line, but then nothing on the page refers to
  // the ticker.
  if (tab) tab->_RollingText = ticker;
}

eng::SceneObject* BroadcastTickerItem() {
  eng::SceneObject* root = detail::Plain(BroadcastTickerItemName);
  // The width of 0 is only a start value: the layout group and the fitter below work out the real
  // one from the text, while the height stays 60.
  root->GetComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                                   {0, 60});
  auto* item = root->AddComponent<UI::Component::Text_UI_Rolling>();
  auto* group = root->AddComponent<eng::HorizontalLayoutGroup>();
  // The group sizes the label to its preferred width and does not stretch it, and the fitter then
  // takes the group's preferred width for the root. Both are needed: without the fitter the root
  // would stay 0 wide however long the message is.
  group->SetChildControlWidth(true);
  group->SetChildForceExpandWidth(false);
  item->group = group;
  root->AddComponent<eng::ContentSizeFitter>()->SetHorizontalFit(
      eng::ContentSizeFitter::FitMode::PreferredSize);
  item->_RollingText = detail::Plain("Text", root)->AddComponent<eng::Label>();
  return root;
}

// The component's fields are filled from children of one root. The fold stack and the shadow root
// share the same top-centre anchor and the width of 200, so the shadows line up with the banners.
eng::SceneObject* LeagueCategory() {
  eng::SceneObject* root = detail::Plain("Category");
  auto* category = root->AddComponent<Category_UI_Lobby_League>();
  eng::SceneObject* fold = eng::SceneObject::Create("Fold", root);
  fold->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0},
                                                   {200, 0});
  auto* layout = fold->AddComponent<UI::Component::Layout_UI_Mask_Fold>();
  layout->MinimumItemCount = 1;
  category->FoldLayout = layout;
  category->TitleText = eng::SceneObject::Create("Title", root)->AddComponent<eng::Label>();
  category->TitleIconImage = eng::SceneObject::Create("Icon", root)->AddComponent<eng::Image>();
  category->BannerTitle = eng::SceneObject::Create("BannerTitle", root);
  // BannerTitle has to be assigned before this line, because the text's parent is read back from
  // that field.
  category->BannerTitleText =
      eng::SceneObject::Create("Text", category->BannerTitle.Get())->AddComponent<eng::Label>();
  category->FoldButton = eng::SceneObject::Create("FoldButton", root)->AddComponent<eng::Button>();
  category->UnfoldButton =
      eng::SceneObject::Create("UnfoldButton", root)->AddComponent<eng::Button>();
  for (const char* name : {"Shadow0", "Shadow1"})
    category->Shadows.emplace_back(eng::SceneObject::Create(name, root));
  // The shadow cards reach 150 below the stack's top: three banners of 100 fold past them.
  eng::SceneObject* shadows = eng::SceneObject::Create("ShadowRoot", root);
  category->ShadowRoot = shadows->AddComponent<eng::LayoutRect>();
  category->ShadowRoot->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {200, 150});
  category->FoldAnimator = shadows->AddComponent<eng::Animator>();
  // The controller and the four fields below use the same name constants, so a state and the field
  // that plays it cannot drift apart. Start comes first, which makes it the default, and it has no
  // field: nothing folds or unfolds until one of the other four is played.
  category->FoldAnimator->SetRuntimeAnimatorController(detail::States(
      "Shadows",
      {"Start", FoldCompleteState, UnfoldCompleteState, FoldIdleState, UnfoldIdleState}));
  category->FoldCompleteAnimation = FoldCompleteState;
  category->UnfoldCompleteAnimation = UnfoldCompleteState;
  category->FoldIdleAnimation = FoldIdleState;
  category->UnfoldIdleAnimation = UnfoldIdleState;
  return root;
}

eng::SceneObject* LeagueCard() {
  eng::SceneObject* root = eng::SceneObject::Create("Banner");
  // The size fits the category's stack, which is 200 wide. The height also enters its shadow sum:
  // three cards of 100 make 300, well past the shadows' 150, so a lower card would need that
  // checked again.
  root->AddComponent<eng::LayoutRect>()->SetSizeDelta({200, 100});
  root->AddComponent<List_UI_Lobby_League>();
  return root;
}

// Three nodes hang under the strip's root: the refresh mark, the banner area with its scroll view,
// and the indicator's node. The strip's component gets each of them through a field, and no banner
// is made here.
eng::SceneObject* EventBannerStrip() {
  eng::SceneObject* root = UiBuilder::Node(nullptr, "Strip", {0, 0}, {1000, 400});
  auto* strip = root->AddComponent<UI::Container_UI_Lobby_Event_Banner>();
  strip->RefreshRoot = UiBuilder::Node(root, "Refreshing", {0, 0}, {100, 100});
  eng::LayoutRect* area =
      eng::LayoutRect::Of(UiBuilder::Node(root, "BannerRoot", {0, 0}, {1000, 300}));
  strip->BannerRoot = area->GetSceneObject();
  eng::LayoutRect* view =
      eng::LayoutRect::Of(UiBuilder::Node(area->GetSceneObject(), "Scroll", {0, 0}, {1000, 300}));
  // As with the league list, the picture gives a drag something to hit across the whole view.
  view->GetSceneObject()->AddComponent<eng::Image>();
  auto* scroll = view->GetSceneObject()->AddComponent<eng::ScrollView>();
  scroll->SetVertical(false);
  eng::LayoutRect* content =
      eng::LayoutRect::Of(UiBuilder::Node(view->GetSceneObject(), "Content", {0, 0}, {1000, 300}));
  // This replaces the fixed 1000 by 300 given at creation: with the anchors on all four corners
  // and a size delta of 0, the content follows the view's size.
  content->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  scroll->SetContent(content);
  // The snapping page view shares its object with the scroll view.
  strip->BannerScrollSnap = view->GetSceneObject()->AddComponent<eng::SnapPageView>();
  strip->UIBannerIndicatorRoot = UiBuilder::Node(root, "IndicatorRoot", {0, 0}, {500, 40});
  return root;
}

eng::SceneObject* EventBanner() {
  eng::SceneObject* root = eng::SceneObject::Create("Banner");
  auto* rect = root->AddComponent<eng::LayoutRect>();
  auto* banner = root->AddComponent<UI::Banner_UI_Lobby_Event>();
  banner->Root = rect;
  banner->CompleteRoot = UiBuilder::Node(root, "Complete", {0, 0}, {50, 50});
  eng::SceneObject* box = UiBuilder::Node(root, "RemainTime", {0, 0}, {200, 50});
  banner->RemainTimeRoot = box;
  banner->RemainTimeText =
      UiBuilder::Node(box, "Text", {0, 0}, {200, 50})->AddComponent<eng::Label>();
  banner->UseTimeLimitAlarmAnimation = true;
  auto* animator = root->AddComponent<eng::Animator>();
  auto controller = std::make_shared<eng::AnimatorController>("Alarm");
  // Unlike the states made by the States helper, these two are added without the looping argument.
  // Idle is added first and so is the default, which keeps the alarm still until it is played.
  controller->AddState("Idle", std::make_shared<eng::AnimationClip>("Idle"));
  controller->AddState("Alarm", std::make_shared<eng::AnimationClip>("Alarm"));
  animator->SetRuntimeAnimatorController(controller);
  banner->TimeLimitAlarmAnim = animator;
  // The banner's picture opens the list of the events' banners, its button the event's popup.
  const eng::ObjPtr<UI::Banner_UI_Lobby_Event> held(banner);
  UiBuilder::Button(root, EventBannerImageName, {0, 0}, {600, 250}, [held] {
    if (UI::Banner_UI_Lobby_Event* live = held.Get()) live->OnClickImage();
  });
  UiBuilder::Button(root, EventBannerButtonName, {220, -90}, {200, 70}, [held] {
    if (UI::Banner_UI_Lobby_Event* live = held.Get()) live->OnClickButton();
  });
  return root;
}

eng::SceneObject* NoticeBanner(const std::string& name, Shared::NoticeType type) {
  eng::SceneObject* root = eng::SceneObject::Create(name);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0},
                                                   {800, 200});
  auto* banner = root->AddComponent<Notice_UI_Victory>();
  banner->NoticeType = type;
  // The button and both texts hang from this inner node, so moving its rectangle carries them
  // together while the outer root keeps its place at the top of the screen.
  eng::SceneObject* moving = eng::SceneObject::Create("Root", root);
  banner->RootRectTransform = moving->AddComponent<eng::LayoutRect>();
  eng::SceneObject* button = detail::Plain("Collect", moving);
  banner->CollectButton = button->AddComponent<eng::Button>();
  banner->CommonText = eng::SceneObject::Create("Text", moving)->AddComponent<eng::Label>();
  // The title is the banner's own: the class never writes it.
  banner->TitleText = eng::SceneObject::Create("Title", moving)->AddComponent<eng::Label>();
  // Only GAME_WIN gets the victory title; any other type, NONE included, falls to the common one.
  banner->TitleText->SetText(type == Shared::NoticeType::GAME_WIN ? VictoryNoticeTitle
                                                                  : CommonNoticeTitle);
  return root;
}

eng::SceneObject* MatchingScreen(
    const std::vector<int>& roomSizes,
    const std::function<eng::Behaviour*(eng::SceneObject& ring)>& addRing) {
  eng::SceneObject* root = detail::Plain(MatchingScreenName);
  auto* screen = root->AddComponent<Matching_UI_Common>();
  screen->Timer = eng::SceneObject::Create("Timer", root)->AddComponent<eng::Label>();
  screen->Desc = eng::SceneObject::Create("Desc", root)->AddComponent<eng::Label>();
  screen->Player = eng::SceneObject::Create("Player", root)->AddComponent<eng::Label>();
  screen->Mine = detail::Plain("Mine", root);
  eng::SceneObject* ring = detail::Plain("Ring", root);
  // The ring's node is made either way. With an empty addRing the timer effect is simply left
  // unassigned.
  if (addRing) screen->FxTimer = addRing(*ring);
  auto* animator = detail::Plain("Slots", root)->AddComponent<eng::Animator>();
  auto controller = std::make_shared<eng::AnimatorController>("Slots");
  controller->AddState("Idle", std::make_shared<eng::AnimationClip>("Idle"), true);
  // A room of 4 gives a node Slots4 holding Slot0 to Slot2, since the player's own place is the
  // separate Mine node, and a state also called Slots4. A size of 1 or less gives a set without
  // slots. Sizes should not repeat, as each entry adds a set and a state under the same name.
  for (int size : roomSizes) {
    const std::string name = "Slots" + std::to_string(size);
    eng::SceneObject* slots = detail::Plain(name.c_str(), root);
    for (int i = 0; i < size - 1; ++i) detail::Plain(("Slot" + std::to_string(i)).c_str(), slots);
    screen->TargetTranforms.push_back({size, slots});
    controller->AddState(name, std::make_shared<eng::AnimationClip>(name), true);
  }
  animator->SetRuntimeAnimatorController(controller);
  screen->Animator = animator;
  return root;
}

eng::SceneObject* MatchingCard() {
  eng::SceneObject* root = detail::Plain(MatchingCardName);
  auto* card = root->AddComponent<List_Common_Matching>();
  card->Bg = detail::Plain("Bg", root);
  card->UIAvatar = detail::Plain("Avatar", root)->AddComponent<Account::UIAvatar>();
  // This reads the avatar back from the card's field, so it must follow the assignment above.
  UI::Templates::AvatarLooks(card->UIAvatar.Get());
  card->NameText = eng::SceneObject::Create("Name", root)->AddComponent<eng::Label>();
  card->SeerchingText = eng::SceneObject::Create("Searching", root)->AddComponent<eng::Label>();
  return root;
}

eng::SceneObject* MatchPanel() {
  eng::SceneObject* root = detail::Plain(MatchPanelName);
  auto* panel = root->AddComponent<League_UI_LobbyMatch>();
  eng::SceneObject* cardObject = UiBuilder::Node(root, "LeagueGo", {0, 0}, {900, 240});
  // The panel moves the card's own rectangle, not the outer root, so the root can stay put while
  // the card slides.
  panel->Root = cardObject->GetComponent<eng::LayoutRect>();
  auto* card = cardObject->AddComponent<LeagueGo>();
  panel->Card = card;
  card->TimeText = detail::Plain("TimeText", cardObject)->AddComponent<eng::Label>();
  card->RoomType = detail::Plain("RoomType", cardObject)->AddComponent<eng::Label>();
  card->GaugeTimeLeft = detail::Plain("GaugeTimeLeft", cardObject)->AddComponent<eng::Slider>();
  card->PrizeIcon = detail::Plain("PrizeIcon", cardObject)->AddComponent<eng::Image>();
  card->CloseButton = detail::Plain("CloseButton", cardObject)->AddComponent<eng::Button>();
  // The first pair is the place to slide to and the second number the time in seconds. The card is
  // 240 high, so going down 400 takes it past its whole height.
  panel->In = {{0, 0}, 0.5f, {}};
  panel->Out = {{0, -400}, 0.5f, {}};
  return root;
}

eng::SceneObject* TabContainer() {
  // Works whether or not the object already has a rectangle, and returns it so that the content
  // can be handed straight to the scroll view below.
  const auto stretch = [](eng::SceneObject* object) {
    auto* rect = object->GetOrAddComponent<eng::LayoutRect>();
    rect->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return rect;
  };
  eng::SceneObject* root = eng::SceneObject::Create(TabContainerName);
  stretch(root);
  auto* tabs = root->AddComponent<Container_UI_Lobby_Tab>();
  eng::SceneObject* area = eng::SceneObject::Create("Scroll", root);
  stretch(area);
  // The pages keep clear of a notch and of the home indicator; behind them a backdrop reaches
  // every edge of the screen, so the bands outside the safe area are the lobby's, not empty.
  area->AddComponent<UI::Component::UISafeAreaController>();
  eng::SceneObject* backdrop = eng::SceneObject::Create("Backdrop", area);
  stretch(backdrop);
  // The backdrop is only looked at: with touches off, they reach the picture on the scroll area
  // itself, which the sideways drag needs.
  backdrop->AddComponent<eng::Image>()->SetRaycastTarget(false);
  backdrop->AddComponent<UIBackgroundSafeAreaControl>();
  area->AddComponent<eng::Image>();
  auto* scroll = area->AddComponent<eng::ScrollView>();
  scroll->SetVertical(false);
  scroll->SetContent(stretch(eng::SceneObject::Create("Content", area)));
  tabs->_scrollRect = scroll;
  tabs->_scrollSnap = area->AddComponent<eng::SnapPageView>();
  return root;
}

// The empty string means that the tab has no badge, and BottomBar then builds none. A new tab type
// lands there too until it gets a case of its own.
std::string BottomBarBadgePath(eLobbyTabType type) {
  switch (type) {
    case eLobbyTabType::Shop:
      return "RedDotRoot/TabNavigator/Shop";
    case eLobbyTabType::Result:
      return "RedDotRoot/TabNavigator/Result";
    case eLobbyTabType::Quest:
      return "RedDotRoot/TabNavigator/Quest";
    default:
      return "";
  }
}

eng::SceneObject* BottomBar() {
  // The order of this table sets the buttons from left to right, the bar's TabOrder and its list
  // of tab buttons, so the same index means the same tab in all three.
  static constexpr std::pair<eLobbyTabType, const char*> Buttons[] = {
      {eLobbyTabType::Shop, "Shop"},
      {eLobbyTabType::Result, "Result"},
      {eLobbyTabType::League, "League"},
      {eLobbyTabType::Quest, "Quest"}};
  // Buttons 250 wide every 270: four fill a screen 1080 wide.
  static constexpr float Pitch = 270.0f;
  const auto place = [](eng::SceneObject* object, eng::Vector2 min, eng::Vector2 max,
                        eng::Vector2 pos, eng::Vector2 size) {
    auto* rect = object->GetOrAddComponent<eng::LayoutRect>();
    rect->SetLayout(min, max, {0.5f, 0.5f}, pos, size);
    return rect;
  };
  eng::SceneObject* root = eng::SceneObject::Create(BottomBarName);
  // The helper's pivot is the centre, so a height of 200 needs the centre 100 above the foot for
  // the bar to start exactly at the screen's edge.
  place(root, {0, 0}, {1, 0}, {0, 100}, {0, 200});
  auto* bar = root->AddComponent<Bottom_Common_Menu>();
  // The component may come with an order of its own; cleared first, the list ends up with just the
  // tabs of the table.
  bar->TabOrder.clear();
  bar->DefaultTab = eLobbyTabType::League;
  bar->_pagination = root->AddComponent<eng::ToggleGroup>();
  // The centres fall at 135, 405, 675 and 945. With 250 wide buttons that leaves gaps of 20 and a
  // margin of 10 at either end of 1080.
  float x = Pitch / 2.0f;
  for (const auto& [type, name] : Buttons) {
    bar->TabOrder.push_back(type);
    eng::SceneObject* button =
        eng::SceneObject::Create(std::string(BottomBarButtonPrefix) + name, root);
    place(button, {0, 0.5f}, {0, 0.5f}, {x, 0}, {250, 150});
    x += Pitch;
    button->AddComponent<eng::Image>();
    button->AddComponent<eng::Toggle>();
    auto* tab = button->AddComponent<Bottom_Common_Btn_Tab>();
    tab->_tabType = type;
    // The button's looks, played by key.
    button->AddComponent<eng::Animator>()->SetRuntimeAnimatorController(
        detail::States("Bottom_Common_Btn_Tab", {"Normal", "Select", "Deselect", "Press"}));
    auto* looks = button->AddComponent<Holder_Animation_Clip>();
    // Key and clip carry the same word, and the four words repeat the animator's states above. A
    // name changed in one list has to change in the other.
    for (const char* clip : {"Normal", "Select", "Deselect", "Press"})
      looks->ClipPairContainer.push_back({clip, clip});
    tab->AnimationHolder = looks;
    tab->_widthMax = Pitch;
    tab->_layoutWidthModify = button->AddComponent<eng::LayoutElement>();
    eng::SceneObject* text = eng::SceneObject::Create("Text", button);
    place(text, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    tab->_buttonText = text->AddComponent<eng::Label>();
    eng::SceneObject* lock = eng::SceneObject::Create("Lock", button);
    place(lock, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    lock->AddComponent<eng::Image>();
    lock->SetActive(false);
    // The bar has one lock field per tab, and League's is the one called _LobbyTabLock. A type
    // without a case would keep its hidden lock, with no field of the bar pointing to it.
    switch (type) {
      case eLobbyTabType::Shop:
        bar->_ShopTabLock = lock;
        break;
      case eLobbyTabType::Result:
        bar->_ResultTabLock = lock;
        break;
      case eLobbyTabType::League:
        bar->_LobbyTabLock = lock;
        break;
      case eLobbyTabType::Quest:
        bar->_QuestTabLock = lock;
        break;
      default:
        break;
    }
    if (const std::string path = BottomBarBadgePath(type); !path.empty()) {
      // The badge hangs from the button's top right corner.
      eng::SceneObject* badge = eng::SceneObject::Create("RedDot", button);
      // The badge's centre lies 20 in from both edges of the corner, so with a half size of 24 it
      // sticks out by 4.
      place(badge, {1, 1}, {1, 1}, {-20, -20}, {48, 48});
      badge->AddComponent<eng::Image>();
      eng::SceneObject* count = eng::SceneObject::Create("Count", badge);
      place(count, {0, 0}, {1, 1}, {0, 0}, {0, 0});
      badge->SetActive(false);
      // The view sits on the button and not on the badge it shows, so its own object stays active
      // while the badge is hidden.
      auto* view = button->AddComponent<RedDot::UIRedDot>();
      view->_path = path;
      view->viewType = RedDot::eViewType::COUNT;
      view->_countBadge = badge;
      view->_count = count->AddComponent<eng::Label>();
    }
    bar->_tabButtons.emplace_back(tab);
  }
  return root;
}

}  // namespace Corvel::Lobby::Templates
