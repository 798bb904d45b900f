/*
 * Checks a tab bar made from a left end, a right end and a middle piece that is copied as often as
 * needed, together with its toggles and their colour targets. Populate has to come first: it
 * builds the row, writes the labels and makes the starting selection. After that a click or
 * SetToggleActive moves the selection, which turns the chosen toggle on, locks it against further
 * clicks and reports its index through onSelectionChanged. The last tests use toggles and colour
 * targets without a group.
 */
#include "framework/ui/widgets/kvx_toggle_group.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/ui/widgets/tests/widget_test_scene.h"

namespace {

using widget_test::Scene;

// A tab bar as authored: left end, middle piece and right end under one parent, each 100
// wide with a label child and its picture as a colour target.
struct TabBar {
  // The listener set below captures this, so a TabBar must stay where it was built and not be
  // copied or moved. Leaving out the middle piece leaves middleToggle null.
  explicit TabBar(Scene& scene, bool withMiddle = true) {
    bar = eng::SceneObject::Create("Tabs", scene.canvas);
    bar->AddComponent<eng::LayoutRect>()->SetSizeDelta({600, 100});
    group = bar->AddComponent<KVX::KVXToggleGroup>();
    // The order of creation gives the siblings their places: left 0, middle 1, right 2. The bar
    // has to exist already, as MakeToggle parents to it.
    group->leftEndToggle = MakeToggle("Left");
    if (withMiddle) group->middleToggle = MakeToggle("Middle");
    group->rightEndToggle = MakeToggle("Right");
    group->onSelectionChanged =
        rt::Delegate<void(int32_t)>([this](int32_t index) { selections.push_back(index); });
  }
  KVX::KVXToggle* MakeToggle(const std::string& name) {
    eng::SceneObject* object = eng::SceneObject::Create(name, bar);
    object->AddComponent<eng::LayoutRect>()->SetSizeDelta({100, 100});
    auto* picture = object->AddComponent<eng::Image>();
    auto* toggle = object->AddComponent<KVX::KVXToggle>();
    eng::SceneObject* labelObject = eng::SceneObject::Create("Label", object);
    labelObject->AddComponent<eng::LayoutRect>();
    toggle->label = labelObject->AddComponent<eng::Label>();
    KVX::KVXToggleColorTarget target;
    target.graphic = picture;
    // Four different colours, so that the picture's colour alone tells which combination of
    // interactable and on was applied.
    target.activeOnColor = eng::Color(1, 0, 0, 1);
    target.activeOffColor = eng::Color(0, 1, 0, 1);
    target.inactiveOnColor = eng::Color(0, 0, 1, 1);
    target.inactiveOffColor = eng::Color(0.5f, 0.5f, 0.5f, 1);
    toggle->colorTargets = {target};
    return toggle;
  }
  // Object names in row order. An entry that has gone is written as null, not dereferenced.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& toggle : group->activeToggles)
      names.push_back(toggle ? toggle->Name() : "null");
    return names;
  }
  // Needs each entry and its label to be alive, unlike Names.
  std::vector<std::string> Labels() const {
    std::vector<std::string> labels;
    for (const auto& toggle : group->activeToggles) labels.push_back(toggle->label->Text());
    return labels;
  }

  eng::SceneObject* bar = nullptr;
  KVX::KVXToggleGroup* group = nullptr;
  // Indices in the order in which they were reported.
  std::vector<int32_t> selections;
};

TEST(KVXToggleGroupTest, PopulatingBuildsTheRowFromTheEndsAndTheMiddlePiece) {
  struct Case {
    std::vector<std::string> options;
    bool withMiddle;
    std::vector<std::string> labels;
    int middleSiblingOfCopy;  // sibling index of the first copy, -1 for none
    bool middleActive;
  };
  // With four options A goes to the left end, B to the middle piece, C to a copy at sibling index
  // 2 and D to the right end, which moves up to make room. Two options need no middle, so it is
  // deactivated. Without a middle piece there is nothing to copy: only the ends are used, and C
  // and D are dropped.
  const std::vector<Case> cases = {
      {{"A", "B", "C", "D"}, true, {"A", "B", "C", "D"}, 2, true},
      {{"A", "B"}, true, {"A", "B"}, -1, false},
      {{"A", "B", "C", "D"}, false, {"A", "B"}, -1, true},
      {{"A", "B", "C"}, true, {"A", "B", "C"}, -1, true},
  };
  for (const Case& c : cases) {
    Scene scene;
    TabBar tabs(scene, c.withMiddle);
    tabs.group->Populate(c.options, 0, 0);
    EXPECT_EQ(tabs.Labels(), c.labels);
    EXPECT_EQ(tabs.group->GetActiveToggleSize(), static_cast<int32_t>(c.labels.size()));
    EXPECT_TRUE(tabs.group->IsInitialized());
    EXPECT_EQ(tabs.group->activeToggles.front().Get(), tabs.group->leftEndToggle.Get());
    EXPECT_EQ(tabs.group->activeToggles.back().Get(), tabs.group->rightEndToggle.Get());
    if (c.withMiddle) {
      EXPECT_EQ(tabs.group->middleToggle->GetSceneObject()->ActiveSelf(), c.middleActive);
      if (c.labels.size() > 2) {
        EXPECT_EQ(tabs.group->activeToggles[1].Get(), tabs.group->middleToggle.Get());
      }
    }
    // Only the four-option case with a middle piece makes a copy; it sits directly after the
    // original.
    if (c.middleSiblingOfCopy >= 0) {
      KVX::KVXToggle* copy = tabs.group->activeToggles[2].Get();
      ASSERT_NE(copy, nullptr);
      EXPECT_NE(copy, tabs.group->middleToggle.Get());
      EXPECT_EQ(copy->GetSceneObject()->Parent(), tabs.bar);
      EXPECT_EQ(copy->GetSceneObject()->SiblingIndex(), c.middleSiblingOfCopy);
      // If the copy still pointed at the original's label, writing C would overwrite B.
      EXPECT_NE(copy->label.Get(), tabs.group->middleToggle->label.Get());  // its own label
    }
  }
}

TEST(KVXToggleGroupTest, FewerOptionsThanTheMinimumWidthWidenEveryToggle) {
  struct Case {
    int options;
    int minWidth;
    float width;
  };
  // The minimum is counted in toggles of the authored width of 100. Three options with a minimum
  // of 5 share 5 * 100, so each is 500 / 3 wide; two with a minimum of 4 get 400 / 2 = 200. A
  // minimum at or below the number of options changes nothing.
  for (const Case& c :
       {Case{3, 5, 500.0f / 3.0f}, Case{3, 3, 100.0f}, Case{4, 2, 100.0f}, Case{2, 4, 200.0f}}) {
    Scene scene;
    TabBar tabs(scene);
    std::vector<std::string> options;
    for (int i = 0; i < c.options; ++i) options.push_back(std::to_string(i));
    tabs.group->Populate(options, 0, c.minWidth);
    for (const auto& toggle : tabs.group->activeToggles) {
      EXPECT_NEAR(eng::LayoutRect::Of(toggle->GetSceneObject())->Size().x, c.width, 1e-3f)
          << c.options << " options, minimum " << c.minWidth;
    }
  }
}

TEST(KVXToggleGroupTest, SetToggleActiveClampsAndOnlyTheSelectedToggleIsLockedAndOn) {
  struct Case {
    int index;
    int selected;
  };
  // Indices are clamped to the three toggles: 7 selects 2, and -2 selects 0, which is already
  // selected.
  for (const Case& c : {Case{7, 2}, Case{-2, 0}, Case{1, 1}, Case{2, 2}}) {
    Scene scene;
    TabBar tabs(scene);
    tabs.group->Populate({"Daily", "Weekly", "All"}, 0, 0);
    tabs.group->SetToggleActive(c.index);
    for (int i = 0; i < 3; ++i) {
      KVX::KVXToggle* toggle = tabs.group->GetToggleAtIndex(i);
      EXPECT_EQ(toggle->IsOn(), i == c.selected) << c.index << " toggle " << i;
      EXPECT_EQ(toggle->Interactable(), i != c.selected) << c.index << " toggle " << i;
    }
    // Making the group interactable must not unlock the selected toggle; making it not
    // interactable locks all of them.
    tabs.group->SetInteractable(true);
    EXPECT_FALSE(tabs.group->GetToggleAtIndex(c.selected)->Interactable());
    tabs.group->SetInteractable(false);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(tabs.group->GetToggleAtIndex(i)->Interactable());
    // A changed selection is reported once; the starting one and a repeat are not.
    EXPECT_EQ(tabs.selections,
              c.selected == 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.selected});
  }
}

TEST(KVXToggleGroupTest, ClickingAnotherTabSelectsItAndTheSelectedOneCannotBeClicked) {
  Scene scene;
  TabBar tabs(scene);
  // Starts on index 1. This first selection is not reported, so the list is still empty at the
  // check after the click below.
  tabs.group->Populate({"A", "B", "C"}, 1, 0);
  eng::PointerEventData click;
  tabs.group->GetToggleAtIndex(1)->OnPointerClick(click);  // the selected tab: not interactable
  EXPECT_TRUE(tabs.selections.empty());
  EXPECT_TRUE(tabs.group->GetToggleAtIndex(1)->IsOn());
  // One click has to do four things: turn toggle 2 on and lock it, and turn toggle 1 off and
  // unlock it.
  tabs.group->GetToggleAtIndex(2)->OnPointerClick(click);
  EXPECT_EQ(tabs.selections, std::vector<int32_t>{2});
  EXPECT_FALSE(tabs.group->GetToggleAtIndex(1)->IsOn());
  EXPECT_TRUE(tabs.group->GetToggleAtIndex(1)->Interactable());
  EXPECT_FALSE(tabs.group->GetToggleAtIndex(2)->Interactable());
  // The colour targets follow (interactable, on).
  auto colourOf = [&](int i) {
    return tabs.group->GetToggleAtIndex(i)->GetComponent<eng::Image>()->GetColor();
  };
  EXPECT_EQ(colourOf(2), eng::Color(0, 0, 1, 1));  // inactive on
  EXPECT_EQ(colourOf(1), eng::Color(0, 1, 0, 1));  // active off
  tabs.group->SetInteractable(false);
  // The colours are applied explicitly here before being read. Toggle 0 is off and no longer
  // interactable.
  tabs.group->GetToggleAtIndex(0)->UpdateColorTargets();
  EXPECT_EQ(colourOf(0), eng::Color(0.5f, 0.5f, 0.5f, 1));  // inactive off
}

TEST(KVXToggleGroupTest, MisuseIsLoggedAndChangesNothing) {
  Scene scene;
  TabBar tabs(scene);
  tabs.group->Populate({"Only"}, 0, 0);
  EXPECT_TRUE(scene.log.Contains(
      eng::LogLevel::Error, "Trying to populate a KVXToggleGroup with less than two options!"));
  EXPECT_FALSE(tabs.group->IsInitialized());

  // The refused call left the group unpopulated, so the same group can still be filled.
  tabs.group->Populate({"A", "B", "C"}, 0, 0);
  // Object names show whether toggles were added or replaced, which the labels alone would not.
  const std::vector<std::string> before = tabs.Names();
  tabs.group->Populate({"X", "Y", "Z", "W"}, 2, 0);
  EXPECT_TRUE(
      scene.log.Contains(eng::LogLevel::Error,
                         "Trying to populate a KVXToggleGroup that has already been populated!"));
  EXPECT_EQ(tabs.Names(), before);
  EXPECT_EQ(tabs.Labels(), (std::vector<std::string>{"A", "B", "C"}));
  // The refused call asked for index 2, yet the selection stays at 0.
  EXPECT_TRUE(tabs.group->GetToggleAtIndex(0)->IsOn());

  // One past the last index. Unlike SetToggleActive, this lookup does not clamp but logs and
  // returns null.
  EXPECT_EQ(tabs.group->GetToggleAtIndex(3), nullptr);
  EXPECT_TRUE(scene.log.Contains(eng::LogLevel::Error,
                                 "KVXToggleGroup - Unable to access toggle at index 3"));
  EXPECT_EQ(tabs.group->GetToggleAtIndex(-1), nullptr);
  EXPECT_TRUE(scene.log.Contains(eng::LogLevel::Error,
                                 "KVXToggleGroup - Unable to access toggle at index -1"));
}

TEST(KVXToggleGroupTest, DynamicTabsAreNamedInOrder) {
  Scene scene;
  TabBar tabs(scene);
  // Four tabs with placeholder labels numbered from 0, the last of them selected.
  tabs.group->PopulateDynamicTabs(4, 3);
  EXPECT_EQ(tabs.Labels(),
            (std::vector<std::string>{"TempName0", "TempName1", "TempName2", "TempName3"}));
  EXPECT_TRUE(tabs.group->GetToggleAtIndex(3)->IsOn());
}

// A selection listener that tears the whole bar down at once (the screen closing on a tab
// change), from a click and from SetToggleActive.
TEST(KVXToggleGroupTest, ASelectionListenerMayDestroyTheGroupAndItsToggles) {
  for (int how = 0; how < 2; ++how) {
    Scene scene;
    TabBar tabs(scene);
    tabs.group->Populate({"A", "B", "C", "D"}, 0, 0);
    // Tells whether the bar is alive after it has been destroyed; tabs.bar and tabs.group dangle
    // by then.
    eng::ObjPtr<eng::SceneObject> bar(tabs.bar);
    int calls = 0;
    // Replaces the fixture's recording listener. The delegate belongs to the group that it
    // destroys, so the count is raised first and nothing follows the destruction. The click or
    // SetToggleActive that led here must in turn return without touching the group or its toggles.
    tabs.group->onSelectionChanged = rt::Delegate<void(int32_t)>([&](int32_t) {
      ++calls;
      eng::DestroyImmediate(bar.Get());
    });
    if (how == 0) {
      eng::PointerEventData click;
      tabs.group->GetToggleAtIndex(2)->OnPointerClick(click);
    } else {
      tabs.group->SetToggleActive(3);
    }
    EXPECT_FALSE(bar) << how;
    // Exactly one report: the teardown must not set off a second selection change.
    EXPECT_EQ(calls, 1) << how;
  }
}

TEST(KVXToggleColorTargetTest, StatesOutsideTheEnumerationAreLogged) {
  Scene scene;
  KVX::KVXToggleColorTarget target;
  target.activeOnColor = eng::Color(1, 0, 0, 1);
  // A value outside the enumeration changes no colour, and the call answers false.
  EXPECT_FALSE(target.UpdateColors(static_cast<KVX::KVXToggleColorTarget::ColorState>(7),
                                   eng::Color::Black()));
  EXPECT_TRUE(scene.log.Contains(eng::LogLevel::Error,
                                 "Unable to update colors for graphic. State 7 is unknown."));
  // For an unknown state the lookup logs and falls back to the active-on colour.
  EXPECT_EQ(target.GetColor(static_cast<KVX::KVXToggleColorTarget::ColorState>(-1)),
            eng::Color(1, 0, 0, 1));
  EXPECT_TRUE(scene.log.Contains(
      eng::LogLevel::Error, "Unable to get the correct color for graphic. State -1 is unknown."));
  EXPECT_TRUE(
      target.UpdateColors(KVX::KVXToggleColorTarget::ColorState::InactiveOn, eng::Color::Black()));
  EXPECT_EQ(target.GetColor(KVX::KVXToggleColorTarget::ColorState::InactiveOn),
            eng::Color::Black());
  // A label as target takes the text colour.
  auto* label = eng::SceneObject::Create("Caption", scene.canvas)->AddComponent<eng::Label>();
  target.graphic = label;
  // Not interactable but on, which picks the inactive-on colour that was set to black above.
  target.SetColorForState(false, true);
  EXPECT_EQ(label->GetColor(), eng::Color::Black());
}

TEST(KVXToggleTest, TheIconFollowsTheValueOnceBothIconsAreSet) {
  Scene scene;
  eng::SceneObject* object = eng::SceneObject::Create("Sound", scene.canvas);
  auto* toggle = object->AddComponent<KVX::KVXToggle>();
  auto* icon = eng::SceneObject::Create("Icon", object)->AddComponent<eng::Image>();
  toggle->label = eng::SceneObject::Create("Label", object)->AddComponent<eng::Label>();
  toggle->targetIcon = icon;
  auto texture = std::make_shared<eng::Texture2D>(2, 2);
  // Two sprites on one texture with different rects, so they are separate objects that can be told
  // apart by pointer.
  const eng::SpritePtr on = eng::Sprite::Create(texture, {0, 0, 2, 2});
  const eng::SpritePtr off = eng::Sprite::Create(texture, {0, 0, 1, 1});
  toggle->iconOn = on;
  toggle->SetIsOn(true);  // only one icon: the picture is left alone
  EXPECT_EQ(icon->GetSprite(), nullptr);
  // Sets the label and both icons and applies the current value straight away. The toggle is
  // already on, so the on icon appears without a change of value.
  toggle->InitializeDynamicToggle("Sound", on, off);
  EXPECT_EQ(toggle->label->Text(), "Sound");
  EXPECT_EQ(icon->GetSprite(), on);
  std::vector<bool> reported;
  // Attached only now, so the first SetIsOn is not in the list.
  toggle->onToggleValueChanged = rt::Delegate<void(KVX::KVXToggle*, bool)>(
      [&](KVX::KVXToggle*, bool value) { reported.push_back(value); });
  eng::PointerEventData click;
  // The click flips the value from on to off, which is the first entry reported.
  toggle->OnPointerClick(click);
  EXPECT_EQ(icon->GetSprite(), off);
  toggle->SetIsOn(true);
  EXPECT_EQ(icon->GetSprite(), on);
  toggle->SetIsOn(true);  // unchanged: no report
  EXPECT_EQ(reported, (std::vector<bool>{false, true}));
}

}  // namespace
