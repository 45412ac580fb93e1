#pragma once

#include <cstddef>
#include <functional>

namespace lumaro::shell {

inline constexpr std::size_t kStartupStackBytes = 8 * 1024 * 1024;

// Runs the work on a new thread with the given stack size and waits for it.
// False when the thread could not be created; the work has not run then.
bool run_on_thread_with_stack(std::size_t stack_bytes, const std::function<void()>& work);

}  // namespace lumaro::shell
