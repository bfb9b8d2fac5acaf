#include "platform/ArithmeticFault.h"
#include <csetjmp>
#include <csignal>
#include <mutex>

namespace platform {

namespace {

thread_local sigjmp_buf* t_escape = nullptr; // set while this thread runs a guarded call
struct sigaction s_previous {};
std::mutex s_installing;

void OnArithmeticFault(int signal, siginfo_t* info, void* context) {
    if (t_escape != nullptr) siglongjmp(*t_escape, 1);
    if ((s_previous.sa_flags & SA_SIGINFO) != 0 && s_previous.sa_sigaction != nullptr) {
        s_previous.sa_sigaction(signal, info, context);
        return;
    }
    if (s_previous.sa_handler != SIG_DFL && s_previous.sa_handler != SIG_IGN) {
        s_previous.sa_handler(signal);
        return;
    }
    // Returning runs the faulting instruction again, now under the default action.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
}

// At the first guarded call, and again whenever a handler installed since
// (the crash filter, made later) has taken SIGFPE over: that one then gets
// the faults that are not a guarded call's.
void Install() {
    const std::lock_guard lock(s_installing);
    struct sigaction current {};
    sigaction(SIGFPE, nullptr, &current);
    if ((current.sa_flags & SA_SIGINFO) != 0 && current.sa_sigaction == &OnArithmeticFault) return;
    struct sigaction action {};
    action.sa_sigaction = &OnArithmeticFault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    sigaction(SIGFPE, &action, &s_previous);
}

// Apart from the caller, so that nothing with a destructor lives in the
// frame that the jump returns to.
bool RunGuarded(void (*call)(void*), void* context) {
    sigjmp_buf escape;
    if (sigsetjmp(escape, 1) != 0) {
        t_escape = nullptr;
        return false;
    }
    t_escape = &escape;
    call(context);
    t_escape = nullptr;
    return true;
}

} // namespace

bool CallCatchingArithmeticFault(void (*call)(void*), void* context) {
    Install();
    return RunGuarded(call, context);
}

} // namespace platform
