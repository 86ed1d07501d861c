/* Loaded into 32-bit wine under qemu-i386. qemu-i386 7.2 hands a signal handler the trap number
 * -1 for every page fault, where the kernel gives 14. Wine's handler of SIGSEGV tells an access
 * violation and a stack guard page by that number, so every such fault became an unknown
 * exception. This library puts itself in front of the SIGSEGV handler that the process
 * installs and fills in the number before the handler runs. Built with -m32 only. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stddef.h>
#include <sys/ucontext.h>

enum { kPageFaultTrap = 14 };

typedef int (*SigactionFn)(int, const struct sigaction*, struct sigaction*);
typedef void (*InfoHandler)(int, siginfo_t*, void*);

/* The handler installed by the process; written before our handler is installed. */
static InfoHandler g_handler;

static void FillTrapNumber(int signal, siginfo_t* info, void* context) {
  ucontext_t* uc = (ucontext_t*)context;
  if (uc && uc->uc_mcontext.gregs[REG_TRAPNO] == -1) {
    uc->uc_mcontext.gregs[REG_TRAPNO] = kPageFaultTrap;
  }
  g_handler(signal, info, context);
}

static SigactionFn RealSigaction(void) {
  static SigactionFn real;
  if (!real) real = (SigactionFn)dlsym(RTLD_NEXT, "sigaction");
  return real;
}

/* What the process sees of the handler installed before: its own, not the wrapper. */
static void ShowOwnHandler(struct sigaction* old, InfoHandler own) {
  if (old && (old->sa_flags & SA_SIGINFO) && old->sa_sigaction == FillTrapNumber) {
    old->sa_sigaction = own;
  }
}

int sigaction(int signal, const struct sigaction* action, struct sigaction* old) {
  SigactionFn real = RealSigaction();
  InfoHandler previous = g_handler;
  if (signal != SIGSEGV || !action || !(action->sa_flags & SA_SIGINFO) ||
      action->sa_sigaction == FillTrapNumber) {
    const int result = real(signal, action, old);
    if (signal == SIGSEGV) ShowOwnHandler(old, previous);
    return result;
  }
  struct sigaction wrapped = *action;
  g_handler = action->sa_sigaction;
  wrapped.sa_sigaction = FillTrapNumber;
  const int result = real(signal, &wrapped, old);
  if (result != 0) g_handler = previous;
  ShowOwnHandler(old, previous);
  return result;
}
