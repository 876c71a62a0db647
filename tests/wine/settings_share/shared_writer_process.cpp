/*
 * Starts copies of the running test program as writers, and holds the writer's side that such a
 * copy runs. start_writer_process quotes the program and the path, adds the writer switch, name,
 * key count, a 0 or 1 delete flag and the event name, and hands the caller the process handle. In
 * the copy, run_writer_process checks the arguments, opens the named event, waits up to a minute
 * for it, then runs the shared writer on the file.
 */
#include "tests/wine/settings_share/shared_writer_process.h"

#include <algorithm>
#include <cstdlib>

#include "common/ini/ini_profile_store.h"

namespace zel::test {
namespace {

constexpr int kBadArguments = 101;
constexpr int kMostRefusedReported = 100;
// How long a writer waits for the start signal before it gives up.
constexpr DWORD kStartWaitMs = 60'000;

std::string own_program() {
  char path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  return std::string(path, length);
}

}  // namespace

HANDLE start_writer_process(const std::string& path, const SharedWriter& writer, const std::string& start_event) {
  const std::string program = own_program();
  // The program and the path are quoted, so a blank in either stays one argument.
  std::string command = "\"" + program + "\" " + kWriterSwitch + " \"" + path + "\" " + writer.name + " " +
                        std::to_string(writer.keys) + " " + (writer.deletes ? "1" : "0") + " " + start_event;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    return nullptr;
  }
  // Only the process handle is kept. The caller waits on it and must close it.
  CloseHandle(process.hThread);
  return process.hProcess;
}

int run_writer_process(int argc, char** argv) {
  // Five arguments are expected: path, name, key count, delete flag and event name.
  if (argc != 5) return kBadArguments;
  const std::string path = argv[0];
  const SharedWriter writer{argv[1], std::atoi(argv[2]), std::atoi(argv[3]) == 1};
  const HANDLE start = OpenEventA(SYNCHRONIZE, FALSE, argv[4]);
  if (start == nullptr) return kBadArguments;
  const DWORD waited = WaitForSingleObject(start, kStartWaitMs);
  CloseHandle(start);
  if (waited != WAIT_OBJECT_0) return kBadArguments;

  IniProfileStore store(path);
  // Capping the refused-write count at 100 keeps it apart from kBadArguments, 101.
  return std::min(run_shared_writer(store, writer), kMostRefusedReported);
}

}  // namespace zel::test
