// Stress runs of the host's file and network code, too slow or too heavy for `make test`:
//   race   a folder swapped for a link to outside home while reads and writes go on
//   kills  writes of a large file killed with SIGKILL at random moments
//   large  reads of a 512 MB file and of a FIFO
//   http   a 1 GB body from a server on 127.0.0.1
// Each prints what it measured and exits non-zero when something went wrong. Run by run.sh.
#include <fcntl.h>
#include <stdio.h>  // renameat2
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "context/file_scope.hpp"
#include "http/dispatcher_http_get_json.hpp"
#include "http_test_server.hpp"
#include "shell/atomic_file.hpp"
#include "shell/fs_module.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path makeTempFolder() {
  std::string pattern = (fs::temp_directory_path() / "quorvel-stress-XXXXXX").string();
  return fs::canonical(::mkdtemp(pattern.data()));
}

std::string contentsOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

long peakMegabytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

// Reads and writes through the file scope and the fs module's file code while another thread
// keeps swapping home/docs for a link to the outside folder and back.
int race() {
  const fs::path root = makeTempFolder();
  const fs::path home = root / "home", outside = root / "outside", docs = home / "docs";
  fs::create_directories(docs);
  fs::create_directories(outside);
  std::ofstream(docs / "project.json") << "inside";
  std::ofstream(outside / "project.json") << "outside";
  const quorvel::host::FileScope scope(home);

  // home/docs is always there: the real folder and a link to outside trade places in one step.
  const fs::path link = home / "docs.link";
  fs::create_directory_symlink(outside, link);
  std::atomic<bool> stop = false;
  std::thread swapper([&] {
    while (!stop) ::renameat2(AT_FDCWD, docs.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE);
  });
  constexpr int kAttempts = 20'000;
  int readsOutside = 0, writesOutside = 0, checkedThenRefused = 0;
  const auto start = Clock::now();
  for (int i = 0; i < kAttempts; ++i) {
    const auto target = scope.allowedTarget(docs / "project.json");
    if (!target) continue;  // the check itself saw the link
    try {
      if (i % 2 == 0) {
        if (quorvel::shell::readRegularFile(*target, quorvel::shell::kMaxReadBytes) == "outside")
          ++readsOutside;
      } else {
        quorvel::shell::writeWholeFileAtomically(*target, "planted");
      }
    } catch (const std::exception&) {
      ++checkedThenRefused;  // the swap came between the check and the use
    }
    if (contentsOf(outside / "project.json") != "outside") {
      ++writesOutside;
      std::ofstream(outside / "project.json") << "outside";
    }
  }
  stop = true;
  swapper.join();
  std::printf(
      "race: %d attempts in %.1f s: %d swapped between check and use and refused, "
      "%d reads and %d writes outside home\n",
      kAttempts, secondsSince(start), checkedThenRefused, readsOutside, writesOutside);
  fs::remove_all(root);
  return readsOutside == 0 && writesOutside == 0 ? 0 : 1;
}

// Child of `kills`: writes `megabytes` of one repeated letter over the target.
int writeChild(const fs::path& target, size_t megabytes, char letter) {
  quorvel::shell::writeWholeFileAtomically(target, std::string(megabytes << 20, letter));
  return 0;
}

int kills(const char* self) {
  const fs::path folder = makeTempFolder();
  const fs::path target = folder / "project.quorvel.json";
  constexpr size_t kMegabytes = 400;
  quorvel::shell::writeWholeFileAtomically(target, std::string(kMegabytes << 20, 'a'));
  std::mt19937 random(18);
  constexpr int kKills = 20;
  int torn = 0, leftovers = 0;
  for (int i = 0; i < kKills; ++i) {
    const pid_t child = ::fork();
    if (child == 0) {
      ::execl(self, self, "write-child", target.c_str(), std::to_string(kMegabytes).c_str(),
              i % 2 ? "a" : "b", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(random() % 1500));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The target is whole: one letter throughout, the old file or the new one.
    const std::string now = contentsOf(target);
    if (now.size() != (kMegabytes << 20) || now.find_first_not_of(now[0]) != std::string::npos)
      ++torn;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path() != target) ++leftovers;
    // A leftover of the last kill is removed by the next write to the folder.
    quorvel::shell::writeWholeFileAtomically(target, std::string(kMegabytes << 20, 'a'));
  }
  size_t remaining = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path() != target) ++remaining;
  std::printf(
      "kills: %d writes of %zu MB killed: %d torn targets, %d temporaries left at a kill, "
      "%zu after the next write\n",
      kKills, kMegabytes, torn, leftovers, remaining);
  fs::remove_all(folder);
  return torn == 0 && remaining == 0 ? 0 : 1;
}

int large() {
  const fs::path folder = makeTempFolder();
  const fs::path big = folder / "big.json";
  {
    std::ofstream out(big, std::ios::binary);
    const std::string chunk(1 << 20, ' ');
    for (int i = 0; i < 512; ++i) out << chunk;
  }
  int failures = 0;
  auto start = Clock::now();
  try {
    quorvel::shell::readRegularFile(big, quorvel::shell::kMaxReadBytes);
    ++failures;
  } catch (const std::exception& error) {
    std::printf("large: 512 MB file refused in %.3f s (%s), peak %ld MB\n", secondsSince(start),
                error.what(), peakMegabytes());
  }
  fs::resize_file(big, quorvel::shell::kMaxReadBytes);
  start = Clock::now();
  const size_t read = quorvel::shell::readRegularFile(big, quorvel::shell::kMaxReadBytes).size();
  std::printf("large: 64 MiB file read in %.3f s (%zu bytes), peak %ld MB\n", secondsSince(start),
              read, peakMegabytes());
  const fs::path fifo = folder / "pipe.json";
  ::mkfifo(fifo.c_str(), 0600);
  start = Clock::now();
  try {
    quorvel::shell::readRegularFile(fifo, quorvel::shell::kMaxReadBytes);
    ++failures;
  } catch (const std::exception& error) {
    std::printf("large: FIFO refused in %.4f s (%s)\n", secondsSince(start), error.what());
  }
  fs::remove_all(folder);
  return failures;
}

int http() {
  using quorvel::host::testing::Connection;
  quorvel::host::testing::LoopbackServer server([](Connection& c) {
    c.readHead();
    c.send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
    const std::string blanks(1 << 20, ' ');
    for (int i = 0; i < 1024; ++i) c.send(blanks);  // stops early once the client hangs up
  });
  const auto start = Clock::now();
  const auto outcome = quorvel::host::httpGetJson(
      {{"url", server.url("/")}}, std::chrono::seconds(30),
      [](const char*) -> std::optional<std::string> { return std::nullopt; });
  std::printf("http: 1 GB body answered in %.2f s with %s, peak %ld MB\n", secondsSince(start),
              outcome.valueOrError.dump().c_str(), peakMegabytes());
  return outcome.valueOrError == quorvel::host::kBodyTooLargeText ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::map<std::string, std::function<int()>> runs = {
      {"race", race}, {"kills", [&] { return kills(argv[0]); }}, {"large", large}, {"http", http}};
  if (argc == 5 && std::string(argv[1]) == "write-child")
    return writeChild(argv[2], std::stoul(argv[3]), argv[4][0]);
  if (argc != 2 || !runs.contains(argv[1])) {
    std::fprintf(stderr, "usage: host_stress race|kills|large|http\n");
    return 2;
  }
  return runs.at(argv[1])();
}
