/*
 * Probes DirectX components in a fixed order and reports the stage that failed first; it also
 * checks a registry key for DirectX 9. probe_directx asks the components object to perform each
 * step in turn. The first step that fails supplies the result code and an optional debugger line.
 * The object is released however the loop ends.
 */
#include "setup/install/directx_check.h"

#include <string>
#include <string_view>

namespace zel::setup {
namespace {

// One probe step, with the code it yields when it fails.
struct ProbeRow {
  DirectXStep step;
  std::uint32_t code;           // when the step fails
  std::string_view debug_line;  // empty: none
};

// Order matters: a step is tried only after every earlier step has succeeded.
constexpr ProbeRow kProbe[] = {
    {DirectXStep::kLoadDirectDraw, 0, ""},
    {DirectXStep::kFindDirectDrawCreate, 0, "Couldn't LoadLibrary DDraw\r\n"},
    {DirectXStep::kCreateDirectDraw, 0, "Couldn't create DDraw\r\n"},
    {DirectXStep::kQueryDirectDraw2, 0x100, "Couldn't QI DDraw2\r\n"},
    {DirectXStep::kLoadDirectInput, 0x200, "Couldn't LoadLibrary DInput\r\n"},
    {DirectXStep::kFindDirectInputCreate, 0x200, "Couldn't GetProcAddress DInputCreate\r\n"},
    {DirectXStep::kSetCooperativeLevel, 0, "Couldn't Set coop level\r\n"},
    {DirectXStep::kCreatePrimarySurface, 0, "Couldn't CreateSurface\r\n"},
    {DirectXStep::kQuerySurface3, 0x300, ""},
    {DirectXStep::kQuerySurface4, 0x500, ""},
    {DirectXStep::kCreateDirectMusic, 0x600, "Couldn't create CLSID_DirectMusic\r\n"},
    {DirectXStep::kCreateDirectDraw7, 0x601, ""},
    {DirectXStep::kLoadDirect3D8, 0x700, ""},
};

constexpr std::string_view kTuneRequestClass = "BDATuner.ChannelTuneRequest.1";
constexpr std::string_view kClsidPrefix = "CLSID";

}  // namespace

std::uint32_t probe_directx(DirectXComponents& directx, SystemInfo& system) {
  std::uint32_t code = kDirectXComplete;
  for (const ProbeRow& row : kProbe) {
    if (directx.step(row.step)) continue;
    if (!row.debug_line.empty()) system.debug_output(row.debug_line);
    // Several rows share code 0, so a failure at those steps cannot be told apart by its code
    // alone.
    code = row.code;
    break;
  }
  directx.release();
  return code;
}

bool directx9_present(Registry& registry) {
  const auto first = registry.subkey_name(RegRoot::kClassesRoot, kTuneRequestClass, 0);
  // A missing first subkey gives false; only a prefix is compared, so any name beginning with
  // "CLSID" counts.
  return first && first->compare(0, kClsidPrefix.size(), kClsidPrefix) == 0;
}

}  // namespace zel::setup
