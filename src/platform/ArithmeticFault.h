#pragma once

// A guard for calls into C libraries that trust their data further than they
// should: an integer division by zero (SIGFPE) that such a call makes on the
// calling thread ends the call, by a jump back into the guard, instead of the
// program.

namespace platform {

// Runs call(context) on this thread: true when it returned, false when an
// arithmetic fault ended it. The jump skips every frame in between, so they
// must be plain C (no destructors, no locks held). A fault outside a guarded
// call, or on another thread, goes to the handler that was installed before
// (the crash filter), or takes the default action.
bool CallCatchingArithmeticFault(void (*call)(void*), void* context);

} // namespace platform
