// The developer scene that lists finished games (a score and the game's shared record in
// Base64 each) and opens one as a replay, or as a new match from the same initial data. It
// sets the game context's mode and implementation itself and loads the game scene through the
// hook the application installs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class InputField;
class Label;
}  // namespace eng

namespace Corvel::Game {

class IGameImpl;

class ReplayScene : public eng::Behaviour {
 public:
  class IListener {
   public:
    virtual ~IListener() = default;
    virtual void OnPlay(int32_t score, const std::string& base64) = 0;
    virtual void OnReplay(int32_t score, const std::string& base64) = 0;
  };

  struct JsonData {
    int32_t Score = 0;
    std::string Base64String;
  };

  static constexpr const char* RozedGameType = "Rozed";

  eng::ObjPtr<eng::InputField> InputRoom, InputUlid;

  // Loads the game scene in place of this one.
  static void SetLoadGameSceneHook(std::function<void()> load);

  // Fills the fields with the last values entered while the app runs.
  void Start() override;

  // "{room}_{user}" of the trimmed field texts (kept for the next visit); "" while either
  // field is missing or empty.
  std::string GetInputValues();
  // Decodes the Base64 record and hands it to the implementation: as a replay, or as a new
  // BASIC match from its initial data without its logs. Raises for bytes that do not decode.
  static void SetContext(const std::string& base64, std::shared_ptr<IGameImpl> impl, bool isReplay);
  void OnPlay(int32_t score, const std::string& base64);
  void OnReplay(int32_t score, const std::string& base64);
};

// One entry of the list.
class ItemComponent : public eng::Behaviour {
 public:
  eng::ObjPtr<eng::Label> Text;

  void Init(ReplayScene::IListener* listener, int32_t score, std::string base64);
  void OnClickPlay();
  void OnClickReplay();
  int32_t Score() const { return _score; }

 private:
  ReplayScene::IListener* _listener = nullptr;
  int32_t _score = 0;
  std::string _base64;
};

}  // namespace Corvel::Game
