// Builds without operator windows: there is no host to attach to, so every call does nothing.
#include "windows/host_link.h"

struct CHostLink::Attachment {};

CHostLink::CHostLink() = default;
CHostLink::~CHostLink() = default;

bool CHostLink::IsAttached() const {
  return false;
}

bool CHostLink::DoAttach() {
  return false;
}

void CHostLink::DoDetach() {}

bool CHostLink::DoSendMacro(const std::string&) {
  return true;
}

bool CHostLink::DoReadEntryField(int, std::string* text) {
  text->clear();
  return true;
}

bool CHostLink::DoReadFrequency(double* hz) {
  *hz = 0.0;
  return true;
}
