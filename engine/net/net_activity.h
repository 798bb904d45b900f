// The real input and output the frame loop waits on: game-server calls and HTTP transfers sent
// and not yet delivered, across every channel and client of the process. A run in fixed steps
// reads it to keep its clock from racing ahead of answers that travel in real time, and to tell
// a settled screen from one still waiting.
#pragma once

namespace eng {

class NetActivity {
 public:
  NetActivity() = delete;

  // Calls and transfers in flight now.
  static int InFlight();

  // One call or transfer in flight for as long as the ticket lives (moved, it moves with it).
  class Ticket {
   public:
    Ticket();
    ~Ticket();
    Ticket(Ticket&& other) noexcept;
    Ticket& operator=(Ticket&& other) noexcept;
    Ticket(const Ticket&) = delete;
    Ticket& operator=(const Ticket&) = delete;

   private:
    bool held_ = true;
  };
};

}  // namespace eng
