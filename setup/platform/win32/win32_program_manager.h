#pragma once
// The program manager through DDEML: service and topic "PROGMAN", each
// command an execute transaction with a 3000 ms time-out.
#include <cstdint>

#include "setup/platform/program_manager.h"

namespace zel::setup::win32 {

class Win32ProgramManager final : public ProgramManager {
 public:
  ~Win32ProgramManager() override { disconnect(); }
  bool connect() override;
  bool execute(std::string_view command) override;
  void disconnect() override;

 private:
  // DDEML's instance id and handles, kept as plain numbers and pointers so
  // the header needs no <ddeml.h>.
  unsigned long instance_ = 0;
  void* service_ = nullptr;
  void* topic_ = nullptr;
  void* conversation_ = nullptr;
};

}  // namespace zel::setup::win32
