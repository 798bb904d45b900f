// Compiler launcher that records what each translation unit cost to build.
//
//   unit_stats <log file> <command> [args...]
//
// Runs the command (the compiler, or ccache followed by the compiler), waits for it and appends
// one line to the log: the peak resident memory of the command and everything it started, in
// kilobytes, the wall time in milliseconds, the exit code and the object file named after -o.
// The line is written with one append, so parallel compiles never interleave. The command's exit
// code is returned unchanged; a log that cannot be written never fails the build.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: unit_stats <log file> <command> [args...]\n");
    return 2;
  }
  const char* log_path = argv[1];
  std::string output = "-";
  for (int i = 2; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "-o") == 0) output = argv[i + 1];
  }

  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) {
    std::perror("unit_stats: fork");
    return 2;
  }
  if (child == 0) {
    execvp(argv[2], argv + 2);
    std::fprintf(stderr, "unit_stats: cannot run %s: %s\n", argv[2], std::strerror(errno));
    _exit(127);
  }

  int status = 0;
  rusage usage{};
  pid_t waited;
  do {
    waited = wait4(child, &status, 0, &usage);
  } while (waited < 0 && errno == EINTR);
  if (waited < 0) {
    std::perror("unit_stats: wait");
    return 2;
  }
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);

  char line[4096];
  const int length = std::snprintf(line, sizeof line, "%ld\t%lld\t%d\t%s\n", usage.ru_maxrss,
                                   static_cast<long long>(elapsed.count()), code, output.c_str());
  if (length > 0 && static_cast<size_t>(length) < sizeof line) {
    const int fd = open(log_path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) {
      [[maybe_unused]] const ssize_t written = write(fd, line, static_cast<size_t>(length));
      close(fd);
    }
  }
  return code;
}
