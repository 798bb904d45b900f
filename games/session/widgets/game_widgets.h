// Small components that the game clients and the matching screen place in their windows: the
// Rozed score label, button and board steps, the Rozed result rows, the Solitaire result popup
// and rules pages, the Solitaire board's input relays, a scroll-position mirror and the
// matching screen's progress ring. Their text, image and animator references are set in the
// window's asset.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/tasks/task.h"
#include "engine/ui/pointer_event_data.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Animator;
class Image;
class Label;
class ScrollView;
class Selectable;
class SceneObject;
class Transform;
}  // namespace eng
namespace Corvel::Game {
class SolitaireDeck;
struct Info_World_Record;
struct Info_Personal_Record;
}  // namespace Corvel::Game
namespace Corvel::Account {
class UIAvatar;
}
namespace Corvel::UIKit {
class Player_Sound;
}

namespace Corvel::App {

enum class eRozedStatType : int32_t {
  Daubs = 0,
  Bingos = 1,
  MultiBingos = 2,
  DoubleScore = 3,
  FullHouse = 4,
  FullHouseTimeBonus = 5,
  Penalties = 6
};

// One row of the Rozed result popup.
class Text_UI_Game_Result : public eng::Behaviour {
 public:
  struct IconData {
    eRozedStatType StatType = eRozedStatType::Daubs;
    std::string Icon;  // the sprite's asset GUID
  };
  std::vector<IconData> IconDatas;
  eng::ObjPtr<eng::Label> Count, Desc, Score;
  eng::ObjPtr<eng::Image> Icon;

  void Open(const std::string& count, const std::string& desc, const std::string& score);
  // The icon of the first entry of that type when its sprite loads; the image is left as it
  // was otherwise.
  void Open(eRozedStatType type, int count, const std::string& desc, int score);
  void SetColor(eng::Label* text, const eng::Color& color);
};

class UI_Rozed_RozedButton : public eng::Behaviour {
 public:
  static constexpr const char* PrefabPath =
      "Assets/Bundles/Rozed/Ingame_Bundle/Prefab/UI_Rozed_RozedButton";
  // The state of NoRozedAnimator that PlayNoRozed plays.
  static constexpr const char* AnimNoRozed = "Rozed_Not";
  class IListener {
   public:
    virtual ~IListener() = default;
    virtual void OnClick(UI_Rozed_RozedButton* button) = 0;
  };

  eng::ObjPtr<eng::Selectable> Button;
  eng::ObjPtr<eng::SceneObject> TrsDefault, TrsCanRozed;
  eng::ObjPtr<eng::Animator> NoRozedAnimator;

  void Open(IListener* listener) { _listener = listener; }
  void SetInteractable(bool interactable);
  void CanRozed(bool canRozed);
  void OnClick();
  void PlayNoRozed();

 private:
  IListener* _listener = nullptr;
};

class UI_Rozed_Board_Step : public eng::Behaviour {
 public:
  eng::ObjPtr<eng::Label> Text;

  void SetNumber(int number);
  // Takes the first label below the new content as Text and shows the number on it.
  void OnChanged(eng::SceneObject* content);
  int Number() const { return _number; }

 private:
  int _number = 0;
};

class UI_Rozed_Score : public eng::Behaviour {
 public:
  // The first is the look of a positive score, the second of zero or less.
  std::vector<eng::ObjPtr<eng::Label>> texts;
  std::function<void(UI_Rozed_Score*)> EndCallback;

  void SetScore(int score);
  void SetText(const std::string& text);
  void OnEndAnimation();
};

class UISolitaireResult : public UIKit::UICorvelPopup {
 public:
  eng::ObjPtr<eng::Label> textYourScore, textTimeBonus, textTotalScore;
  eng::ObjPtr<eng::SceneObject> WorldRecordRoot;
  eng::ObjPtr<Account::UIAvatar> WorldRankerProfile;
  eng::ObjPtr<eng::Label> WorldRankerIdText, WorldRankerScore;
  eng::ObjPtr<eng::SceneObject> PersonalRecordRoot, DailyBestScoreNewImage,
      AllTimeBestScoreNewImage;
  eng::ObjPtr<eng::Label> DailyBestScoreText, AllTimeBestScoreText;

  // Hidden without a complete record.
  void SetWorldRecord(const Game::Info_World_Record* record);
  // Hidden without a record.
  void SetPersonalRecord(const Game::Info_Personal_Record* record);
  // Thousands separated by ",".
  static std::string WithThousands(int64_t value);

  // Shows the score, the bonus and their total, counted up from 0 (at once for 0).
  void Open(int score, int timeBonus);
  void OnClickOk();
  // The back key closes nothing here.
  bool OnBackButton() override { return false; }
  bool IsBackButton() const override { return false; }
  bool IsCounting() const { return _counting; }

 private:
  eng::task::Task<void> CountTotal(int total, float seconds);

  std::shared_ptr<UIKit::Player_Sound> _scoreSound;
  bool _counting = false;
};

class UISolitaireRule : public eng::Behaviour {
 public:
  struct UISolitaireGuideContents {
    std::string titleKey, descKey;
    std::string sprContents;  // the sprite's asset GUID
  };
  eng::ObjPtr<eng::Label> textTitle, textDesc;
  eng::ObjPtr<eng::Image> imgContent;
  std::vector<UISolitaireGuideContents> contents;

  // Pages count from 1; pages outside the list are ignored.
  void Open(int page);
  const std::string& ShownContent() const { return _shownContent; }

 private:
  std::string _shownContent;
};

class UISolitaireRules : public UIKit::UICorvel {
 public:
  static constexpr int MAX_PAGE = 5;
  eng::ObjPtr<eng::SceneObject> buttonNext, buttonContinue;
  std::vector<eng::ObjPtr<eng::SceneObject>> imgIndicators;  // imgIndicator_1 .. imgIndicator_5
  eng::ObjPtr<eng::SceneObject> ContentRoot;
  eng::ObjPtr<UISolitaireRule> rule;

  void OnEnter() override;
  void OpenPage();
  void OnClickNext();
  int Page() const { return page; }

 private:
  int page = 1;
};

// Takes a card dropped on the board area to the tableau the board chooses for it.
class SolitaireDrop : public eng::Cloneable<SolitaireDrop>, public eng::IDropHandler {
 public:
  void OnDrop(eng::PointerEventData& eventData) override;
};

class SolitairePointerClick : public eng::Cloneable<SolitairePointerClick>,
                              public eng::IPointerClickHandler {
 public:
  eng::ObjPtr<Game::SolitaireDeck> target;
  void OnPointerClick(eng::PointerEventData& eventData) override;
};

// Keeps its scroll view at another scroll view's position.
class Listener : public eng::Behaviour {
 public:
  bool horizontal = false;
  bool vertical = false;
  void OnValueChanged(const eng::Vector2& position);

 protected:
  void Start() override;

 private:
  eng::ObjPtr<eng::ScrollView> scrollRect;
};

class Timer_Matching_UI_Common : public eng::Behaviour {
 public:
  eng::ObjPtr<eng::Image> ProgressBar;
  eng::ObjPtr<eng::Transform> RotationTarget;

  // A one-second ring, filled and turned frame by frame; ends with the object.
  void StartTimer();

 private:
  eng::task::Task<void> Ring();
};

}  // namespace Corvel::App
