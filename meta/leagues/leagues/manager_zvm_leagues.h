// The league framework's manager. A game derives its own manager from it and supplies the
// framework manager's life-cycle operations; its shared instance may be missing, and callers
// then fall back on their own defaults. So far it answers the score-category sets of the
// configuration.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/kvx_singleton_behaviour.h"
#include "meta/leagues/leagues/configuration_zvm_leagues.h"

namespace ZVM::Leagues {

class Manager_ZVM_Leagues : public KVX::KVXSingletonManagerBehaviour<Manager_ZVM_Leagues> {
 public:
  // The first score-type set of the configuration with that league id; none when there is
  // no configuration or no such set.
  std::shared_ptr<const Definition_ZVM_Leagues_ID_ScoreTypes> TargetLeagueIDSCoreTypes(
      int32_t leagueID) const;

  std::shared_ptr<Configuration_ZVM_Leagues> leaguesConfiguration;

 protected:
  Manager_ZVM_Leagues() = default;
};

}  // namespace ZVM::Leagues
