/*
 * Keeps the bubble board as a grid of shared bubbles indexed by column, then row, and works out
 * which cell a point lands in, which bubbles connect and which colours come next. LineGenerator
 * pushes the rows down and fills row 0 with colours from GetRandomBubbleTypes, while the cluster
 * searches walk GetNeighbors and share the Process marks. Each bubble also carries its own pos and
 * even flag, which must agree with its cell because the searches read them instead of the grid
 * index. Once cells are emptied, SetCurrentExistTypes brings the dual count and colour list back
 * in line with the board.
 */
#include "games/rules/bubble/bubble_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

#include "engine/net/message_pack_engine_types.h"
#include "engine/net/message_pack_resolver.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/runtime/exception.h"

namespace Corvel::GameLogic::Bubble::Data {
namespace {

constexpr int32_t W = BubbleConstants::WIDTH;
constexpr int32_t H = BubbleConstants::HEIGHT;

int32_t Clamp(int32_t v, int32_t lo, int32_t hi) {
  return std::min(std::max(v, lo), hi);
}

std::vector<std::vector<BubbleRef>> EmptyGrid() {
  return std::vector<std::vector<BubbleRef>>(W, std::vector<BubbleRef>(H));
}

}  // namespace

// In a row shifted right by one radius, the touching cells above and below are at X and X + 1; in
// an unshifted row they are at X - 1 and X.
const std::array<Position, 6> BubbleMap::evenOffsets{Position{0, -1}, {1, -1}, {-1, 0},
                                                     {1, 0},          {0, 1},  {1, 1}};
const std::array<Position, 6> BubbleMap::oddOffsets{Position{-1, -1}, {0, -1}, {-1, 0},
                                                    {1, 0},           {-1, 1}, {0, 1}};

bool BubbleData::ContainBubbleType(const std::vector<eBubbleType>& types) const {
  for (eBubbleType t : types) {
    if (std::find(bubbleTypes.begin(), bubbleTypes.end(), t) != bubbleTypes.end()) return true;
  }
  return false;
}

PackState PackState::Of(const Pack_Random_Generator_Message& pack) {
  return PackState{pack.Index(), pack.RandomValues()};
}

Pack_Random_Generator_Message PackState::Restore() const {
  Pack_Random_Generator_Message pack(randomValues);
  const int32_t size = static_cast<int32_t>(randomValues.size());
  // Folds the index into 0..size-1: with 5 values, 7 gives 2 steps and -2 gives 3. An empty list
  // takes no steps, which also avoids a modulo by zero.
  const int32_t steps = size == 0 ? 0 : ((index % size) + size) % size;
  for (int32_t i = 0; i < steps; ++i) pack.Next();
  return pack;
}

BubbleMap::BubbleMap() : _bubbles(EmptyGrid()) {}

BubbleMap::BubbleMap(eng::Vector2 zoneSize, float radius, const std::vector<int32_t>& mapSeeds)
    : _BubbleRadius(radius),
      _bubbleZoneSize(zoneSize),
      _bubbles(EmptyGrid()),
      _bubbleRandom(mapSeeds) {}

// Returning null outside the board lets GetNeighbors probe past the edges without checks of its
// own.
BubbleRef BubbleMap::At(const Position& pos) const {
  if (!pos.InBoard()) return nullptr;
  return _bubbles[static_cast<std::size_t>(pos.X)][static_cast<std::size_t>(pos.Y)];
}

// Changes only the grid reference, so the caller must give the bubble a matching pos and even
// flag.
void BubbleMap::Put(const Position& pos, BubbleRef bubble) {
  if (!pos.InBoard()) throw rt::ArgumentOutOfRangeException("A cell outside the board.");
  _bubbles[static_cast<std::size_t>(pos.X)][static_cast<std::size_t>(pos.Y)] = std::move(bubble);
}

float BubbleMap::RowPitch(float radius) {
  return static_cast<float>(static_cast<double>(2.0f * radius) * 0.8414709203988365);
}

// Returns the centre of a cell, with y falling below zero as rows go down. For radius 0.5, an even
// row and pos {2, 1}, x is 0.5 + 2 + 0.5 = 3.0 and y is about -0.5 - 0.841 = -1.341; GetXY must
// use the same pitch and shift to find the cell again.
eng::Vector2 BubbleMap::GetLocalPosition(bool even, const Position& pos, float radius) {
  const float pitch = RowPitch(radius);
  const float x = ((even ? radius : 0.0f) + 2.0f * radius * static_cast<float>(pos.X)) + radius;
  const float y = (-radius) + (-pitch) * static_cast<float>(pos.Y);
  return eng::Vector2{x, y};
}

Position BubbleMap::GetXY(eng::Vector2 point) const {
  const float r = _BubbleRadius;
  const float d = 2.0f * r;
  const float pitch = RowPitch(r);
  // _even belongs to the next row to be generated, so the current row 0 has the opposite shift,
  // and rows whose index parity equals p are the shifted ones.
  const int32_t p = _even ? 1 : 0;
  const float rf = std::fabs(point.y) / pitch;
  int32_t row = static_cast<int32_t>(std::trunc(rf));
  const auto columnFor = [&](int32_t forRow) {
    const float x1 = (forRow % 2 == p) ? point.x - r : point.x;
    return Clamp(static_cast<int32_t>(std::trunc(x1 / d)), 0, W - 1);
  };
  int32_t col = columnFor(row);
  row = Clamp(row, 0, H - 1);
  // A hit in the upper half of an occupied cell goes to the row above. The column is computed
  // again because neighbouring rows have opposite shifts.
  if (At({col, row}) && rf - static_cast<float>(row) < 0.5f) {
    row = row - 1;
    col = columnFor(row);
    row = Clamp(row, 0, H - 1);
  }
  // Steps down until a free cell turns up. The last row ends the search even when its cell is
  // occupied, so the result is not guaranteed to be empty.
  while (row <= H - 2 && At({col, row})) {
    const int32_t next = row + 1;
    col = columnFor(next);
    row = Clamp(next, 0, H - 1);
    if (!At({col, row})) break;
  }
  return {col, row};
}

BubbleList BubbleMap::GetNeighbors(const BubbleData& bubble) const {
  BubbleList out;
  const auto& offsets = Offsets(bubble.even);
  for (const Position& o : offsets) {
    const Position cell = bubble.pos + o;
    if (auto b = At(cell)) out.push_back(std::move(b));
  }
  return out;
}

void BubbleMap::ResetProcess() {
  for (auto& column : _bubbles) {
    for (auto& b : column) {
      if (b) b->Process = false;
    }
  }
}

BubbleList BubbleMap::FindCluster(const BubbleRef& start, bool match, bool reset) {
  BubbleList result;
  if (!start) return result;
  if (reset) ResetProcess();
  std::deque<BubbleRef> queue{start};
  // Bubbles are marked when queued, not when taken out, so none enters the queue twice.
  start->Process = true;
  while (!queue.empty()) {
    BubbleRef b = queue.front();
    queue.pop_front();
    // Colours are compared with the start bubble, not the previous one, so a two-colour start
    // gathers both colours. A bubble that fails is left out and the search does not continue
    // through it.
    if (match && !b->ContainBubbleType(start->bubbleTypes)) continue;
    if (std::find(result.begin(), result.end(), b) == result.end()) result.push_back(b);
    for (const BubbleRef& n : GetNeighbors(*b)) {
      if (n->Process) continue;
      n->Process = true;
      queue.push_back(n);
    }
  }
  return result;
}

BubbleList BubbleMap::FindFloatingClusters() {
  BubbleList result;
  ResetProcess();
  for (int32_t x = 0; x < W; ++x) {
    for (int32_t y = 0; y < H; ++y) {
      const BubbleRef& b = _bubbles[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
      if (!b || b->Process) continue;
      // Marks are kept between calls so each connected piece is collected once; a reset here would
      // make every bubble of a piece start the same search again.
      const BubbleList piece = FindCluster(b, false, false);
      const bool hangs =
          std::any_of(piece.begin(), piece.end(), [](const BubbleRef& m) { return m->pos.Y == 0; });
      if (hangs) continue;
      for (const BubbleRef& m : piece) {
        if (std::find(result.begin(), result.end(), m) == result.end()) result.push_back(m);
      }
    }
  }
  return result;
}

bool BubbleMap::IsGameOver() const {
  for (int32_t x = 0; x < W; ++x) {
    if (At({x, H - 1})) return true;
  }
  return false;
}

// Recounts the duals and drops colours that have left the board; it never adds a colour.
void BubbleMap::SetCurrentExistTypes() {
  currentDual = 0;
  std::vector<eBubbleType> seen;
  for (const auto& column : _bubbles) {
    for (const auto& b : column) {
      if (!b) continue;
      if (b->bubbleTypes.size() > 1) ++currentDual;
      for (eBubbleType t : b->bubbleTypes) {
        if (std::find(seen.begin(), seen.end(), t) == seen.end()) seen.push_back(t);
      }
    }
  }
  if (_currentExistTypes.size() <= 1) return;
  // Saved before the erase, which can empty the list when none of its colours remain on the board.
  _lastBubble = _currentExistTypes.front();
  std::erase_if(_currentExistTypes, [&](eBubbleType t) {
    return std::find(seen.begin(), seen.end(), t) == seen.end();
  });
}

std::vector<eBubbleType> GetRandomBubbleTypes(Pack_Random_Generator_Message& random, BubbleMap& map,
                                              bool dual, std::vector<eBubbleType>* colors,
                                              bool peek) {
  // This is a reference, so the fallback colour pushed below stays in the caller's or the map's
  // list.
  std::vector<eBubbleType>& list = colors ? *colors : map.GetExistColors();
  if (list.empty()) list.push_back(map.LastBubble());
  // There is nothing to choose from one colour, yet a call that is not a peek still draws from the
  // sequence.
  if (list.size() == 1) {
    if (!peek) random.NextRange(0, 1);
    return {list.front()};
  }
  const int32_t n = static_cast<int32_t>(list.size());
  const int32_t v = peek ? random.CurrentRandom() : random.Next();
  using Pack = Pack_Random_Generator_Message;
  if (dual && Pack::MinMaxSampling(v, 0, BubbleConstants::DUAL_MAX_PERCENT) <=
                  BubbleConstants::DUAL_THRESHOLD) {
    // One value picks both colours. With n = 3, f = 7 gives i = 1 and j = 2, a dual bubble, while
    // f = 4 gives 1 and 1, a single colour. The clamps keep f = 9 in range.
    const int32_t f = Pack::MinMaxSampling(v, 0, n * n);
    const int32_t i = Clamp(f % n, 0, n - 1);
    const int32_t j = Clamp(f / n, 0, n - 1);
    if (i == j) return {list[static_cast<std::size_t>(i)]};
    return {list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]};
  }
  const int32_t c = Pack::MinMaxSampling(v, 0, n);
  return {list[static_cast<std::size_t>(Clamp(c % n, 0, n - 1))]};
}

BubbleList BubbleMap::LineGenerator(std::vector<eBubbleType>* colors, bool tutorial) {
  // Runs from the bottom up so no row is overwritten before it has moved. Whatever was in the last
  // row is dropped, so IsGameOver has to be asked before this call.
  for (int32_t y = H - 1; y >= 1; --y) {
    for (int32_t x = 0; x < W; ++x) {
      BubbleRef moved =
          std::move(_bubbles[static_cast<std::size_t>(x)][static_cast<std::size_t>(y - 1)]);
      _bubbles[static_cast<std::size_t>(x)][static_cast<std::size_t>(y - 1)] = nullptr;
      // Only Y changes: the even flag travels with the bubble, so its row keeps its sideways
      // shift.
      if (moved) moved->pos.Y += 1;
      _bubbles[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = std::move(moved);
    }
  }
  BubbleList row;
  int32_t rowDuals = 0;
  for (int32_t x = 0; x < W; ++x) {
    auto b = std::make_shared<BubbleData>();
    b->pos = {x, 0};
    b->even = _even;
    // Both limits are tested again for each cell, as the counts rise while the row fills. Cells
    // are drawn from left to right, and changing that order would give a different board for the
    // same seeds.
    const bool allowDual = rowDuals < BubbleConstants::LINE_DUAL_MAX && !tutorial &&
                           currentDual < BubbleConstants::MAP_DUAL_MAX;
    b->bubbleTypes = GetRandomBubbleTypes(_bubbleRandom, *this, allowDual, colors, false);
    if (b->bubbleTypes.size() == 2) {
      ++currentDual;
      ++rowDuals;
    }
    _bubbles[static_cast<std::size_t>(x)][0] = b;
    row.push_back(b);
  }
  // Flipped after the row is built so that the next one gets the opposite shift.
  _even = !_even;
  return row;
}

std::string BubbleMap::ToString() const {
  std::string text = "MAP DATA\n";
  for (int32_t y = 0; y < H; ++y) {
    for (int32_t x = 0; x < W; ++x) {
      const BubbleRef b = At({x, y});
      text += "[" + std::to_string(x) + "," + std::to_string(y) + " : ";
      text += b ? std::to_string(b->pos.X) + "," + std::to_string(b->pos.Y) : std::string("null");
      text += "]";
    }
    text += "\n";
  }
  return text;
}

std::vector<uint8_t> EncodeMap(const BubbleMap& map) {
  return eng::MessagePackSerializer::Serialize(map, eng::MessagePackSerializerOptions::Default());
}

BubbleMap DecodeMap(std::span<const uint8_t> bytes) {
  return eng::MessagePackSerializer::Deserialize<BubbleMap>(
      bytes, eng::MessagePackSerializerOptions::Default());
}

}  // namespace Corvel::GameLogic::Bubble::Data
