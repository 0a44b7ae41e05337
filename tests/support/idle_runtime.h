#pragma once

// The runtime is one global that keeps a pointer to the backend it was
// started on. A test's backend dies with the test, so after each test the
// runtime is started afresh on this backend, which lives as long as the
// program: no later test can reach a destroyed backend through it.

#include <sstream>

#include "console/runtime.h"
#include "console/scripted/scripted_backend.h"

namespace test_support {

inline void leave_runtime_idle() {
    static std::ostringstream unread;
    static console::ScriptedBackend idle({}, "", unread);
    unread.str("");
    console::start_runtime(idle);
}

}  // namespace test_support
