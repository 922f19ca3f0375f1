#pragma once
// The one place coroutines are included from. libc++ 13 (the browser build) only ships the
// experimental header, so the names are aliased into cb::coro.
#if __has_include(<coroutine>)
#include <coroutine>
namespace cb::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace cb::coro
#else
#include <experimental/coroutine>
namespace cb::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace cb::coro
#endif
