#pragma once

// Calls the plug-in's exports the way the host does, through the host-side call library: the
// decorated names, the full argument lists. Unread positions get values that differ from the
// read ones, so a shifted position shows up as a wrong result.

#include <memory>
#include <string>

#include "common/date_time.h"
#include "tools/host_calls/plugin_calls.h"

namespace stats_test {

// The fields of one QSO as the host passes them to AddData0 and RemoveData0.
struct HostQso {
  std::string ownCall = "UA1AAA";
  std::string call = "RA3BBB";
  COleDateTime time = MakeDateTime(2017, 1, 14, 15, 30);
  unsigned int freqHz = 3550000;
  std::string mode = "CW";
  std::string rstSent = "599";
  std::string rstRcvd = "599";
  std::string nrSent = "001";
  std::string nrRcvd = "45012";
  std::string prefix = "UA";
  std::string aux;
  std::string band = "80m";
};

// The arguments of ResetStats0 that the module reads.
struct HostReset {
  std::string pathPrefix = "";
  int exportFlag = 0;
  std::string ownCall = "UA1AAA";
  COleDateTime start = MakeDateTime(2017, 1, 14, 15, 0);
  COleDateTime contestDate = MakeDateTime(2017, 1, 14);
  std::string ownPrefix = "UA";
};

class Host {
 public:
  // Loads the built plug-in; a test fails when it cannot or an export is missing. A call of a
  // missing export fails the test and gives -1, "" or nullptr.
  Host();

  int Reset(const HostReset& reset = HostReset());
  int Add(const HostQso& qso);
  int Remove(const HostQso& qso);
  // exchange: the host's buffer (at least 10 bytes) or nullptr.
  int CheckCall(const char* call, const char* mode, const char* band, char* exchange,
                const char* prefix = "UA");
  std::string Result(int* out = nullptr);
  const char* RunCommand(const char* command);

  bool loaded() const { return m_calls != nullptr; }
  // Unloads the plug-in; every call after it fails the test.
  void Unload() { m_calls.reset(); }
  // The address of an exported name, for calls with arguments no host passes; nullptr when
  // the plug-in is not loaded or lacks it.
  template <class Function>
  Function Get(const char* name) const {
    return m_calls ? reinterpret_cast<Function>(m_calls->library().Find(name)) : nullptr;
  }

 private:
  bool Callable(host_calls::Export which) const;

  std::unique_ptr<host_calls::PluginCalls> m_calls;
};

}  // namespace stats_test
