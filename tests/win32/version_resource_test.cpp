// The DLL's version resource, read back as Windows reads it for the file's properties.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/wide_text.h"
#include "platform/win32/win32.h"
#include "stats_version.h"
#include "tests/support/plugin_library.h"

namespace stats_test {
namespace {

// Loads the file's whole version block once. found() reports whether that worked, Query looks up
// paths inside the block, and Text builds its path from the first translation pair.
class VersionResource {
 public:
  // A size of 0 means the file has no version resource or could not be read; m_data then stays
  // empty, as it does after a failed read, so found() is false.
  explicit VersionResource(const std::string& path) {
    const std::wstring file = platform::WideFromUtf8(path);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    if (size == 0) return;
    m_data.resize(size);
    if (!GetFileVersionInfoW(file.c_str(), 0, size, m_data.data())) m_data.clear();
  }

  bool found() const { return !m_data.empty(); }

  // The block at a path of the resource, or nullptr.
  const void* Query(const std::wstring& path, UINT* length) const {
    void* value = nullptr;
    *length = 0;
    // On success, VerQueryValueW points into m_data itself, so the returned block lives only as
    // long as this object.
    if (!VerQueryValueW(m_data.data(), path.c_str(), &value, length)) return nullptr;
    return value;
  }

  // The first language and code page, as "040904B0": the string block Windows shows.
  std::wstring FirstTranslation() const {
    UINT length = 0;
    const auto* pair = static_cast<const WORD*>(Query(L"\\VarFileInfo\\Translation", &length));
    // The translation value is pairs of WORDs, a language and then a code page; fewer than 4 bytes
    // means there is no pair, and the empty result then names no string block.
    if (pair == nullptr || length < 2 * sizeof(WORD)) return L"";
    wchar_t block[9];
    // Eight hex digits plus the terminating null fill the 9-character buffer, e.g. 0x0409 and
    // 0x04B0 give "040904B0".
    swprintf(block, 9, L"%04X%04X", pair[0], pair[1]);
    return block;
  }

  // A string value of that block; "<missing>" when there is none.
  std::string Text(const std::wstring& name) const {
    UINT length = 0;
    const auto* text = static_cast<const wchar_t*>(
        Query(L"\\StringFileInfo\\" + FirstTranslation() + L"\\" + name, &length));
    if (text == nullptr) return "<missing>";
    // The value is read up to its terminating null; `length` is not used.
    return platform::Utf8FromWide(text);
  }

 private:
  std::vector<unsigned char> m_data;
};

TEST(VersionResourceWin32, StringsShowTheProjectVersionAndName) {
  const VersionResource resource(PluginLibrary::Path());
  ASSERT_TRUE(resource.found()) << PluginLibrary::Path() << ": error " << GetLastError();
  EXPECT_EQ(resource.FirstTranslation(), L"040904B0");
  const std::vector<std::pair<std::wstring, std::string>> expected = {
      {L"FileDescription", "KELM contest statistics plug-in for Qarn"},
      {L"FileVersion", STATS_VERSION_TEXT},
      {L"InternalName", "Stats"},
      {L"OriginalFilename", "Stats.dll"},
      {L"ProductName", "KELM Stats"},
      {L"ProductVersion", STATS_VERSION_TEXT},
  };
  for (const auto& [name, value] : expected) {
    EXPECT_EQ(resource.Text(name), value) << platform::Utf8FromWide(name);
  }
}

TEST(VersionResourceWin32, FixedPartHoldsTheSameNumbers) {
  const VersionResource resource(PluginLibrary::Path());
  ASSERT_TRUE(resource.found());
  UINT length = 0;
  // The root path "\" yields the fixed part of the resource.
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(resource.Query(L"\\", &length));
  ASSERT_NE(fixed, nullptr);
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  // The signature that every VS_FIXEDFILEINFO carries.
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  // MAKELONG takes the low word first: the MS word holds major high and minor low, and the LS word
  // holds patch high and zero low, so 1.2.3 gives 0x00010002 and 0x00030000.
  const DWORD high = MAKELONG(STATS_VERSION_MINOR, STATS_VERSION_MAJOR);
  const DWORD low = MAKELONG(0, STATS_VERSION_PATCH);
  EXPECT_EQ(fixed->dwFileVersionMS, high);
  EXPECT_EQ(fixed->dwFileVersionLS, low);
  EXPECT_EQ(fixed->dwProductVersionMS, high);
  EXPECT_EQ(fixed->dwProductVersionLS, low);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));
  // No flag that the mask declares valid is set.
  EXPECT_EQ(fixed->dwFileFlags & fixed->dwFileFlagsMask, 0u);
  // The text version names the same numbers.
  EXPECT_EQ(resource.Text(L"FileVersion"), std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                                               std::to_string(LOWORD(fixed->dwFileVersionMS)) +
                                               "." +
                                               std::to_string(HIWORD(fixed->dwFileVersionLS)));
}

}  // namespace
}  // namespace stats_test
