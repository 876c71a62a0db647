/*
 * Talks to the program manager over DDEML as a client: connect sets up an instance, string handles
 * and a conversation, execute sends commands over it, and disconnect frees them in reverse order.
 */
#include "setup/platform/win32/win32_program_manager.h"

#include <windows.h>
#include <ddeml.h>

#include <string>

namespace zel::setup::win32 {
namespace {

constexpr char kProgramManager[] = "PROGMAN";
constexpr DWORD kTimeoutMs = 3000;

// A client-only instance is sent no transactions; DDEML still wants a
// procedure to hold.
HDDEDATA CALLBACK ignore_transactions(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) { return nullptr; }

}  // namespace

bool Win32ProgramManager::connect() {
  // Drops any earlier connection first, so connecting twice keeps no old handles.
  disconnect();
  DWORD instance = 0;
  if (DdeInitializeA(&instance, ignore_transactions, APPCMD_CLIENTONLY, 0) != DMLERR_NO_ERROR) return false;
  instance_ = instance;
  service_ = DdeCreateStringHandleA(instance, kProgramManager, CP_WINANSI);
  topic_ = DdeCreateStringHandleA(instance, kProgramManager, CP_WINANSI);
  // On failure the instance and string handles stay set, for disconnect to free.
  conversation_ = DdeConnect(instance, static_cast<HSZ>(service_), static_cast<HSZ>(topic_), nullptr);
  return conversation_ != nullptr;
}

bool Win32ProgramManager::execute(std::string_view command) {
  if (!conversation_) return false;
  std::string data(command);
  // The length counts the terminating null, sent as part of the command.
  return DdeClientTransaction(reinterpret_cast<BYTE*>(data.data()), static_cast<DWORD>(data.size() + 1),
                              static_cast<HCONV>(conversation_), nullptr, 0, XTYP_EXECUTE, kTimeoutMs,
                              nullptr) != nullptr;
}

void Win32ProgramManager::disconnect() {
  // Nothing to free when connect never initialised DDEML.
  if (!instance_) return;
  const DWORD instance = instance_;
  if (conversation_) DdeDisconnect(static_cast<HCONV>(conversation_));
  if (service_) DdeFreeStringHandle(instance, static_cast<HSZ>(service_));
  if (topic_) DdeFreeStringHandle(instance, static_cast<HSZ>(topic_));
  DdeUninitialize(instance);
  instance_ = 0;
  // Reset so a second disconnect returns at once.
  service_ = topic_ = conversation_ = nullptr;
}

}  // namespace zel::setup::win32
