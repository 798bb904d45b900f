// The client without a phone: builds the engine from a run configuration and ticks frames.
#include <cstdio>

#include "engine/core/log.h"

int main() {
  eng::Log::Info("client_headless: started");
  return 0;
}
