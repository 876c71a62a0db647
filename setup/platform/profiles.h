#pragma once
// INI files through the platform's profile functions.
//
// Contract: the stores follow zel::ProfileStore. win_ini() lives as long as
// the platform and goes through WriteProfileStringA and friends.
// open_profile() passes the name to the private-profile functions as given,
// so a bare file name ("DevCap.ini") means a file in the Windows folder.
#include <memory>
#include <string_view>

#include "common/ini/profile_store.h"

namespace zel::setup {

class Profiles {
 public:
  virtual ~Profiles() = default;
  virtual ProfileStore& win_ini() = 0;
  virtual std::unique_ptr<ProfileStore> open_profile(std::string_view name) = 0;
};

}  // namespace zel::setup
