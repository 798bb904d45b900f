// The board view: the bubbles of the board model shown in the board zone, and the board's
// answer to a shot (attach wobble, pops one after another, falls of dropped islands, the push
// of new rows). Positions of the logs and the shooter are measured in the zone's space: origin
// at its top-left corner, y growing upward, so cells lie below 0.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/runtime/delegate.h"
#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "games/rules/bubble/bubble_records.h"

namespace eng {
class LayoutRect;
class Transform;
}  // namespace eng

namespace Game::Bubble {

class Bubble;

// The highlight selectors of the game screen's tutorial outline command.
enum class eBubbleOutLineType : int32_t { Line = 0, Color = 1, Pos = 2, Shooter = 3, All = 4 };

class BubbleMap : public eng::Cloneable<BubbleMap, eng::Behaviour> {
 public:
  using BubbleData = Corvel::GameLogic::Bubble::Data::BubbleData;
  using BubbleRef = Corvel::GameLogic::Bubble::Data::BubbleRef;
  using Position = Corvel::GameLogic::Bubble::Data::Position;

  BubbleMap() = default;

  // Takes the zone's top-left corner, clears the board and shows every occupied cell.
  void InitBubbleMap(const Corvel::GameLogic::Bubble::InitBubbleEvent& e);
  void BubbleClear();
  Bubble* CreateBubble(const BubbleRef& data);
  void GenerateBubblesLine(const Corvel::GameLogic::Bubble::BubbleList& bubbles);
  // Slides every shown bubble down by the pushed rows in one tween, then shows the new ones.
  static eng::task::Task<void> GenerateLine(eng::ObjPtr<BubbleMap> self,
                                            Corvel::GameLogic::Bubble::BubbleList bubbles,
                                            eng::task::CancellationToken token);
  eng::Vector3 GetLocalPosition(bool even, const Position& pos) const;
  void AttachBubble(Bubble* bubble, bool even, const Position& pos);
  Bubble* FindBubble(const Position& pos) const;
  // After a shot's flight: the wobble (not awaited), the pops (each pop task added to
  // popTasks), the falls, then the row push.
  static eng::task::Task<void> AttachCompleteEvent(
      eng::ObjPtr<BubbleMap> self, std::shared_ptr<Corvel::GameLogic::Bubble::BubbleShootEvent> e,
      std::shared_ptr<std::vector<eng::task::Task<void>>> popTasks,
      eng::task::CancellationToken token);
  // The wobble of the shot bubble's surroundings: ms -1 waits for its end, ms > 0 waits at
  // most that long, 0 returns at once.
  static eng::task::Task<void> AttachDoTween(
      eng::ObjPtr<BubbleMap> self, std::shared_ptr<Corvel::GameLogic::Bubble::BubbleShootEvent> e,
      int ms, eng::task::CancellationToken token);
  // The shown bubbles up to BubbleFindRange rings around the target, nearest rings first.
  std::vector<Bubble*> GetFindBubble(Bubble* target) const;
  void SetBubbleOutline(eBubbleOutLineType kind, int32_t row, bool enable);
  void SetBubbleOutline(eBubbleOutLineType kind, Corvel::GameLogic::Bubble::Data::eBubbleType color,
                        bool enable);
  void SetBubbleOutline(eBubbleOutLineType kind, const Position& pos, bool enable);
  void RefreshBubbleImage();
  // A floating score number over the bubble, on the score layer (the board when none is set).
  void BubbleScore(Bubble* bubble, int32_t points);
  eng::ObjPtr<eng::Transform> _scoreLayer;

  eng::LayoutRect* BubbleZone() const;
  const std::vector<eng::ObjPtr<Bubble>>& Bubbles() const { return _bubblesList; }
  const eng::Vector3& StartPos() const { return _startPos; }
  // Removes a bubble from the list (popped or falling).
  void Forget(Bubble* bubble);
  // After a screen-size change: the zone's layout rebuilt at once and, at the end of the
  // frame, its top-left corner taken again and every shown bubble put back at its cell (a
  // bubble in the middle of a wobble or a push jumps to its place).
  static eng::task::Task<void> RefreshLayout(eng::ObjPtr<BubbleMap> self);

  // Scene wiring: the zone; the component's own rectangle when not set.
  eng::ObjPtr<eng::LayoutRect> _BubbleZone;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
  // Listens to the screen-size changes while enabled.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetResolutionWatch(bool on);
  // The zone's top-left corner in its own space.
  void TakeStartPos();

  eng::SequencePtr AttachSequence(Bubble* target, const std::vector<Bubble*>& around) const;
  eng::SequencePtr ReturnSequence(const std::vector<Bubble*>& around) const;

  std::vector<eng::ObjPtr<Bubble>> _bubblesList;
  eng::Vector3 _startPos;
  bool _watchingResolution = false;
  rt::Delegate<void()> _resolutionHandler;
};

}  // namespace Game::Bubble
