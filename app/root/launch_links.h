// The launch links the platform hands the running client: the link it was opened with (the
// platform's launch URL) once at start-up, then each deep link the system delivers while it
// runs. Each goes to the features that restore progress from a signed link; each of them
// reads only its own parameters and checks their signature, and one that arrives before its
// feature has started is kept for that start.
#pragma once

#include <string>

namespace Corvel::App {

class LaunchLinks {
 public:
  // Hands over the launch URL when there is one, then listens for deep links; once only
  // until Disconnect.
  static void Connect();
  static void Disconnect();
  static bool IsConnected();
  // One link to every receiver.
  static void Deliver(const std::string& link);
};

}  // namespace Corvel::App
