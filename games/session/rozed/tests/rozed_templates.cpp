// The replay bar of the Rozed session tests' bundle and the GUIDs the bundle gives the screens.
#include <string>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "games/session/replay/bar_ui_replay_control.h"
#include "games/session/rozed/tests/rozed_fixture.h"

namespace rozed_fixture {

Corvel::Game::Rozed::Templates::PieceGuids TestPieces() {
  Corvel::Game::Rozed::Templates::PieceGuids pieces;
  pieces.result = "g-result";
  pieces.cell = "g-cell";
  pieces.ball = "g-ball";
  pieces.history = "g-history";
  pieces.score = "g-score";
  pieces.choice = "g-choice";
  pieces.notice = "g-notice";
  pieces.item = "g-item";
  pieces.time = "g-time";
  pieces.itemGuide = "g-itemguide";
  return pieces;
}

// The common replay bar a Rozed replay opens.
eng::SceneObject* BuildReplayBar() {
  eng::SceneObject* root = eng::SceneObject::Create("Bar_UI_Replay_Control");
  Stretch(root);
  auto* bar = root->AddComponent<G::Bar_UI_Replay_Control>();
  bar->TimeText = LabelUnder(root, "TimeText");
  bar->RatioText = LabelUnder(root, "RatioText");
  return root;
}

}  // namespace rozed_fixture
