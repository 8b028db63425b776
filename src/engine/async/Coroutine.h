/*
 * Provides the standard coroutine types, from the library where it has the header and otherwise
 * from small definitions over the compiler's __builtin_coro functions. A handle is a bare pointer
 * to a coroutine frame and does not own it, so destroy must be called once for each frame.
 */
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else

// The browser's compiler has coroutines but its library lacks the header. This is the part that Task needs.
namespace std {

template <class Result, class...>
struct coroutine_traits {
    using promise_type = typename Result::promise_type;
};

template <class Promise = void>
struct coroutine_handle;

template <>
struct coroutine_handle<void> {
    static coroutine_handle from_address(void* frame) noexcept { return {frame}; }
    void* address() const noexcept { return Frame; }
    explicit operator bool() const noexcept { return Frame != nullptr; }
    bool done() const { return __builtin_coro_done(Frame); }
    void resume() const { __builtin_coro_resume(Frame); }
    void destroy() const { __builtin_coro_destroy(Frame); }

    void* Frame = nullptr;
};

template <class Promise>
struct coroutine_handle : coroutine_handle<> {
    // The outer braces are for this struct, the inner ones for its base.
    static coroutine_handle from_address(void* frame) noexcept { return {{frame}}; }
    static coroutine_handle from_promise(Promise& promise) noexcept {
        // The final true asks for the way from promise to frame. The alignment must be that of
        // Promise, because the distance between the two depends on it.
        return {{__builtin_coro_promise(&promise, alignof(Promise), true)}};
    }
};

struct suspend_always {
    bool await_ready() const noexcept { return false; }
    void await_suspend(coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

struct suspend_never : suspend_always {
    bool await_ready() const noexcept { return true; }
};

} // namespace std

#endif
