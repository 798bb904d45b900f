// The particle celebrations a game may play and the selector that picks one: at random by
// weight, or in turn (the turn is saved as "WinAnimIndex" with its owner's data).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/base/kvx_string_backed_asset.h"
#include "framework/core/containers/kvx_weighted_list.h"
#include "framework/core/kvx_interfaces.h"
#include "meta/shell/fx/base_zvm_winning_sequence.h"

namespace ZVM::Shell {

// A celebration's settings asset; the base kind yields no sequence.
class SO_ZVM_Winning_Animation_Base : public KVX::KVXIWeightedItem {
 public:
  SO_ZVM_Winning_Animation_Base() = default;
  SO_ZVM_Winning_Animation_Base(std::string argName, int32_t argWeight)
      : name(std::move(argName)), _weight(argWeight) {}
  int32_t weight() const override { return _weight; }
  virtual std::shared_ptr<Base_ZVM_Winning_Sequence> GetSequenceForAnimation() { return nullptr; }

  // The asset's name.
  std::string name;
  int32_t _weight = 10;
};

// A particle celebration: the template at a resource path.
class SO_ZVM_Winning_Animation_Particles : public SO_ZVM_Winning_Animation_Base {
 public:
  SO_ZVM_Winning_Animation_Particles(std::string argName, std::string argAssetPath,
                                     int32_t argWeight = 10)
      : SO_ZVM_Winning_Animation_Base(std::move(argName), argWeight),
        particles(std::move(argAssetPath)) {}
  std::shared_ptr<Base_ZVM_Winning_Sequence> GetSequenceForAnimation() override {
    return std::make_shared<Particles_ZVM_Winning_Sequence>(particles);
  }

  KVX::KVXStringBackedGameObjectAsset particles;
};

using SO_ZVM_Winning_Animation_Ptr = std::shared_ptr<SO_ZVM_Winning_Animation_Base>;

struct SO_ZVM_Winning_Animations_List {
  const std::vector<SO_ZVM_Winning_Animation_Ptr>& WinningAnimationBaseSos() const {
    return winningAnimationBaseSos;
  }
  std::vector<SO_ZVM_Winning_Animation_Ptr> winningAnimationBaseSos;
};

class Selector_ZVM_Winning_Animation : public KVX::KVXISaveable {
 public:
  static constexpr const char* KEY_WINNING_ANIM_INDEX = "WinAnimIndex";

  // Every construction sets forceSequential for all selectors.
  Selector_ZVM_Winning_Animation(std::vector<SO_ZVM_Winning_Animation_Ptr> argAnimations,
                                 bool argSequential);

  // Keeps a fresh pick only when none is cached.
  void CacheWinningAnimation();
  // None for no assets; in turn or by weight otherwise, remembered as the cached asset.
  std::shared_ptr<Base_ZVM_Winning_Sequence> CreateRandomAnimation();
  void ClearCachedAnimation();
  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override;
  void LoadMyData(KVX::KVXIStorageReader* argReader) override;

  const std::shared_ptr<Base_ZVM_Winning_Sequence>& CachedSequence() const {
    return _cachedSequence;
  }
  static const std::string& lastAnimationPlayedDescription();
  static bool forceSequential();

  KVX::KVXWeightedList<SO_ZVM_Winning_Animation_Ptr> _weightedWinningAnimations;
  SO_ZVM_Winning_Animation_Ptr cachedAnimationSO;
  std::string cachedAnimationName;
  int32_t sequentialIndex = 0;

 private:
  std::shared_ptr<Base_ZVM_Winning_Sequence> _cachedSequence;
};

}  // namespace ZVM::Shell
