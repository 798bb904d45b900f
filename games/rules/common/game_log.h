// Game logs: every player action that changes a game is a log record, applied to the rules
// object at a game time, kept in order, sent with the game's data and replayed from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Corvel::GameLogic {

template <class G>
class IGameLog {
 public:
  virtual ~IGameLog() = default;
  // Applies the recorded action to the rules object.
  virtual void Action(G& game) = 0;
  // The game time at which the action takes or took effect; 0 while not stamped.
  virtual int64_t TimeMs() const = 0;
  virtual void SetTimeMs(int64_t value) = 0;
  // True once applied.
  virtual bool Proceed() const = 0;
  virtual void SetProceed(bool value) = 0;
};

// The time stamp and applied mark every game's log family base holds (its members 0 and 1
// on the wire); the base itself is constructible, since the union codec builds it, and its
// action does nothing. A base describes the two fields as its own:
//   v.Member(rt::Field<Base_Game_Log, int64_t>("TimeMs", &Base_Game_Log::m_TimeMs).Key(0));
template <class G>
class TimedGameLog : public IGameLog<G> {
 public:
  void Action(G&) override {}
  int64_t TimeMs() const override { return m_TimeMs; }
  void SetTimeMs(int64_t value) override { m_TimeMs = value; }
  bool Proceed() const override { return m_Proceed; }
  void SetProceed(bool value) override { m_Proceed = value; }

 protected:
  int64_t m_TimeMs = 0;
  bool m_Proceed = false;
};

// Where views and engines hand their records; the game instance decides whether a record
// reaches the rules object. Log is the game's log family base.
template <class G, class Log = IGameLog<G>>
class IGameLogInput {
 public:
  virtual ~IGameLogInput() = default;
  virtual void AddLog(std::shared_ptr<Log> log) = 0;
};

// Applies a log: its action, then Proceed, then the stamp when it had none.
template <class G, class Log>
void ProceedLog(G& game, Log& log, int32_t gameTimeMs) {
  log.Action(game);
  log.SetProceed(true);
  if (log.TimeMs() == 0) log.SetTimeMs(gameTimeMs);
}

// The timed log scan of one update step, from the cursor on: applied logs are passed over, a
// log due later than now stops the scan, a log stamped with another (past) time is passed over
// unapplied, and a new log or one due now is applied, the cursor moving past it. The list may
// grow while an action runs.
template <class G, class Log>
void ScanTimedLogs(G& game, const std::vector<std::shared_ptr<Log>>& logs, int32_t& cursor,
                   int32_t gameTimeMs) {
  std::size_t i = static_cast<std::size_t>(cursor < 0 ? 0 : cursor);
  while (i < logs.size()) {
    const std::shared_ptr<Log> log = logs[i];
    ++i;
    if (log == nullptr || log->Proceed()) continue;
    const int64_t time = log->TimeMs();
    if (time > 0 && time > gameTimeMs) break;
    if (time != 0 && time != gameTimeMs) continue;
    cursor = static_cast<int32_t>(i);
    ProceedLog(game, *log, gameTimeMs);
  }
}

}  // namespace Corvel::GameLogic
