// libFuzzer's entry: one input is one session, a reset and then up to kMaxCalls calls of the
// exports, each chosen and given its arguments by the input.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/fuzz_session.h"

namespace {

constexpr int kMaxCalls = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  stats_fuzz::FuzzSession session(input);
  session.Reset();
  for (int call = 0; call < kMaxCalls && input.remaining_bytes() > 0; ++call) {
    switch (input.ConsumeIntegralInRange<int>(0, 15)) {
      case 0:
        session.Reset();
        break;
      case 1:
      case 2:
      case 3:
      case 4:
      case 5:
        session.Add();
        break;
      case 6:
      case 7:
        session.Remove();
        break;
      case 8:
      case 9:
        session.CheckCall();
        break;
      case 10:
      case 11:
        session.Result();
        break;
      case 12:
        session.ConstantAnswers();
        break;
      case 13:
        session.SetupSet();
        break;
      default:
        session.RunCommand();
        break;
    }
  }
  return 0;
}
