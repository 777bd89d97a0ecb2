/*
 * Drives one procedure's window from construction to its response. The constructor builds the
 * window and finds its OK and cancel controls, and run() chains initialize(), the event loop and
 * shutdown(). The loop takes each event for this window from the thread's queue and hands it to
 * take_event(), which applies the operator's edit and dispatches to the virtual handlers until one
 * returns Flow::Stop. Standard buttons do not stop the loop themselves: they post CloseWindow or
 * Completed, and the stop comes when on_window_event() or on_completed() handles that event. The
 * request is read from the thread's ThreadRequest slot and the response is written back to
 * ThreadResponse.
 */
#include "framework/core/window_controller.h"

#include <utility>

#include "framework/core/app_services.h"
#include "framework/core/engine.h"
#include "framework/core/error_reporter.h"
#include "framework/core/thread_context.h"

namespace zrv {

WindowController::WindowController(std::string procedure, const WindowLayout& layout)
    : procedure_(std::move(procedure)), window_(std::make_unique<Window>(layout)) {
    window_->set_procedure(procedure_);
    for (int n : window_->numbers()) {
        ControlState c = window_->control(n);
        // Keeps the first control, in numbers() order, with the Ok action, and likewise for
        // Cancel; set_ok_control() and set_cancel_control() can replace either later.
        if (c.action == StandardAction::Ok && !ok_control_) ok_control_ = n;
        if (c.action == StandardAction::Cancel && !cancel_control_) cancel_control_ = n;
    }
}

WindowController::~WindowController() {
    if (window_) window_->close();
}

int WindowController::run() {
    // shutdown() runs even when initialize() fails, and it undoes only the steps whose flags
    // (tracked_, opened_) were set.
    if (initialize()) run_event_loop();
    shutdown();
    // Any response other than completed, including 0 when nothing set one, becomes cancelled, so
    // the caller only ever sees 1 or 2.
    if (response_ != kResponseCompleted) response_ = kResponseCancelled;
    ThreadResponse() = static_cast<std::uint8_t>(response_);
    return response_;
}

bool WindowController::initialize() {
    app_error_reporter().track_procedure(procedure_);
    tracked_ = true;
    // The request is taken once and both slots are cleared, so nothing later on this thread reads
    // this procedure's request or a stale response.
    request_ = ThreadRequest();
    ThreadRequest() = 0;
    ThreadResponse() = 0;
    window_->open(this_thread());
    // Set right after open, so shutdown() closes the window and saves its placement only when it
    // really was opened.
    opened_ = true;
    app_settings_file().restore_window_placement(procedure_, *window_);
    // The open event is queued rather than handled here, so it reaches on_window_event() through
    // the loop like any other event.
    window_->post(EventKind::OpenWindow);
    return true;
}

void WindowController::run_event_loop() {
    ThreadContext& thread = this_thread();
    ErrorReporter::Background foreground(false);  // also when run from a tick
    for (;;) {
        // Only Flow::Stop from take_event() ends the loop.
        Event event = thread.queue().take(*window_);
        if (take_event(event) == Flow::Stop) break;
    }
}

void WindowController::shutdown() {
    if (opened_) {
        window_->close();
        app_settings_file().save_window_placement(procedure_, *window_);
    }
    if (tracked_) {
        app_error_reporter().untrack_procedure();
        tracked_ = false;
    }
}

Flow WindowController::take_event(Event& event) {
    window_->set_keycode(event.keycode);
    // The operator's edit (typed text, a check, a choice) is applied before dispatch, so a handler
    // sees the value it reacts to.
    if (event.apply) event.apply(*window_);
    switch (event.kind) {
        case EventKind::Accepted:
            return on_accepted(event.control);
        case EventKind::Selected:
            // The model moved the focus elsewhere after the operator entered the control (a
            // failed look-up keeps it on its entry): the control was never entered.
            if (window_->focus() != event.control) return Flow::Continue;
            return on_selected(event.control);
        case EventKind::NewSelection:
            return on_new_selection(event.control);
        case EventKind::AlertKey:
            if (event.keycode == kEscapeKey) {
                // Escape becomes a press of the cancel or close button. When there is none, or it
                // is disabled, escape_control() gives 0 and the key is ignored.
                const int button = escape_control();
                window_->set_keycode(0);  // a press, as a click makes it
                return button ? on_accepted(button) : Flow::Continue;
            }
            return on_alert_key(event.control);
        case EventKind::ScrollDrag:
            return on_scroll_drag(event.control);
        case EventKind::Typing:
            // Typing in an audience entry is only noted here, so that drop_audience_typing() has
            // something to drop.
            if (window_->control(event.control).audience) audience_typing_ = true;
            return Flow::Continue;  // the entry's accept, when it is left, brings the text
        case EventKind::Timer: {
            // A tick re-reads what the screen shows: it reports a failing file once and waits
            // for no other program.
            ErrorReporter::Background tick;
            // The timer handlers run inside the Background scope, and then the tick goes on to
            // on_window_event() like other window events.
            for (TimerHandler* h : window_->timer_handlers()) h->on_timer();
            return on_window_event(event);
        }
        default:
            return on_window_event(event);
    }
}

Flow WindowController::on_accepted(int control) { return standard_action(control); }

void WindowController::drop_audience_typing() {
    // std::exchange clears the flag and returns its old value, so each noted typing is dropped at
    // most once.
    if (std::exchange(audience_typing_, false)) window_->drop_typing();
}

int WindowController::escape_control() const {
    // A set cancel control decides alone: when it is disabled the answer is 0, and close buttons
    // are not searched.
    if (cancel_control_) return window_->control(cancel_control_).disabled ? 0 : cancel_control_;
    for (const ControlState& c : window_->controls())
        if (c.kind == ControlKind::Button && c.action == StandardAction::Close) return c.disabled ? 0 : c.number;
    return 0;
}
// Default hooks for subclasses: each ignores the event and keeps the loop going.
Flow WindowController::on_selected(int) { return Flow::Continue; }
Flow WindowController::on_new_selection(int) { return Flow::Continue; }
Flow WindowController::on_scroll_drag(int) { return Flow::Continue; }
Flow WindowController::on_alert_key(int) { return Flow::Continue; }

Flow WindowController::standard_action(int number) {
    if (number == 0) return Flow::Continue;
    if (number == ok_control_) return on_ok();
    // Cancel sets the cancelled response itself and only posts CloseWindow. The loop stops when
    // that event arrives and confirm_close() agrees.
    if (number == cancel_control_) {
        response_ = kResponseCancelled;
        window_->post(EventKind::CloseWindow);
        return Flow::Continue;
    }
    // Any other control acts by its own standard action. Tile does the same as TileVertical, and
    // actions not listed do nothing.
    switch (window_->control(number).action) {
        case StandardAction::Close:
            window_->post(EventKind::CloseWindow);
            break;
        case StandardAction::PrintSetup:
            engine().print_setup();
            break;
        case StandardAction::Tile:
        case StandardAction::TileVertical:
            engine().arrange(*window_, Arrangement::TileVertical);
            break;
        case StandardAction::TileHorizontal:
            engine().arrange(*window_, Arrangement::TileHorizontal);
            break;
        case StandardAction::Cascade:
            engine().arrange(*window_, Arrangement::Cascade);
            break;
        case StandardAction::ArrangeIcons:
            engine().arrange(*window_, Arrangement::ArrangeIcons);
            break;
        default:
            break;
    }
    return Flow::Continue;
}

Flow WindowController::on_ok() {
    // Only insert (1) and change (2) requests accept every control first. When a control is
    // refused, Completed is not posted and the window stays open.
    if (request_ == kRequestInsert || request_ == kRequestChange) {
        if (!accept_all_controls()) return Flow::Continue;
    }
    window_->post(EventKind::Completed);
    return Flow::Continue;
}

bool WindowController::accept_all_controls() {
    // Any select request left from before is taken and discarded, so the check after each control
    // sees only what that control's handling asked for.
    window_->take_select_request();
    window_->set_accept_all(true);
    bool through = true;
    for (int n : window_->numbers()) {
        // Skipping OK avoids re-entering on_ok() through the base on_accepted() →
        // standard_action() path.
        if (n == ok_control_ || n == cancel_control_) continue;
        ControlState c = window_->control(n);
        const bool acceptable = c.kind == ControlKind::Entry || c.kind == ControlKind::Check || c.kind == ControlKind::DropList;
        if (!acceptable || c.hidden || c.disabled || c.read_only) continue;
        // What a control the operator did not change shows is the last redisplay: taken back, it
        // would undo what came since (the operator's text in another entry of the same field).
        // A text its binding cannot take as it is stays out of it (on_accepted refuses it).
        if (c.changed_by_operator && !window_->unfit(n)) window_->update(n);
        // Stops at the first control whose handling stops the loop or asks for a control to be
        // selected; the controls after it are not accepted.
        if (on_accepted(n) == Flow::Stop || window_->take_select_request()) {
            through = false;
            break;
        }
    }
    // Cleared on both paths, so reset() redisplays again once the pass is over.
    window_->set_accept_all(false);
    return through;
}

Flow WindowController::on_completed() {
    // This is the only place the completed response is set; run() turns every other value into
    // cancelled.
    response_ = kResponseCompleted;
    return Flow::Stop;
}

bool WindowController::confirm_close() { return true; }

Flow WindowController::on_window_event(const Event& event) {
    switch (event.kind) {
        case EventKind::CloseWindow:
            // When a close is refused, the refusal is reported only if the thread or the window
            // asked for close-down.
            if (confirm_close()) return Flow::Stop;
            if (this_thread().close_requested() || window_->close_down_posted) {
                // Cleared so that one posted close-down is reported once.
                window_->close_down_posted = false;
                report_close_refused();
            }
            return Flow::Continue;
        case EventKind::Completed:
            return on_completed();
        default:
            return Flow::Continue;
    }
}

void WindowController::reset(bool force) {
    // accept_all_controls() sets this flag, so a reset asked for by a control's handling during
    // that pass is dropped.
    if (window_->accept_all()) return;
    window_->display();
}

// The base runs no child and answers 0, which is neither response.
int WindowController::run_child(int, int) { return 0; }

}  // namespace zrv
