#pragma once
// The folder chooser on the simulated machine: the user's part is a script
// of presses (OK with a path typed into the path field, or Cancel) taken in
// order across the chooser's openings. Each opening is recorded with the
// texts the hook gave the path field and the hidden file-name field.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "setup/platform/folder_chooser.h"

namespace zel::setup::sim {

class SimFolderChooser final : public FolderChooser {
 public:
  struct Opening {
    std::string initial_folder;
    std::string path_field;
    std::string file_name_field;
    int oks = 0;
    bool completed = false;
  };

  // The user types `path` into the path field and presses OK.
  void press_ok_with(std::string path) { presses_.push_back(std::move(path)); }
  void press_cancel() { presses_.push_back(std::nullopt); }

  const std::vector<Opening>& openings() const { return openings_; }
  bool script_used_up() const { return presses_.empty(); }

  // An opening that runs out of presses throws std::logic_error.
  bool choose(std::uintptr_t owner, std::string_view initial_folder, FolderChooserHook& hook) override;

 private:
  std::deque<std::optional<std::string>> presses_;
  std::vector<Opening> openings_;
};

}  // namespace zel::setup::sim
