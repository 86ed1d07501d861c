// Builds without operator windows: there is no host to attach to, so every call does nothing.
#include "windows/host_automation.h"

namespace {

class NoHostAutomation : public HostAutomation {
 public:
  bool IsAttached() const override { return false; }

 protected:
  bool DoAttach() override { return false; }
  void DoDetach() override {}
  bool DoSendMacro(const std::string&) override { return true; }
  bool DoReadEntryField(int, std::string* text) override {
    text->clear();
    return true;
  }
  bool DoReadFrequency(double* hz) override {
    *hz = 0.0;
    return true;
  }
};

}  // namespace

HostAutomation& BuildHostAutomation() {
  static NoHostAutomation automation;
  return automation;
}
