#if defined(_WIN32)
#include "platform/win32/wide_text.h"
#include "platform/win32/win32.h"
#include "tests/support/run_program.h"

namespace stats_test {
namespace {

// A run that takes longer than this is taken for hung.
constexpr DWORD kRunLimitMs = 120000;
// How often the program's dialogs are looked for.
constexpr DWORD kPollMs = 50;

// One argument as the C runtime splits a command line: quoted when it holds blanks or quotes,
// backslashes doubled where they precede a quote.
std::wstring Quoted(const std::wstring& arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\"") == std::wstring::npos) return arg;
  std::wstring text = L"\"";
  size_t backslashes = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    text.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    text += c;
  }
  text.append(backslashes * 2, L'\\');
  return text + L"\"";
}

// An owned handle, closed when it goes.
class Handle {
 public:
  explicit Handle(HANDLE handle) : m_handle(handle) {}
  ~Handle() {
    if (valid()) CloseHandle(m_handle);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return m_handle; }
  bool valid() const { return m_handle != INVALID_HANDLE_VALUE && m_handle != nullptr; }

 private:
  HANDLE m_handle;
};

HANDLE OpenInherited(const std::wstring& path, DWORD access, DWORD creation) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, creation,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

std::string TextOf(HWND window) {
  wchar_t text[1024] = {};
  GetWindowTextW(window, text, static_cast<int>(sizeof text / sizeof text[0]));
  return platform::Utf8FromWide(text);
}

BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
  wchar_t className[16] = {};
  GetClassNameW(window, className, static_cast<int>(sizeof className / sizeof className[0]));
  if (std::wstring(className) != L"#32770" || !IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// Answers a visible dialog of the thread with OK; a message box is recorded first.
void AnswerDialog(DWORD threadId, std::string* messageBoxes) {
  HWND dialog = nullptr;
  EnumThreadWindows(threadId, FindDialog, reinterpret_cast<LPARAM>(&dialog));
  if (!dialog) return;
  // The message text of a message box is its static control 0xFFFF.
  if (HWND text = GetDlgItem(dialog, 0xFFFF)) {
    *messageBoxes += TextOf(dialog) + ": " + TextOf(text) + "\n";
  }
  PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  // The dialog stays visible until the program has handled the answer.
  for (DWORD waited = 0; IsWindow(dialog) && IsWindowVisible(dialog) && waited < kRunLimitMs;
       waited += kPollMs) {
    Sleep(kPollMs);
  }
}

}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::string& outFile, const std::string& errFile) {
  ProgramRun run;
  std::wstring commandLine = Quoted(platform::WideFromUtf8(program));
  for (const std::string& arg : args) commandLine += L" " + Quoted(platform::WideFromUtf8(arg));
  const Handle input(OpenInherited(L"NUL", GENERIC_READ, OPEN_EXISTING));
  const Handle output(OpenInherited(platform::WideFromUtf8(outFile), GENERIC_WRITE, CREATE_ALWAYS));
  const Handle error(OpenInherited(platform::WideFromUtf8(errFile), GENERIC_WRITE, CREATE_ALWAYS));
  if (!input.valid() || !output.valid() || !error.valid()) return run;

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input.get();
  startup.hStdOutput = output.get();
  startup.hStdError = error.get();
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return run;
  }
  const Handle processHandle(process.hProcess);
  const Handle threadHandle(process.hThread);
  DWORD waited = 0;
  while (WaitForSingleObject(process.hProcess, kPollMs) == WAIT_TIMEOUT) {
    waited += kPollMs;
    if (waited >= kRunLimitMs) {
      TerminateProcess(process.hProcess, 1);
      WaitForSingleObject(process.hProcess, kRunLimitMs);
      return run;
    }
    AnswerDialog(process.dwThreadId, &run.messageBoxes);
  }
  DWORD code = 0;
  if (GetExitCodeProcess(process.hProcess, &code)) run.code = static_cast<int>(code);
  return run;
}

}  // namespace stats_test
#endif
