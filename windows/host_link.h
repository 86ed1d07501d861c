#pragma once

#include <memory>

#include "windows/host_automation.h"

// The module's link to the running host's automation object (the one `g_hostLink`). The
// attachment it holds, the host's dispatch interface, belongs to the thread that attached (to
// that thread's COM apartment); the Windows build keeps it behind `Attachment`, a build
// without windows has none.
class CHostLink final : public HostAutomation {
 public:
  CHostLink();
  ~CHostLink() override;
  CHostLink(const CHostLink&) = delete;
  CHostLink& operator=(const CHostLink&) = delete;

  bool IsAttached() const override;

 protected:
  bool DoAttach() override;
  void DoDetach() override;
  bool DoSendMacro(const std::string& macro) override;
  bool DoReadEntryField(int field, std::string* text) override;
  bool DoReadFrequency(double* hz) override;

 private:
  struct Attachment;
  std::unique_ptr<Attachment> m_attachment;
};
