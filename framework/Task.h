// Handlers that wait for a modal window without blocking the thread: a handler returns a CTask
// and co_awaits a dialog's result, a box or a file prompt; it reads top to bottom, and the
// platform finishes it whenever the window ends, at once or from a later event.
//
// A CTask starts as soon as it is called and runs until its first wait that cannot be answered
// at once. Whoever holds the task may co_await it (a handler awaiting another) or simply drop
// it: a dropped task that has not finished runs on by itself and frees itself when it ends. So
// a command handler is started by calling it, and the message map drops what it returns.
//
// A platform finishes a wait through a CCompletion, which it calls exactly once, or drops when
// the window will never end (the program quit while it was up). A dropped completion abandons
// every handler waiting on it: their frames are destroyed, their locals with them, and none of
// their code after the wait runs.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace coro = std;
#else
// The page's compiler has its library's earlier form only; the language is the same. The
// compiler warns at every coroutine that this form is going: it is the only one it has.
#include <experimental/coroutine>
namespace coro = std::experimental;
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

class CTaskPromiseBase {
public:
    // Ends the chain of handlers waiting on this one: its outermost task is destroyed, at once
    // when nobody holds it, else as its holder lets it go.
    void Abandon();

protected:
    friend class CTaskAccess;
    CTaskPromiseBase* Root();

    coro::coroutine_handle<> m_self;
    coro::coroutine_handle<> m_continuation;  // the handler awaiting this one
    CTaskPromiseBase* m_pAwaiter = nullptr;  // its promise
    bool m_bDetached = false;                // its task was dropped before it finished
    bool m_bAbandoned = false;               // it waits on something that will never end
};

// What tasks and their awaiters share, kept out of the public interface. Every resume and
// destroy of a frame is defined out of line (Task.cpp): inlined into a handler, one that is the
// last call there would become a tail call, which the page's compiler cannot make.
class CTaskAccess {
public:
    static void Await(CTaskPromiseBase& child, CTaskPromiseBase& parent, coro::coroutine_handle<> resume) {
        child.m_continuation = resume;
        child.m_pAwaiter = &parent;
        if (child.m_bAbandoned) {
            parent.Abandon();
        }
    }
    // The task's holder lets it go: finished, abandoned, or awaited by a handler that is itself
    // being destroyed, it goes now; else it runs on alone.
    static void Drop(CTaskPromiseBase& promise, coro::coroutine_handle<> handle, bool done);
    // At the end of the task's body, suspended: the awaiting handler goes on (and destroys this
    // task as it lets it go); a task nobody holds frees itself. The handler is resumed from here,
    // not by a tail call, which the page's compiler cannot make; nothing here is touched after.
    static void Finish(CTaskPromiseBase& promise);
};

template <class T>
class CTask;

namespace task_detail {

template <class Derived>
struct PromiseCommon : CTaskPromiseBase {
    PromiseCommon() { m_self = coro::coroutine_handle<Derived>::from_promise(static_cast<Derived&>(*this)); }
    coro::suspend_never initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
        struct Final {
            bool await_ready() noexcept { return false; }
            void await_suspend(coro::coroutine_handle<Derived> handle) noexcept { CTaskAccess::Finish(handle.promise()); }
            void await_resume() noexcept {}
        };
        return Final{};
    }
    // The layer is built without exceptions in mind: one escaping a handler is a fault.
    void unhandled_exception() noexcept { std::terminate(); }
};

template <class T>
struct Promise : PromiseCommon<Promise<T>> {
    CTask<T> get_return_object();
    void return_value(T value) { result = std::move(value); }
    std::optional<T> result;
};

template <>
struct Promise<void> : PromiseCommon<Promise<void>> {
    CTask<void> get_return_object();
    void return_void() {}
};

}  // namespace task_detail

template <class T = void>
class CTask {
public:
    using promise_type = task_detail::Promise<T>;

    CTask(CTask&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    CTask& operator=(CTask&&) = delete;
    CTask(const CTask&) = delete;
    ~CTask() {
        if (m_handle) {
            CTaskAccess::Drop(m_handle.promise(), m_handle, m_handle.done());
        }
    }

    // Whether the task has run to its end: always, once a wait the platform answered at once is
    // all it had.
    bool IsDone() const { return m_handle && m_handle.done(); }
    // What a finished task returned.
    T Result() const
        requires(!std::is_void_v<T>)
    {
        return *m_handle.promise().result;
    }

    // co_await: the awaiting handler goes on once this task has finished.
    bool await_ready() const noexcept { return m_handle.done(); }
    template <class P>
    void await_suspend(coro::coroutine_handle<P> awaiting) {
        CTaskAccess::Await(m_handle.promise(), awaiting.promise(), awaiting);
    }
    T await_resume() {
        if constexpr (!std::is_void_v<T>) {
            return std::move(*m_handle.promise().result);
        }
    }

private:
    friend promise_type;
    explicit CTask(coro::coroutine_handle<promise_type> handle) : m_handle(handle) {}
    coro::coroutine_handle<promise_type> m_handle;
};

template <class T>
CTask<T> task_detail::Promise<T>::get_return_object() {
    return CTask<T>(coro::coroutine_handle<Promise<T>>::from_promise(*this));
}

inline CTask<void> task_detail::Promise<void>::get_return_object() {
    return CTask<void>(coro::coroutine_handle<Promise<void>>::from_promise(*this));
}

// The end of one modal window, as the platform reports it. Copies share one window: the first
// call counts and any later one does nothing; when the last copy goes uncalled, the wait is
// abandoned. An empty completion (default-made) ignores its call.
template <class T>
class CCompletion {
public:
    CCompletion() = default;
    explicit CCompletion(std::function<void(T)> onDone, std::function<void()> onDropped = {})
        : m_state(std::make_shared<State>(std::move(onDone), std::move(onDropped))) {}

    void operator()(T value) const {
        if (m_state && !m_state->called) {
            m_state->called = true;
            std::function<void(T)> onDone = std::move(m_state->onDone);
            m_state->onDropped = nullptr;
            onDone(std::move(value));
        }
    }

private:
    struct State {
        State(std::function<void(T)> done, std::function<void()> dropped)
            : onDone(std::move(done)), onDropped(std::move(dropped)) {}
        ~State() {
            if (!called && onDropped) {
                onDropped();
            }
        }
        State(const State&) = delete;
        State& operator=(const State&) = delete;
        std::function<void(T)> onDone;
        std::function<void()> onDropped;
        bool called = false;
    };
    std::shared_ptr<State> m_state;
};

// co_await WhenDone<T>(start): start(completion) begins a modal window; the awaiting handler goes
// on with the value the completion is called with. A platform that answers before start returns
// lets the handler go on without suspending it.
namespace task_detail {

template <class T, class Start>
struct CompletionAwaiter {
    explicit CompletionAwaiter(Start starting_) : start(std::move(starting_)) {}

    Start start;
    std::optional<T> value;
    bool starting = false;
    bool suspended = false;
    bool dropped = false;

    bool await_ready() noexcept { return false; }
    template <class P>
    bool await_suspend(coro::coroutine_handle<P> awaiting) {
        CTaskPromiseBase* promise = &awaiting.promise();
        starting = true;
        start(CCompletion<T>(
            [this, awaiting](T result) {
                value = std::move(result);
                if (suspended) {
                    auto handle = awaiting;  // resume() is not const in every library
                    handle.resume();
                }
            },
            // Dropped while start runs, the handler is not yet suspended: it is abandoned below,
            // once start has returned.
            [this, promise] {
                if (starting) {
                    dropped = true;
                } else {
                    promise->Abandon();
                }
            }));
        starting = false;
        if (value) {
            return false;
        }
        suspended = true;
        if (dropped) {
            promise->Abandon();  // may destroy this frame: nothing here is touched after it
        }
        return true;
    }
    T await_resume() { return std::move(*value); }
};

}  // namespace task_detail

template <class T, class Start>
task_detail::CompletionAwaiter<T, Start> WhenDone(Start start) {
    return task_detail::CompletionAwaiter<T, Start>(std::move(start));
}
