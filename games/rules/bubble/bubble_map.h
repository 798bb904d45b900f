// The bubble board: 11 columns by 18 rows of offset cells, the bubbles in them, the geometry
// between cells and zone points, neighbours, group and island searches, the colours in play,
// colour choice from the game's values and new rows pushed in at the top; also a shot's
// collision path. Zone points have their origin at the zone's top-left corner with y growing
// upward, so every cell centre has a negative y.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/ref.h"
#include "games/rules/common/pack_random_generator_message.h"

namespace Corvel::GameLogic::Bubble::Data {

RT_ENUM(eBubbleType, int32_t, (Red, 0)(Yellow, 1)(Green, 2)(Blue, 3)(Violet, 4)(Purple, 5)(Max, 6))

struct BubbleConstants {
  static constexpr int32_t WIDTH = 11;
  static constexpr int32_t HEIGHT = 18;
  static constexpr int32_t LINE_DUAL_MAX = 4;
  static constexpr int32_t MAP_DUAL_MAX = 10;
  static constexpr int32_t DUAL_MAX_PERCENT = 1000000;
  static constexpr float DUAL_PERCENT = 0.2f;
  // Values below this (of DUAL_MAX_PERCENT) make a dual bubble.
  static constexpr int32_t DUAL_THRESHOLD = 199999;
};

struct Position {
  int32_t X = 0;
  int32_t Y = 0;

  Position() = default;
  Position(int32_t x, int32_t y) : X(x), Y(y) {}
  bool Equals(const Position* other) const { return other && other->X == X && other->Y == Y; }
  friend bool operator==(const Position&, const Position&) = default;
  Position operator+(const Position& o) const { return {X + o.X, Y + o.Y}; }
  Position operator-(const Position& o) const { return {X - o.X, Y - o.Y}; }
  Position DeepCopy() const { return *this; }
  Position Clone() const { return *this; }
  bool InBoard() const {
    return X >= 0 && X < BubbleConstants::WIDTH && Y >= 0 && Y < BubbleConstants::HEIGHT;
  }

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.GameLogic.Bubble.Data.Position"));
    v.Member(rt::Field("X", &Position::X).Key(0));
    v.Member(rt::Field("Y", &Position::Y).Key(1));
  }
};

struct BubbleData {
  bool even = false;
  std::vector<eBubbleType> bubbleTypes{eBubbleType::Red};
  Position pos;
  // Visited mark of the searches; not saved.
  bool Process = false;

  // True when any colour of `types` is one of this bubble's.
  bool ContainBubbleType(const std::vector<eBubbleType>& types) const;

  template <class V>
  static void Describe(V& v) {
    using R = BubbleData;
    v.Type(rt::RecordType("Corvel.GameLogic.Bubble.Data.BubbleData"));
    v.Member(rt::Field("even", &R::even).Key(0));
    v.Member(rt::Field("bubbleTypes", &R::bubbleTypes).Key(1).Array());
    v.Member(rt::Field("pos", &R::pos).Key(2));
  }
};

using BubbleRef = std::shared_ptr<BubbleData>;
using BubbleList = std::vector<BubbleRef>;

// A pack's cursor and values as saved.
struct PackState {
  int32_t index = 0;
  std::vector<int32_t> randomValues{0};

  static PackState Of(const Pack_Random_Generator_Message& pack);
  Pack_Random_Generator_Message Restore() const;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.GameLogic.Pack_Random_Generator_Message"));
    v.Member(rt::Field("index", &PackState::index).Key(0));
    v.Member(rt::Field("randomValues", &PackState::randomValues).Key(1).Array());
  }
};

class BubbleMap {
 public:
  BubbleMap();
  BubbleMap(eng::Vector2 zoneSize, float radius, const std::vector<int32_t>& mapSeeds);

  void InitColors(const std::vector<eBubbleType>& colors) { _currentExistTypes = colors; }
  std::vector<eBubbleType>& GetExistColors() { return _currentExistTypes; }
  const std::vector<eBubbleType>& GetExistColors() const { return _currentExistTypes; }
  void SetCurrentExistTypes();
  // Pushes a new row in at the top; `colors` nullptr takes the colours in play.
  BubbleList LineGenerator(std::vector<eBubbleType>* colors, bool tutorial);

  static eng::Vector2 GetLocalPosition(bool even, const Position& pos, float radius);
  static float RowPitch(float radius);
  Position GetXY(eng::Vector2 point) const;
  BubbleList GetNeighbors(const BubbleData& bubble) const;
  // The six neighbour offsets (X, Y) of a bubble whose `even` is true, and of one whose is false.
  static const std::array<Position, 6> evenOffsets;
  static const std::array<Position, 6> oddOffsets;
  static const std::array<Position, 6>& Offsets(bool even) {
    return even ? evenOffsets : oddOffsets;
  }
  void ResetProcess();
  BubbleList FindCluster(const BubbleRef& start, bool match, bool reset);
  BubbleList FindFloatingClusters();
  bool IsGameOver() const;
  std::string ToString() const;

  // The bubble in a cell; nullptr for an empty cell or one outside the board.
  BubbleRef At(const Position& pos) const;
  void Put(const Position& pos, BubbleRef bubble);
  // The parity a bubble in that row has on this board.
  bool RowParity(int32_t row) const { return (row % 2) == (_even ? 1 : 0); }

  Pack_Random_Generator_Message& Random() { return _bubbleRandom; }
  eBubbleType LastBubble() const { return _lastBubble; }
  int32_t CurrentDual() const { return currentDual; }
  float Radius() const { return _BubbleRadius; }
  bool Even() const { return _even; }
  const std::vector<std::vector<BubbleRef>>& Grid() const { return _bubbles; }

  template <class V>
  static void Describe(V& v) {
    using R = BubbleMap;
    v.Type(rt::RecordType("Corvel.GameLogic.Bubble.Data.BubbleMap"));
    v.Member(rt::Field("_BubbleRadius", &R::_BubbleRadius).Key(0));
    v.Member(rt::Field("_even", &R::_even).Key(1));
    v.Member(rt::Field("_bubbleZoneSize", &R::_bubbleZoneSize).Key(2));
    v.Member(rt::Field("_bubbles", &R::_bubbles).Key(3).Array(2));
    v.Member(rt::Field("_currentExistTypes", &R::_currentExistTypes).Key(4));
    v.Member(rt::Property("_bubbleRandom", &R::SavedRandom, &R::SetSavedRandom).Key(5));
  }

  // Used by the codec.
  PackState SavedRandom() const { return PackState::Of(_bubbleRandom); }
  void SetSavedRandom(const PackState& state) { _bubbleRandom = state.Restore(); }

 private:
  float _BubbleRadius = 0.0f;
  bool _even = true;
  eng::Vector2 _bubbleZoneSize;
  std::vector<std::vector<BubbleRef>> _bubbles;
  std::vector<eBubbleType> _currentExistTypes;
  Pack_Random_Generator_Message _bubbleRandom;
  eBubbleType _lastBubble = eBubbleType::Red;
  int32_t currentDual = 0;
};

// The colours of a new bubble: one colour, or two for a dual one. `colors` nullptr takes the
// map's colours in play; an empty list regains the map's last first colour.
std::vector<eBubbleType> GetRandomBubbleTypes(Pack_Random_Generator_Message& random, BubbleMap& map,
                                              bool dual, std::vector<eBubbleType>* colors,
                                              bool peek);

struct BubbleCollisionData {
  eng::Vector2 collisionDir;
  eng::Vector2 collisionWorldPoint;
  eng::Vector2 collisionLocalPoint;
  eng::Vector2 collisionNormal;
  eng::Vector2 collisionRefect;

  template <class V>
  static void Describe(V& v) {
    using R = BubbleCollisionData;
    v.Type(rt::RecordType("Corvel.GameLogic.Bubble.Data.BubbleCollisionData"));
    v.Member(rt::Field("collisionDir", &R::collisionDir).Key(0));
    v.Member(rt::Field("collisionWorldPoint", &R::collisionWorldPoint).Key(1));
    v.Member(rt::Field("collisionLocalPoint", &R::collisionLocalPoint).Key(2));
    v.Member(rt::Field("collisionNormal", &R::collisionNormal).Key(3));
    v.Member(rt::Field("collisionRefect", &R::collisionRefect).Key(4));
  }
};

struct BubbleCollisionPath {
  std::vector<std::shared_ptr<BubbleCollisionData>> paths;
  Position result;
  bool even = false;
  eng::Vector3 resultPosition;

  // A new list over the same entries, a copy of the result cell.
  BubbleCollisionPath Clone() const { return *this; }

  template <class V>
  static void Describe(V& v) {
    using R = BubbleCollisionPath;
    v.Type(rt::RecordType("Corvel.GameLogic.Bubble.Data.BubbleCollisionPath"));
    v.Member(rt::Field("paths", &R::paths).Key(0));
    v.Member(rt::Field("result", &R::result).Key(1));
    v.Member(rt::Field("even", &R::even).Key(2));
    v.Member(rt::Field("resultPosition", &R::resultPosition).Key(3));
  }
};

std::vector<uint8_t> EncodeMap(const BubbleMap& map);
BubbleMap DecodeMap(std::span<const uint8_t> bytes);

}  // namespace Corvel::GameLogic::Bubble::Data
