#pragma once
// The ids of Setup's string table (the texts are resources in nine
// languages), and the printf-style filling of a text's "%s" places.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zel::setup {

namespace string_id {
inline constexpr std::uint32_t kLicenceFirst = 57345;  // to 57352, in order
inline constexpr std::uint32_t kLicenceLast = 57352;
inline constexpr std::uint32_t kConfirmRemoval = 57361;       // two %s: the product
inline constexpr std::uint32_t kConfirmRemovalCaption = 57362;
inline constexpr std::uint32_t kLicenceYes = 57363;
inline constexpr std::uint32_t kLicenceNo = 57364;
inline constexpr std::uint32_t kSupplierOfOldDrivers = 57365;
inline constexpr std::uint32_t kNeedsDirectX = 57368;
inline constexpr std::uint32_t kNeedsDirectX9 = 57369;
}  // namespace string_id

// Each "%s" in turn takes the next argument ("" once they run out); "%%" is
// a "%". Other "%" sequences stay as they are.
std::string format_text(std::string_view format, std::initializer_list<std::string_view> arguments);

}  // namespace zel::setup
