// The exported functions: they translate the host's arguments and call the subsystems.
#include <exception>

#include "callcheck/set_description.h"
#include "common/host_texts.h"
#include "engine/intake.h"
#include "plugin/export_gate.h"
#include "plugin/export_steps.h"
#include "plugin/stats_api.h"
#include "windows/window_thread.h"

namespace {

// Runs the call; any exception becomes the export's neutral result.
template <class Result, class Call>
Result Guarded(Result neutral, Call call) noexcept {
  // The catch-all keeps any C++ exception from crossing into the host; the noexcept function
  // returns `neutral` instead.
  try {
    return call();
  } catch (...) {
    return neutral;
  }
}

// Guarded, and the whole call under the export gate: for the exports that touch the module's
// state. The constant answers stay outside it, so they never wait behind a modal window.
template <class Result, class Call>
Result Exclusive(Result neutral, Call call) noexcept {
  // The gate is taken inside Guarded, so an exception while waiting or during the call still gives
  // `neutral`, and the lock_guard is released as the exception leaves the lambda.
  return Guarded(neutral, [&] {
    const ExportLock gate;
    return call();
  });
}

// The QSO's texts are views into the host's texts or into `texts`.
QsoArgs ToQsoArgs(HostTexts& texts, Str ownCall, Str call, DatePtr time, unsigned int freqHz,
                  Str mode, Str rstSent, Str rstRcvd, Str nrSent, Str nrRcvd, Str prefix, Str aux,
                  Str band) {
  // Every text argument is turned into a view through `texts`. The caller must keep `texts` alive
  // until the returned QsoArgs is no longer used.
  QsoArgs args;
  args.ownCall = texts.View(ownCall);
  args.call = texts.View(call);
  args.time = time;
  args.freqHz = freqHz;
  args.mode = texts.View(mode);
  args.rstSent = texts.View(rstSent);
  args.rstRcvd = texts.View(rstRcvd);
  args.nrSent = texts.View(nrSent);
  args.nrRcvd = texts.View(nrRcvd);
  args.prefix = texts.View(prefix);
  args.aux = texts.View(aux);
  args.band = texts.View(band);
  return args;
}

// The result of a failed text export is static, so the pointer the host gets stays valid after the
// call.
const char kNoText[] = "";

}  // namespace

extern "C" {

// Only the path prefix, export flag, own call, the two dates and the own prefix are read. The
// unnamed parameters keep the host's argument layout.
int STATS_CALL ResetStats0(Str pathPrefix, int exportFlag, Str ownCall, DatePtr start,
                           DatePtr contestDate, Str, Str, Str, Str, Str, Str, Str, Str, Str,
                           Str ownPrefix, int, int, int, double, double, Str, Str, Str) {
  // The neutral result 1 equals what ResetStats returns, so a failed reset looks like a successful
  // one to the host.
  return Exclusive(1, [&] {
    ResetArgs args;
    args.pathPrefix = FromHost(pathPrefix);
    args.exportFlag = exportFlag;
    args.ownCall = FromHost(ownCall);
    args.start = start;
    args.contestDate = contestDate;
    args.ownPrefix = FromHost(ownPrefix);
    return ResetStats(args);
  });
}

// Of the many parameters only the QSO fields are read, and of the two unsigned ints only freqHz. A
// failure gives 0.
int STATS_CALL AddData0(Str ownCall, Str call, DatePtr time, DatePtr, DatePtr, DatePtr,
                        unsigned int, unsigned int freqHz, Str mode, Str rstSent, Str rstRcvd,
                        Str nrSent, Str nrRcvd, Str, Str, Str, Str, Str, Str, Str, Str, Str,
                        Str prefix, int, int, int, double, double, Str, Str aux, Str, Str band,
                        Str) {
  return Exclusive(0, [&] {
    // `texts` lives until AddQso returns, which keeps the views made from it valid for the whole
    // call.
    HostTexts texts;
    return AddQso(ToQsoArgs(texts, ownCall, call, time, freqHz, mode, rstSent, rstRcvd, nrSent,
                            nrRcvd, prefix, aux, band));
  });
}

// Takes the same parameter list as AddData0 and passes the same fields on.
int STATS_CALL RemoveData0(Str ownCall, Str call, DatePtr time, DatePtr, DatePtr, DatePtr,
                           unsigned int, unsigned int freqHz, Str mode, Str rstSent, Str rstRcvd,
                           Str nrSent, Str nrRcvd, Str, Str, Str, Str, Str, Str, Str, Str, Str,
                           Str prefix, int, int, int, double, double, Str, Str aux, Str, Str band,
                           Str) {
  return Exclusive(0, [&] {
    HostTexts texts;
    return RemoveData(ToQsoArgs(texts, ownCall, call, time, freqHz, mode, rstSent, rstRcvd, nrSent,
                                nrRcvd, prefix, aux, band));
  });
}

// `exchange` is passed on as the host's own pointer, not converted; the last char* is ignored. A
// failure gives 1.
int STATS_CALL CheckCall0(Str call, unsigned int, unsigned int, Str mode, Str, Str, Str, Str, Str,
                          Str, Str, Str, Str, Str prefix, int, int, int, double, double, Str, Str,
                          Str, Str, Str, Str band, Str, char* exchange, char*) {
  return Exclusive(1, [&] {
    CallCheckArgs args;
    args.call = FromHost(call);
    args.mode = FromHost(mode);
    args.prefix = FromHost(prefix);
    args.band = FromHost(band);
    args.exchange = exchange;
    return CheckCallAndRefresh(args);
  });
}

// Runs outside the gate, so it never waits behind an export that holds it; an exception gives 0.
int STATS_CALL IsValidExchg0(Str exchange, Str, Str, Str, int, int, int) {
  return Guarded(0, [&] { return IsValidExchange(exchange); });
}

// A failure reports 1.
int STATS_CALL GetNumberOfSets(void) {
  return Guarded(1, [] { return NumberOfSets(); });
}

// Guarded<Str> fixes the result type, so kNoText and SetName's result agree.
Str STATS_CALL GetSetName(int index) {
  return Guarded<Str>(kNoText, [&] { return SetName(index); });
}

// The int is returned only to give Guarded a result type; the export itself returns nothing.
void STATS_CALL SetupSet0(void) {
  Guarded(0, [] {
    ShowSetupNotice();
    return 0;
  });
}

// The text is the calling thread's copy in g_resultCopies, valid until that thread's next
// GetResult0.
Str STATS_CALL GetResult0(int* out) {
  return Exclusive<Str>(kNoText, [&] { return ScoreSummary(out); });
}

// Runs the command under the gate; a failure returns the empty static text.
Str STATS_CALL RunCommand0(int, Str command) {
  return Exclusive<Str>(kNoText, [&] { return RunCommand(command); });
}

}  // extern "C"
