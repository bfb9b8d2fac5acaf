#include "core/Singletone.h"
#include <algorithm>
#include <cstdlib>
#include <list>

namespace {

std::list<SingletoneBase*>& List() {
    static std::list<SingletoneBase*> list;
    return list;
}

// Creates the list before main and registers its deletion for process exit.
// The list is built first, so it is destroyed only after DestroyAll has run.
const bool s_registered = [] {
    List();
    std::atexit(SingletoneBase::DestroyAll);
    return true;
}();

} // namespace

SingletoneBase::SingletoneBase() { List().push_front(this); }

SingletoneBase::~SingletoneBase() = default;

void SingletoneBase::AddDependency(SingletoneBase* a, SingletoneBase* b) {
    if (a == b) return;
    auto& list  = List();
    auto  first = std::find(list.begin(), list.end(), a);
    if (first == list.end()) return;
    auto second = std::find(list.begin(), list.end(), b);
    if (second == list.end()) return;
    list.splice(first, list, second);
}

void SingletoneBase::DestroyAll() {
    auto& list = List();
    while (!list.empty()) {
        SingletoneBase* front = list.front();
        // The destructor may create singletons, which enter at the front; the
        // entry deleted here is then no longer the front one.
        delete front;
        auto entry = std::find(list.begin(), list.end(), front);
        if (entry != list.end()) list.erase(entry);
    }
}
