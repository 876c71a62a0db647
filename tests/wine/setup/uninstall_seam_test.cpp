// The uninstall's work on the real API, run under Wine: the device registry
// clean-up over the card's keys seeded in each control set (a protected key
// among them, look-alikes that must stay), other programs' windows sent a
// message, and the delete-a-file rule on real files and folders.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "setup/uninstall/device_passes.h"
#include "setup/uninstall/file_removal.h"
#include "setup/uninstall/registry_cleaner.h"
#include "setup/platform/win32/win32_setup_platform.h"

namespace zel::setup::win32 {
namespace {

// Seeds device keys in three control sets under the local machine root, runs the cleaner's class
// pass, its interface search and its tree deletion through the Win32 registry adapter, then checks
// that the matching keys are gone while near matches remain. A second test registers a popup
// window and checks that a message reaches it only when the title matches. A third makes a folder
// and a read-only file in the temporary folder and checks that delete_a_file removes both and
// copes with a missing path. Every result is read back through the real API.
constexpr RegRoot kHklm = RegRoot::kLocalMachine;
// The current set and both numbered sets are seeded alike, and the expectations check all three,
// so the clean-up has to reach each set rather than stop after the first.
constexpr std::string_view kControlSets[] = {"SYSTEM\\CurrentControlSet", "SYSTEM\\ControlSet001",
                                             "SYSTEM\\ControlSet002"};
constexpr char kMediaClass[] = "\\Control\\Class\\{4D36E96C-E325-11CE-BFC1-08002BE10318}";
constexpr char kInterfaces[] = "\\Control\\DeviceClasses\\{65E8773D-8F56-11D0-A3B9-00A0C9223196}";
// The card key's instance subkey gets a DACL that denies deletion, so the card key can go only if
// the clean-up gets past that denied right.
constexpr char kCard[] = "\\Enum\\PCI\\VEN_1131&DEV_7134&SUBSYS_5A5A0001&REV_01";

// Drops every progress call so StatusSteps can count steps without a window; status.done() is the
// only progress result the test checks.
class NullView final : public UninstallView {
 public:
  void show_status(std::string_view) override {}
  void show_percent(std::uint32_t) override {}
  void dispatch_pending() override {}
  void show_completed() override {}
};

// Creates the key if needed, then writes one string value. An ASSERT in a void helper returns only
// from this helper, so a failure is recorded but the calling test carries on.
void put_text(Win32Registry& registry, const std::string& key, std::string_view name, std::string_view text) {
  ASSERT_TRUE(registry.create_key(kHklm, key)) << key;
  ASSERT_TRUE(registry.set_value(kHklm, key, name, RegValue::text(text))) << key;
}

// A DACL that denies everyone the right to delete the key, as the system
// protects device keys.
void deny_deletion(const std::string& key) {
  HKEY handle = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, WRITE_DAC, &handle), ERROR_SUCCESS);
  SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
  PSID everyone = nullptr;
  AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone);
  char acl_bytes[256] = {};
  ACL* acl = reinterpret_cast<ACL*>(acl_bytes);
  InitializeAcl(acl, sizeof acl_bytes, ACL_REVISION);
  AddAccessDeniedAce(acl, ACL_REVISION, DELETE, everyone);
  // The deny entry is added before the allow entry so the denial is found first, and the allow
  // mask also leaves DELETE out.
  AddAccessAllowedAce(acl, ACL_REVISION, KEY_ALL_ACCESS & ~DELETE, everyone);
  SECURITY_DESCRIPTOR descriptor;
  InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
  SetSecurityDescriptorDacl(&descriptor, TRUE, acl, FALSE);
  // EXPECT rather than ASSERT, so the handle and the SID are still released when setting the
  // security fails.
  EXPECT_EQ(RegSetKeySecurity(handle, DACL_SECURITY_INFORMATION, &descriptor), ERROR_SUCCESS);
  RegCloseKey(handle);
  FreeSid(everyone);
}

TEST(Win32Uninstall, DeviceRegistryCleanUpInEveryControlSet) {
  Win32Registry registry;
  for (std::string_view set : kControlSets) {
    const std::string cs(set);
    put_text(registry, cs + kCard + "\\4&zel&0", "DeviceDesc", "Zentavio Hovra Kestrin 34");
    deny_deletion(cs + kCard + "\\4&zel&0");
    put_text(registry, cs + kMediaClass + "\\9990", "DriverDesc", "Zentavio Hovra Kestrin 34");
    put_text(registry, cs + kMediaClass + "\\9990\\Settings", "Tuner", "1");
    // Differs from the 9990 entry only in letter case and is expected to survive, so the class
    // pass has to match the description case-sensitively.
    put_text(registry, cs + kMediaClass + "\\9991", "DriverDesc", "zentavio hovra kestrin 34");
    put_text(registry, cs + kInterfaces + "\\##?#ZELTEST#1\\#GLOBAL\\Device Parameters", "FriendlyName",
             "Zentavio ZEL WDM Video Capture");
    // Same interface class with a different FriendlyName; it is expected to stay.
    put_text(registry, cs + kInterfaces + "\\##?#ZELTEST#2\\#GLOBAL\\Device Parameters", "FriendlyName",
             "Another Capture");
  }

  // The same flag goes to uninstall_status_total, so the expected count of 36 finished steps is
  // tied to it.
  RegistryCleaner cleaner(registry, true);
  NullView view;
  StatusSteps status(view, uninstall_status_total(true));
  run_class_pass(cleaner, status);
  cleaner.device_interface_search("Zentavio ZEL WDM Video Capture");
  for (std::string_view set : kControlSets) cleaner.delete_tree(kHklm, std::string(set) + kCard);

  // run_class_pass is the only call here that is given the StatusSteps, so all 36 counted steps
  // come from it.
  EXPECT_EQ(status.done(), 36u);
  EXPECT_EQ(cleaner.failed_deletions(), 0);
  for (std::string_view set : kControlSets) {
    const std::string cs(set);
    SCOPED_TRACE(cs);
    EXPECT_FALSE(registry.open_key(kHklm, cs + kCard));
    EXPECT_FALSE(registry.open_key(kHklm, cs + kMediaClass + "\\9990"));
    EXPECT_FALSE(registry.open_key(kHklm, cs + kInterfaces + "\\##?#ZELTEST#1"));
    // The look-alikes stay; the test takes them away.
    EXPECT_EQ(read_registry_text(registry, kHklm, cs + kMediaClass + "\\9991", "DriverDesc"),
              "zentavio hovra kestrin 34");
    EXPECT_TRUE(registry.open_key(kHklm, cs + kInterfaces + "\\##?#ZELTEST#2"));
    // The near matches are removed through the cleaner as well, so the next run starts from the
    // same registry state.
    cleaner.delete_tree(kHklm, cs + kMediaClass + "\\9991");
    cleaner.delete_tree(kHklm, cs + kInterfaces + "\\##?#ZELTEST#2");
  }
}

// Stays 0 until the window procedure sees WM_CLOSE, which lets the test tell whether a send
// reached the window.
UINT g_received = 0;

// Returning 0 for WM_CLOSE instead of passing it to DefWindowProcA keeps the window alive, so
// DestroyWindow at the end still has a window to destroy.
LRESULT CALLBACK record_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_CLOSE) {
    g_received = message;
    return 0;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

TEST(Win32Uninstall, SendsAMessageToAWindowFoundByClassAndTitle) {
  WNDCLASSA window_class = {};
  window_class.lpfnWndProc = record_message;
  window_class.hInstance = GetModuleHandleA(nullptr);
  window_class.lpszClassName = "Zentavio Uninstall Test";
  ASSERT_NE(RegisterClassA(&window_class), 0);
  HWND window = CreateWindowA("Zentavio Uninstall Test", "Target", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(window, nullptr);
  Win32Windows windows;
  // Right class, wrong title: nothing is delivered, and g_received stays 0.
  EXPECT_FALSE(windows.send_message("Zentavio Uninstall Test", "Other", window_message::kClose));
  EXPECT_EQ(g_received, 0u);
  // An empty class with the right title finds the window, so an empty class name does not narrow
  // the search.
  EXPECT_TRUE(windows.send_message("", "Target", window_message::kClose));
  EXPECT_EQ(g_received, static_cast<UINT>(WM_CLOSE));
  DestroyWindow(window);
}

TEST(Win32Uninstall, DeleteAFileTakesFoldersAndReadOnlyFiles) {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  const std::string folder = std::string(temp) + "zel-uninstall-test";
  const std::string file = std::string(temp) + "zel-uninstall-test.txt";
  CreateDirectoryA(folder.c_str(), nullptr);
  // Created read-only with no sharing; the handle is closed straight away so that only the
  // read-only attribute stands in the way of deletion.
  HANDLE handle = CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_READONLY, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  CloseHandle(handle);
  Win32Files files;
  EXPECT_EQ(files.read_attributes(folder).value_or(0) & FILE_ATTRIBUTE_DIRECTORY,
            static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
  EXPECT_NE(files.read_attributes(file).value_or(0) & FILE_ATTRIBUTE_READONLY, 0u);
  EXPECT_FALSE(files.read_attributes(file + ".missing"));

  delete_a_file(files, folder);
  delete_a_file(files, file);
  // A path that does not exist is passed with no result checked; the call only has to return
  // without failing the test.
  delete_a_file(files, file + ".missing");

  EXPECT_EQ(GetFileAttributesA(folder.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetFileAttributesA(file.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace zel::setup::win32
