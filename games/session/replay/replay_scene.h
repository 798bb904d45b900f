// The developer scene that lists finished games (a score and the game's shared record in
// Base64 each) and opens one as a replay, or as a new match from the same initial data. It
// sets the game context's mode and implementation itself; the game scene's load and the
// client's game code go through the hooks the application installs, which sit above it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "foundation/core/player_prefs.h"

namespace eng {
class InputField;
class Label;
}  // namespace eng

namespace Corvel::Game {

class IGameImpl;

// One entry of the list: a finished game's score, shown, and its record.
class ItemComponent : public eng::Behaviour {
 public:
  class IListener {
   public:
    virtual ~IListener() = default;
    virtual void OnPlay(int32_t score, const std::string& base64) = 0;
    virtual void OnReplay(int32_t score, const std::string& base64) = 0;
  };

  eng::ObjPtr<eng::Label> Text;

  // A listener that is an engine object (the list's scene) is called only while it lives.
  void Init(IListener* listener, int32_t score, std::string base64);
  void OnClickPlay();
  void OnClickReplay();
  int32_t Score() const { return _score; }

 private:
  IListener* Listener() const;

  IListener* _listener = nullptr;
  eng::ObjPtr<eng::Object> _listenerObject;
  bool _listenerIsObject = false;
  int32_t _score = 0;
  std::string _base64;
};

class ReplayScene : public eng::Behaviour, public ItemComponent::IListener {
 public:
  using IListener = ItemComponent::IListener;

  struct JsonData {
    int32_t Score = 0;
    std::string Base64String;
  };

  static constexpr const char* RozedGameType = "Rozed";
  static constexpr const char* GameTypeKey = "ReplayScene";

  eng::ObjPtr<eng::InputField> InputRoom, InputUlid;
  // The asset id of a scene, set in the scene data; none of the scene's operations reads it.
  std::string ReplaySceneGUID;

  // The game type last chosen in the scene, kept in the stored preferences.
  ReplayScene();
  const std::string& GameType() const { return _gameType.Value(); }
  void SetGameType(std::string_view value) { _gameType.SetValue(value); }

  // Loads the game scene in place of this one.
  static void SetLoadGameSceneHook(std::function<void()> load);
  // Makes a game type name the client's game code; true when it took it.
  static void SetGameCodeHook(std::function<bool(const std::string& gameCode)> set);

  // Fills the fields with the last values entered while the app runs, and loads the basic
  // and bundle localisation and the table data the listed games need.
  void Start() override;

  // The client's game code becomes the name, and the client information is made again so that
  // its game type follows it. Without a way to set the code nothing changes (logged).
  void SetGameCode(const std::string& gameType);

  // Wipes every stored preference (the chosen game type's among them), for a tester who wants
  // the device as a fresh install left it.
  void OnClickClearCache();

  // "{room}_{user}" of the trimmed field texts (kept for the next visit); "" while either
  // field is missing or empty.
  std::string GetInputValues();
  // Decodes the Base64 record and hands it to the implementation: as a replay, or as a new
  // BASIC match from its initial data without its logs. Raises for bytes that do not decode.
  static void SetContext(const std::string& base64, std::shared_ptr<IGameImpl> impl, bool isReplay);
  void OnPlay(int32_t score, const std::string& base64) override;
  void OnReplay(int32_t score, const std::string& base64) override;

 private:
  ::Util::Runtime::PlayerPrefsString _gameType{GameTypeKey, RozedGameType};
};

}  // namespace Corvel::Game
