#include "games/session/tutorial/tutorial_port_fill.h"

#include <memory>
#include <utility>

#include "games/session/tutorial/manager_tutorial.h"
#include "ui/kit/tutorial_port.h"

namespace Corvel::Data {

namespace tutorial_port_fill_detail {

class Tutorials final : public UIKit::ITutorialPort {
 public:
  bool StartTutorial(int32_t tutorialIndex, CompleteCallback onComplete) override {
    // The manager is gone once the run tears it down: the tutorial cannot start, and what
    // waits for its end hears so.
    Manager_Tutorial* tutorial = Manager_Tutorial::Instance();
    if (!tutorial) {
      if (onComplete) onComplete(false);
      return false;
    }
    return tutorial->StartTutorial(tutorialIndex, std::move(onComplete));
  }
};

}  // namespace tutorial_port_fill_detail

void InstallTutorialPort() {
  UIKit::TutorialPort::Set(std::make_shared<tutorial_port_fill_detail::Tutorials>());
}

}  // namespace Corvel::Data
