/*
 * Members are constructed in declaration order, so the apartment exists before the object. Start
 * registers the ProgID and then offers the object, stopping at the first step that fails.
 */
#include "tools/host_sim/host_simulator.h"

namespace host_sim {

HostSimulator::HostSimulator() : m_object(new FakeHostObject()), m_threadId(GetCurrentThreadId()) {}

HostSimulator::~HostSimulator() = default;

std::unique_ptr<HostSimulator> HostSimulator::Start(std::string* error) {
  std::unique_ptr<HostSimulator> simulator(new HostSimulator());
  if (FAILED(simulator->m_apartment.result())) {
    *error = "COM cannot be initialised as a single-threaded apartment on this thread";
    return nullptr;
  }
  if (!RegisterHostProgId(error) || !simulator->Offer(error)) return nullptr;
  return simulator;
}

bool HostSimulator::Offer(std::string* error) {
  // Offering while already offered keeps the existing entry.
  if (!m_entry) m_entry = RunningHostEntry::Register(m_object.get(), error);
  return m_entry != nullptr;
}

}  // namespace host_sim
