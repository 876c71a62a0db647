#pragma once
// The shell's program manager, reached by DDE (service and topic "PROGMAN").
//
// Contract: connect() initialises DDE and opens the conversation; execute()
// sends one command as an execute transaction (3 s time-out) and tells
// whether the program manager accepted it; a command sent while not connected
// has no effect and returns false. disconnect() closes the conversation when
// there is one and releases DDE; it may be called after a failed connect().
#include <string_view>

namespace zel::setup {

class ProgramManager {
 public:
  virtual ~ProgramManager() = default;
  virtual bool connect() = 0;
  virtual bool execute(std::string_view command) = 0;
  virtual void disconnect() = 0;
};

}  // namespace zel::setup
