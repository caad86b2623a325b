// Runs a command beside a busy neighbour, as other programs are on a shared server: the command gets the first two
// cores that it may use (one for the step, one for the store's worker), and a thread on each of the others keeps that
// core and the memory busy until the command ends. The exit status is the command's.

#include <cstdint>
#include <cstdio>
#include <thread>
#include <vector>

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int cores_for_the_command = 2;
/// Far more than the processor's caches hold, so that each thread also keeps the memory bus busy.
constexpr std::size_t bytes_per_thread = 64 << 20;
/// A cache line and a page apart, so that neither the caches nor the prefetcher help.
constexpr std::size_t stride = 4096 + 64;

cpu_set_t only(int core) {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  CPU_SET(core, &cores);
  return cores;
}

[[noreturn]] void churn(int core) {
  const cpu_set_t cores = only(core);
  sched_setaffinity(0, sizeof(cores), &cores);

  std::vector<std::uint64_t> memory(bytes_per_thread / sizeof(std::uint64_t), 1);
  const std::size_t step = stride / sizeof(std::uint64_t);
  for (std::uint64_t round = 0;; ++round) {
    for (std::size_t start = 0; start < step; ++start) {
      for (std::size_t index = start; index < memory.size(); index += step) memory[index] = memory[index] * 3 + round;
    }
  }
}

int run_pinned(char** command, const cpu_set_t& cores) {
  const pid_t child = fork();
  if (child == 0) {
    sched_setaffinity(0, sizeof(cores), &cores);
    execvp(command[0], command);
    std::perror(command[0]);
    _exit(127);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) < 0) return 1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: busy_neighbour COMMAND [ARGUMENT]...\n", stderr);
    return 2;
  }
  cpu_set_t allowed;
  sched_getaffinity(0, sizeof(allowed), &allowed);

  cpu_set_t command_cores;
  CPU_ZERO(&command_cores);
  std::vector<int> neighbour_cores;
  for (int core = 0; core < CPU_SETSIZE; ++core) {
    if (!CPU_ISSET(core, &allowed)) continue;
    if (CPU_COUNT(&command_cores) < cores_for_the_command) {
      CPU_SET(core, &command_cores);
    } else {
      neighbour_cores.push_back(core);
    }
  }
  for (const int core : neighbour_cores) std::thread(churn, core).detach();
  // The threads end with the process.
  _exit(run_pinned(argv + 1, command_cores));
}
