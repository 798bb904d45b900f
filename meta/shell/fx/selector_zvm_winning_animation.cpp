/*
 * Picks a celebration asset and turns it into a playable sequence. CacheWinningAnimation holds one
 * pick until ClearCachedAnimation, while CreateRandomAnimation makes a new pick at each call and
 * overwrites the remembered asset and name. The mode and the last description live in one state
 * shared by all selectors; the turn counter belongs to the single selector and is saved and loaded
 * with it.
 */
#include "meta/shell/fx/selector_zvm_winning_animation.h"

#include "engine/runtime/date_time.h"
#include "engine/runtime/random.h"
#include "engine/runtime/static_reset.h"
#include "framework/core/storage/kvx_storage_interfaces.h"

namespace ZVM::Shell {

namespace selector_zvm_winning_animation {

struct Shared {
  std::string lastDescription;
  bool forceSequential = false;
};

Shared& State() {
  static Shared state;
  static const bool registered = rt::StaticReset::Register([] { state = Shared(); });
  (void)registered;
  return state;
}

}  // namespace selector_zvm_winning_animation

Selector_ZVM_Winning_Animation::Selector_ZVM_Winning_Animation(
    std::vector<SO_ZVM_Winning_Animation_Ptr> argAnimations, bool argSequential)
    : _weightedWinningAnimations(argAnimations) {
  selector_zvm_winning_animation::State().forceSequential = argSequential;
}

const std::string& Selector_ZVM_Winning_Animation::lastAnimationPlayedDescription() {
  return selector_zvm_winning_animation::State().lastDescription;
}

bool Selector_ZVM_Winning_Animation::forceSequential() {
  return selector_zvm_winning_animation::State().forceSequential;
}

void Selector_ZVM_Winning_Animation::CacheWinningAnimation() {
  // A pick that yields no sequence is not kept, so the next call picks again and, when playing in
  // turn, moves on by one.
  if (!_cachedSequence) _cachedSequence = CreateRandomAnimation();
}

std::shared_ptr<Base_ZVM_Winning_Sequence> Selector_ZVM_Winning_Animation::CreateRandomAnimation() {
  const std::vector<SO_ZVM_Winning_Animation_Ptr>& list = _weightedWinningAnimations.GetList();
  if (list.empty()) return nullptr;
  SO_ZVM_Winning_Animation_Ptr chosen;
  if (forceSequential()) {
    const int32_t count = static_cast<int32_t>(list.size());
    // An index outside the list, whether run past the end or loaded from a longer list, restarts
    // at 0: with three assets, 2 picks the last and stores 3, and the next call picks the first
    // and stores 1.
    const int32_t index = sequentialIndex >= 0 && sequentialIndex < count ? sequentialIndex : 0;
    sequentialIndex = index + 1;
    chosen = list[static_cast<std::size_t>(index)];
  } else {
    rt::Random generator(static_cast<int32_t>(rt::DateTime::UtcNow().Ticks()));
    chosen = _weightedWinningAnimations.GetRandomItem(generator,
                                                      rt::NList<SO_ZVM_Winning_Animation_Ptr>());
    if (!chosen) chosen = list.front();
  }
  cachedAnimationSO = chosen;
  cachedAnimationName = chosen ? chosen->name : std::string();
  std::shared_ptr<Base_ZVM_Winning_Sequence> sequence =
      chosen ? chosen->GetSequenceForAnimation() : nullptr;
  selector_zvm_winning_animation::State().lastDescription =
      cachedAnimationName + (sequence ? sequence->GetAdditionalDescription() : std::string());
  return sequence;
}

void Selector_ZVM_Winning_Animation::ClearCachedAnimation() {
  // The turn counter and the shared description are kept, so clearing does not restart the order.
  _cachedSequence.reset();
  cachedAnimationSO.reset();
  cachedAnimationName.clear();
}

void Selector_ZVM_Winning_Animation::SaveMyData(KVX::KVXIStorageWriter* argWriter) {
  if (argWriter != nullptr) argWriter->SetInt(rt::NStr(KEY_WINNING_ANIM_INDEX), sequentialIndex);
}

void Selector_ZVM_Winning_Animation::LoadMyData(KVX::KVXIStorageReader* argReader) {
  if (argReader != nullptr)
    sequentialIndex = argReader->GetInt(rt::NStr(KEY_WINNING_ANIM_INDEX), 0);
}

}  // namespace ZVM::Shell
