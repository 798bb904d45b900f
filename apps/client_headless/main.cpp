// The client without a phone: builds the engine from a run configuration and ticks frames,
// either in real time (paced to the target frame rate) or in fixed steps (--dt), until the
// frame limit or a quit request.
//
//   client_headless [--data DIR] [--content DIR] [--device PROFILE.json] [--dt SECONDS]
//                   [--frames N] [--quiet]
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/tasks/worker_pool.h"

namespace client_headless {

struct Options {
  eng::RunConfig run;
  double fixed_dt = 0.0;  // 0: real time
  long frames = -1;       // -1: until quit
  bool quiet = false;
};

volatile std::sig_atomic_t quit_signal = 0;

void OnSignal(int) { quit_signal = 1; }

void Usage() {
  std::fprintf(stderr,
               "usage: client_headless [--data DIR] [--content DIR] [--device PROFILE.json]\n"
               "                       [--dt SECONDS] [--frames N] [--quiet]\n");
}

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string_view flag = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string text;
    if (flag == "--data") {
      if (!value(options.run.data_folder)) return false;
    } else if (flag == "--content") {
      if (!value(options.run.content_folder)) return false;
    } else if (flag == "--device") {
      if (!value(options.run.device_profile)) return false;
    } else if (flag == "--dt") {
      if (!value(text)) return false;
      char* end = nullptr;
      options.fixed_dt = std::strtod(text.c_str(), &end);
      if (*end != '\0' || options.fixed_dt <= 0.0) return false;
    } else if (flag == "--frames") {
      if (!value(text)) return false;
      char* end = nullptr;
      options.frames = std::strtol(text.c_str(), &end, 10);
      if (*end != '\0' || options.frames < 0) return false;
    } else if (flag == "--quiet") {
      options.quiet = true;
    } else if (flag == "--help" || flag == "-h") {
      Usage();
      std::exit(0);
    } else {
      return false;
    }
  }
  return true;
}

int Run(const Options& options) {
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::string mode = options.fixed_dt > 0.0 ? "fixed step " + std::to_string(options.fixed_dt) + " s"
                                            : std::string("real time");
  eng::Log::Info("client_headless: started (" + mode + ", data '" + options.run.data_folder +
                 "', device '" + options.run.device_profile + "')");
  try {
    eng::Application::Configure(options.run);
  } catch (const std::exception& failure) {
    eng::Log::Exception(failure);
    return 1;
  }
  eng::SteadyClock clock;
  double last = clock.NowSeconds();
  long frames = 0;
  while (options.frames < 0 || frames < options.frames) {
    if (quit_signal || eng::Application::quitRequested()) break;
    double dt;
    if (options.fixed_dt > 0.0) {
      dt = options.fixed_dt;
    } else {
      // Pace to the frame-rate target: sleep out what is left of this frame's share.
      double frame = 1.0 / eng::Time::EffectiveFrameRate();
      double elapsed = clock.NowSeconds() - last;
      if (elapsed < frame) std::this_thread::sleep_for(std::chrono::duration<double>(frame - elapsed));
      double now = clock.NowSeconds();
      dt = now - last;
      last = now;
    }
    eng::Engine::Tick(dt);
    ++frames;
  }
  // The platform's quit: every behaviour hears it and the stored settings are saved.
  eng::Application::NotifyQuit();
  // The loads still under way end with the run; their threads are joined before exit.
  eng::task::WorkerPool::Shutdown();
  eng::Log::Info("client_headless: finished after " + std::to_string(eng::Time::FrameCount()) +
                 " frames");
  return eng::Application::quitRequested() ? eng::Application::quitExitCode() : 0;
}

}  // namespace client_headless

int main(int argc, char** argv) {
  client_headless::Options options;
  if (!client_headless::Parse(argc, argv, options)) {
    client_headless::Usage();
    return 2;
  }
  if (options.quiet) eng::Log::SetConsoleEnabled(false);
  return client_headless::Run(options);
}
