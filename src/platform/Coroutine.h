#pragma once
// The coroutine library: <coroutine> where the standard library has it; otherwise (the browser build's
// older libc++) its experimental forerunner, whose names are brought into std so that code is written
// once against std::.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace std
#endif
