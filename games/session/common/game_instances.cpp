#include "games/session/common/game_instances.h"

#include "engine/core/scene_object.h"
#include "engine/runtime/static_reset.h"

namespace Corvel::Game {

namespace {

template <class T>
T* MakeInstance(const char* name) {
  T* instance = eng::SceneObject::Create(name)->AddComponent<T>();
  const auto& mode = Context_Game::Instance().Mode();
  instance->Mode = mode ? mode->Type() : eGameModeType::Match;
  return instance;
}

}  // namespace

RozedInstance* RozedInstance::Create(IUpdateChecker* updateChecker) {
  auto* instance = MakeInstance<RozedInstance>("RozedInstance");
  instance->_updateChecker = updateChecker;
  return instance;
}

YachtInstance* YachtInstance::Create(Assets assets) {
  auto* instance = MakeInstance<YachtInstance>("YachtInstance");
  instance->_assets = std::move(assets);
  return instance;
}

}  // namespace Corvel::Game
