/*
 * Runs procedures on detached pthreads, each with a ThreadContext on its own stack, registered in
 * g_threads while its body runs, and lets the frame close them down. start_thread counts a pending
 * start before the thread exists, so the counts never miss a thread between creation and
 * registration. thread_main registers the thread, runs the hooks and the body, then unregisters it
 * and wakes the waiters. EventQueue::take is each window's blocking loop, producing a single
 * CloseWindow, the queued events and the timer ticks. close_other_threads asks the other threads
 * to close and waits on g_closing, which is woken when a thread ends, refuses or gets an answer.
 */
#include "framework/core/thread_context.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>

#include "framework/core/window.h"

namespace zrv {
namespace {

// Set while a body runs; otherwise this_thread gives the thread a context of number 0.
thread_local ThreadContext* t_context = nullptr;

std::mutex g_hooks_mutex;
// hooks() copies these under the lock, so set_thread_hooks cannot change them during a call.
ThreadHooks g_hooks;

// The registry is never destroyed: detached threads may still leave it while the process exits.
std::mutex& g_threads_mutex = *new std::mutex;
std::condition_variable& g_threads_cv = *new std::condition_variable;
// These point into thread_main's stack; each entry is erased before that frame returns.
std::set<ThreadContext*> g_threads;  // procedure threads now running, thread 1 excluded
int g_pending_starts = 0;            // asked for, not yet registered
// It only grows; close_other_threads compares it with its starting value, so any refusal during
// the wait ends that wait.
int g_refusals = 0;
// Atomic, so threads started at once get distinct numbers; 1 is the main thread and 0 the
// fallback.
std::atomic<int> g_next_number{2};
ThreadContext* g_thread_1 = nullptr;  // under g_threads_mutex
// Where close_other_threads waits; woken, outside g_threads_mutex, whenever a thread ends,
// refuses to close or has its message box answered. Lock order: this point, then g_threads_mutex.
WaitPoint& g_closing = *new WaitPoint;
std::mutex& g_closer_mutex = *new std::mutex;  // one closer at a time
std::atomic<bool> g_unattended{false};         // set before the threads are asked to close

ThreadHooks hooks() {
    std::lock_guard lock(g_hooks_mutex);
    return g_hooks;
}

struct Start {
    std::function<void()> body;
    int number;
};

// The hooks are copied once per thread. t_context is cleared afterwards, so later code on the
// thread gets the fallback context.
void run_thread(ThreadContext& context, const std::function<void()>& body) {
    t_context = &context;
    ThreadHooks h = hooks();
    if (h.start) h.start();
    body();
    if (h.end) h.end();
    t_context = nullptr;
}

void* thread_main(void* arg) {
    std::unique_ptr<Start> start(static_cast<Start*>(arg));
    ThreadContext context(start->number);
    {
        std::lock_guard lock(g_threads_mutex);
        // The pending count and the registry change under one lock, so running_threads never sees
        // the thread missing.
        --g_pending_starts;
        g_threads.insert(&context);
        // Checked under the lock, so a thread registered after request_close_everywhere still gets
        // its close request.
        if (g_unattended) context.request_close();  // started as the program ends: closes at once
    }
    run_thread(context, start->body);
    {
        std::lock_guard lock(g_threads_mutex);
        g_threads.erase(&context);
        g_threads_cv.notify_all();
    }
    // g_closing is woken after g_threads_mutex is released, keeping the lock order.
    g_closing.wake();
    Activity::end();
    return nullptr;
}

}  // namespace

void EventQueue::post(Event event) {
    // The event is queued and the waiter woken while the point's mutex is held.
    std::lock_guard lock(point_.mutex());
    events_.push_back(std::move(event));
    point_.wake_locked();
}

Event EventQueue::take(Window& window) {
    std::unique_lock lock(point_.mutex());
    for (;;) {
        ThreadContext* owner = window.owner();
        // close_down_posted makes each window get one CloseWindow only.
        const bool closing = owner && owner->close_requested() && !window.close_down_posted;
        // Ended unattended, what the operator did before the end (the text of an entry not yet
        // left, taken as the end began) reaches the window before the close.
        if (closing && (events_.empty() || !ending_unattended())) {
            window.close_down_posted = true;
            Event e;
            e.kind = EventKind::CloseWindow;
            e.window = window.id();
            return e;
        }
        while (!events_.empty()) {
            Event e = std::move(events_.front());
            events_.pop_front();
            // Events addressed to window 0 go to whichever window takes them.
            if (e.window == 0 || e.window == window.id()) return e;
            // An event for another window of the thread: that window waits for a child, and a
            // waiting window gets no events.
        }
        // While closing, the loop goes back to post the close instead of waiting.
        if (closing) continue;
        const int interval = window.timer();
        std::int64_t deadline = -1;
        if (interval > 0) {
            // The interval counts tens of milliseconds: 50 gives a 500 ms period.
            const std::int64_t period = interval * 10LL;
            const std::int64_t now = clock().monotonic_ms();
            // The first tick comes one period after the window starts waiting.
            if (window.timer_due_ms < 0) window.timer_due_ms = now + period;
            if (now >= window.timer_due_ms) {
                window.timer_due_ms += period;
                // Due 1500 with period 500: at 1600 the next is due 2000, but at 2100 it would be
                // 2000, already past, so it becomes 2600, one tick rather than a burst.
                if (window.timer_due_ms <= now) window.timer_due_ms = now + period;  // fell behind: no burst
                Event e;
                e.kind = EventKind::Timer;
                e.window = window.id();
                return e;
            }
            deadline = window.timer_due_ms;
        } else {
            // With the timer off, the due time is reset, so turning it on again counts from then.
            window.timer_due_ms = -1;
        }
        point_.wait(lock, deadline);
    }
}

void ThreadContext::request_close() {
    // The flag is set before the wake, so take sees it when it runs again.
    close_requested_ = true;
    queue_.wake();
}

ThreadContext& this_thread() {
    if (!t_context) {
        thread_local ThreadContext foreign(0);
        t_context = &foreign;
    }
    return *t_context;
}

std::uint8_t& ThreadRequest() { return this_thread().request; }
std::uint8_t& ThreadResponse() { return this_thread().response; }
std::int32_t& ThreadVcrRequest() { return this_thread().vcr_request; }

void set_thread_hooks(ThreadHooks h) {
    std::lock_guard lock(g_hooks_mutex);
    g_hooks = std::move(h);
}

int start_thread(std::function<void()> body, std::size_t requested_stack) {
    // A number is used up even when the thread cannot be started.
    const int number = g_next_number++;
    auto* start = new Start{std::move(body), number};
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, std::max(requested_stack, kMinimumThreadStack));
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    // Paired with the Activity::end in thread_main, or in the failure branch below.
    Activity::begin();
    {
        std::lock_guard lock(g_threads_mutex);
        // Counted before pthread_create, so waiters see the thread before it registers.
        ++g_pending_starts;
    }
    pthread_t id;
    const int rc = pthread_create(&id, &attr, thread_main, start);
    pthread_attr_destroy(&attr);
    // The pending count is taken back and the waiters woken, since they may be waiting for it.
    if (rc != 0) {
        delete start;
        {
            std::lock_guard lock(g_threads_mutex);
            --g_pending_starts;
            g_threads_cv.notify_all();
        }
        Activity::end();
        return 0;
    }
    return number;
}

void run_as_main_thread(const std::function<void()>& body) {
    ThreadContext context(1);
    // run_thread clears t_context, so the caller's own context is put back afterwards.
    ThreadContext* previous = t_context;
    {
        std::lock_guard lock(g_threads_mutex);
        g_thread_1 = &context;
        if (g_unattended) context.request_close();
    }
    run_thread(context, body);
    {
        std::lock_guard lock(g_threads_mutex);
        g_thread_1 = nullptr;
    }
    t_context = previous;
}

// Starts not yet registered count as running.
int running_threads() {
    std::lock_guard lock(g_threads_mutex);
    return static_cast<int>(g_threads.size()) + g_pending_starts;
}

// The previous value is kept, so nested AwaitingAnswer scopes restore it in turn; the destructor
// wakes the closer so its limit restarts.
AwaitingAnswer::AwaitingAnswer() : previous_(this_thread().awaiting_answer_.exchange(true)) {}

AwaitingAnswer::~AwaitingAnswer() {
    this_thread().awaiting_answer_ = previous_;
    g_closing.wake();
}

bool close_other_threads(int limit_ms) {
    // g_closer_mutex lets one closer run at a time. The refusal count is taken together with the
    // close requests, so only later refusals end the wait.
    std::lock_guard closer(g_closer_mutex);
    int refusals = 0;
    {
        std::lock_guard lock(g_threads_mutex);
        refusals = g_refusals;
        for (ThreadContext* t : g_threads)
            if (t != t_context) t->request_close();
    }
    // The point's mutex is held across the checks, with g_threads_mutex taken inside it as the
    // lock order requires.
    std::unique_lock point(g_closing.mutex());
    std::int64_t deadline = clock().monotonic_ms() + limit_ms;
    for (;;) {
        bool asking = false;
        {
            std::lock_guard lock(g_threads_mutex);
            int others = g_pending_starts;
            for (ThreadContext* t : g_threads) {
                if (t == t_context) continue;
                ++others;
                asking = asking || t->awaiting_answer();
            }
            if (others == 0) return true;
            if (g_refusals != refusals) return false;
        }
        if (asking) {
            g_closing.wait(point, -1);
            // With a 30000 ms limit and an answer given 40 s in, the new deadline is 70 s in.
            deadline = clock().monotonic_ms() + limit_ms;  // the limit counts from the answer
            continue;
        }
        if (clock().monotonic_ms() >= deadline) return false;
        g_closing.wait(point, deadline);
    }
}

void request_close_everywhere() {
    std::lock_guard lock(g_threads_mutex);
    for (ThreadContext* t : g_threads) t->request_close();
    if (g_thread_1) g_thread_1->request_close();
}

void begin_unattended() { g_unattended = true; }

void end_unattended() {
    // The flag is set before the requests, so a thread registering meanwhile closes at once in
    // thread_main.
    begin_unattended();
    request_close_everywhere();
}

bool ending_unattended() { return g_unattended.load(); }

bool wait_for_threads(int limit_ms) {
    std::unique_lock lock(g_threads_mutex);
    // Both counts must reach zero, so a thread that is starting is waited for too.
    return g_threads_cv.wait_for(lock, std::chrono::milliseconds(limit_ms), [] { return g_threads.empty() && g_pending_starts == 0; });
}

void report_close_refused() {
    // The request is cleared so the thread's windows stop being treated as closing and it keeps
    // running; the closer is woken to see the refusal.
    this_thread().clear_close_request();
    {
        std::lock_guard lock(g_threads_mutex);
        ++g_refusals;
        g_threads_cv.notify_all();
    }
    g_closing.wake();
}

}  // namespace zrv
