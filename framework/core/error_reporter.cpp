/*
 * Raises numbered messages for the calling thread: raise looks a number up in the shared table and
 * fills the placeholders from the thread's own context. It then records the message and passes it
 * to the installed box handler, or, while a Quiet lives or the program ends unattended, logs it
 * and answers as declined. raise_about comes before raise: it remembers per subject what was
 * reported, so background work does not repeat it, and while a Gathered lives it keeps OK-only
 * messages to show them merged in one box. Notices are separate, one per subject process-wide
 * until withdrawn. The table, history and handler are guarded by mutex_, the notices by
 * notice_mutex_, while ThreadErrorStatus and the procedure stack are thread_local and need no
 * lock.
 */
#include "framework/core/error_reporter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <utility>

#include "framework/core/thread_context.h"

namespace zrv {
namespace {

// Each thread has its own context, so the setters and format read and write it without a lock.
thread_local ThreadErrorStatus t_status;
// Pushed by track_procedure and popped by untrack_procedure; current_procedure reads the top, or
// "" when it is empty.
thread_local std::vector<std::string> t_procedures;
// The number of Quiet objects alive on this thread, so nested Quiet scopes stack and messages stay
// declined until the outermost ends.
thread_local int t_quiet = 0;

// The default message table: the framework's own messages and the store's.
std::vector<MessageDefinition> default_messages() {
    using I = MessageIcon;
    // Only messages 10 and 38 offer Yes and No. A box preselects No for 10 and Yes for 38, but
    // declined answers No for both.
    return {
        {2, "Access Denied", "Access to %File was denied: %Message.", I::Exclamation},
        {4, "Record Insert Error", "A record could not be added to %File. Error: %Message.", I::Exclamation},
        {7, "Record Was Not Updated",
         "Another program changed this record of %File since it was read. The record has been read again.", I::Exclamation},
        {8, "Record Was Not Updated", "Another program deleted this record of %File since it was read.", I::Exclamation},
        {10, "Changes will be lost!", "Are you sure you want to cancel?", I::Question, ButtonYes | ButtonNo, ButtonNo},
        {12, "File Creation Error", "The file %File could not be created. Error: %Message.", I::Hand},
        {14, "Invalid Request", "This form cannot be used to delete a record", I::Exclamation},
        {15, "Duplicate Key Error", "Adding this record to %File creates a duplicate entry for the key: %Key", I::Exclamation},
        {19, "Value Error", "The value of %Field must be in the list : %Message.", I::Exclamation},
        {20, "Range Error", "The value of %Field must be in range %Message.", I::Exclamation},
        {kNoDateMessage, "Date Error", "The value of %Field is no date: type it as %Message.", I::Exclamation},
        {26, "Invalid File", "The file %File cannot be used by this program: %Message. It has not been changed.", I::Hand},
        {27, "Transaction cancelled", "No transaction on %File could be started. The record was not written.", I::Exclamation},
        {30, "Procedure not defined", "The Procedure %Message has not been defined.", I::Exclamation},
        {31, "Record was not updated", "A record of %File could not be written. Error: %Message.", I::Exclamation},
        {32, "Key was not built", "The keys of %File could not be built. Error: %Message.", I::Hand},
        {33, "Invalid Key", "The keys of %File are damaged and will be rebuilt.", I::Exclamation},
        {38, "Auto Increment Error", "No new number could be given to a record of %File. Try again?", I::Question,
         ButtonYes | ButtonNo, ButtonYes},
        {kNotClosedMessage, "Program Not Closed", "A screen did not close, so the program stays open.", I::Exclamation},
    };
}

// The next search starts after the inserted text, so a replacement that itself contains from is
// not scanned again and the loop ends.
void replace_all(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

// The table is filled here, so raise finds its definitions even if initialize is never called.
ErrorReporter::ErrorReporter() : messages_(default_messages()) {}

void ErrorReporter::initialize() {
    std::lock_guard lock(mutex_);
    messages_ = default_messages();
}

void ErrorReporter::track_procedure(std::string_view name) { t_procedures.emplace_back(name); }

// An untrack with nothing tracked does nothing.
void ErrorReporter::untrack_procedure() {
    if (!t_procedures.empty()) t_procedures.pop_back();
}

std::string ErrorReporter::current_procedure() const { return t_procedures.empty() ? std::string() : t_procedures.back(); }

ThreadErrorStatus& ErrorReporter::status() { return t_status; }

// A linear search; the first entry with the number wins, and an unknown number gives nullptr.
const MessageDefinition* ErrorReporter::definition(int number) const {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(messages_.begin(), messages_.end(), [&](const MessageDefinition& m) { return m.number == number; });
    return it == messages_.end() ? nullptr : &*it;
}

void ErrorReporter::set_message_field(std::string_view field_name) { t_status.field_name = field_name; }
void ErrorReporter::set_file_name(std::string_view file_name) { t_status.file_name = file_name; }
void ErrorReporter::set_key_name(std::string_view key_name) { t_status.key_name = key_name; }

void ErrorReporter::set_file_error(int code, std::string_view text, std::string_view file) {
    t_status.save_error = code;
    t_status.save_error_text = text;
    t_status.save_error_file = file;
}

// %Message is filled first, so a %Field or %File inside the message text is filled by the later
// passes. %KeyName must come before %Key, or %Key would match its start and leave "Name" behind.
std::string ErrorReporter::format(std::string_view text) const {
    std::string out(text);
    replace_all(out, "%Message", t_status.message_text);
    replace_all(out, "%Field", t_status.field_name);
    replace_all(out, "%File", t_status.file_name);
    replace_all(out, "%KeyName", t_status.key_name);
    replace_all(out, "%Key", t_status.key_name);
    return out;
}

Button ErrorReporter::raise(int number) {
    MessageDefinition message;
    // An unknown number gets a generic definition quoting the number: raise(99) with message text
    // "disk full" shows "Unknown error 99: disk full", with the default icon and an OK button.
    if (const MessageDefinition* found = definition(number)) message = *found;
    else message = {number, "Error", "Unknown error " + std::to_string(number) + ": %Message"};
    std::string title = format(message.title);
    std::string text = format(message.text);
    // The number of the message shown before is kept before current is overwritten.
    t_status.prev_error_id = t_status.current.number;
    t_status.current = message;
    // A declined message is only logged and never enters the history.
    if (t_quiet > 0 || ending_unattended()) return declined(message, title, text);
    return show_message(message, title, text);
}

Button ErrorReporter::declined(const MessageDefinition& message, const std::string& title, const std::string& text) {
    log(title + " (" + std::to_string(message.number) + "): " + text);
    // No is preferred to Cancel, and the default button is used only when neither is offered; an
    // OK-only message answers OK.
    if (message.buttons & ButtonNo) return ButtonNo;
    if (message.buttons & ButtonCancel) return ButtonCancel;
    return message.default_button;
}

Button ErrorReporter::show_message(const MessageDefinition& message, const std::string& title, const std::string& text) {
    // Checked again because Gathered::show calls this directly, without passing raise's check.
    if (ending_unattended()) return declined(message, title, text);
    MessageBoxHandler handler;
    {
        std::lock_guard lock(mutex_);
        // The history entry is written and the handler copied under the lock, but the handler runs
        // after the lock is released, so a handler that raises again does not block on mutex_.
        history_.push_back({message.number, title, text, current_procedure()});
        handler = handler_;
    }
    return handler ? handler(message, title, text) : message.default_button;
}

// The count is per thread, so only the end of the outermost Gathered shows what was kept.
ErrorReporter::Gathered::Gathered() { ++t_status.gathering; }

ErrorReporter::Gathered::~Gathered() {
    if (--t_status.gathering == 0) show();
}

void ErrorReporter::Gathered::show() {
    // The list is taken out and emptied first, so messages raised while the box is up start a new
    // list instead of being shown again.
    const std::vector<ThreadErrorStatus::Kept> kept = std::move(t_status.kept);
    t_status.kept.clear();
    if (kept.empty()) return;
    // One box: a paragraph per subject, in the order the subjects came, its texts one after the
    // other; the titles each once; the gravest icon.
    MessageDefinition message = kept.front().message;
    std::string title, text;
    std::vector<std::string> subjects;
    for (const ThreadErrorStatus::Kept& k : kept) {
        // A title already contained in the joined title, even as part of a longer one, is not
        // added: "Invalid File", "Invalid File", "Access Denied" give "Invalid File, Access
        // Denied".
        if (title.find(k.title) == std::string::npos) title += (title.empty() ? "" : ", ") + k.title;
        if (k.message.icon == MessageIcon::Hand) message.icon = MessageIcon::Hand;
        if (std::find(subjects.begin(), subjects.end(), k.subject) == subjects.end()) subjects.push_back(k.subject);
    }
    // The texts of one subject are joined by spaces and the subjects by line breaks: kept A1, B1,
    // A2 give "A1 A2\nB1".
    for (const std::string& subject : subjects) {
        std::string paragraph;
        for (const ThreadErrorStatus::Kept& k : kept)
            if (k.subject == subject) paragraph += (paragraph.empty() ? "" : " ") + k.text;
        text += (text.empty() ? "" : "\n") + paragraph;
    }
    // This goes through show_message, so the merged box is recorded in the history, or logged
    // instead when the program ends unattended.
    app_error_reporter().show_message(message, title, text);
}

Button ErrorReporter::raise_with_text(int number, std::string_view message_text) {
    t_status.message_text = message_text;
    return raise(number);
}

ErrorReporter::Quiet::Quiet() { ++t_quiet; }
ErrorReporter::Quiet::~Quiet() { --t_quiet; }

// The stamp and line are built before the lock is taken. The lock keeps lines from several threads
// apart, and the file is opened and closed for each line.
void ErrorReporter::log(std::string_view text) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    std::string line = std::string(stamp) + "  " + current_procedure() + "  " + std::string(text) + "\n";
    std::lock_guard lock(mutex_);
    if (std::FILE* f = std::fopen(kErrorLogFile, "a")) {
        std::fputs(line.c_str(), f);
        std::fclose(f);
    }
}

// The earlier flag is restored on destruction, so a Background(false) for a nested event loop
// inside a tick returns to background when it ends.
ErrorReporter::Background::Background(bool background) : previous_(t_status.background) { t_status.background = background; }
ErrorReporter::Background::~Background() { t_status.background = previous_; }

bool ErrorReporter::in_background() const { return t_status.background; }

Button ErrorReporter::raise_about(std::string_view subject, int number, std::string_view message_text) {
    auto it = t_status.reported.find(subject);
    if (it == t_status.reported.end())
        it = t_status.reported.emplace(std::string(subject), std::vector<std::pair<int, std::string>>{}).first;
    auto& seen = it->second;
    // A repeat must match both the number and the %Message text; the same number with a different
    // text counts as new.
    const bool repeated = std::find(seen.begin(), seen.end(), std::pair<int, std::string>(number, std::string(message_text))) !=
                          seen.end();
    // A repeat in background work returns the default button (OK for an unknown number) without
    // logging, history or touching current; in the foreground it is raised again but not stored
    // twice.
    if (repeated && t_status.background) {
        const MessageDefinition* d = definition(number);
        return d ? d->default_button : ButtonOk;
    }
    if (!repeated) seen.emplace_back(number, std::string(message_text));
    const MessageDefinition* d = definition(number);
    // Only a known OK-only message is kept, and only when no Quiet lives; questions and unknown
    // numbers are raised at once. The title and text are formatted now because the context changes
    // before the Gathered ends.
    if (t_status.gathering > 0 && t_quiet == 0 && d && d->buttons == ButtonOk) {
        t_status.message_text = message_text;
        t_status.prev_error_id = t_status.current.number;
        t_status.current = *d;
        t_status.kept.push_back({std::string(subject), *d, format(d->title), format(d->text)});
        return ButtonOk;
    }
    return raise_with_text(number, message_text);
}

void ErrorReporter::subject_works(std::string_view subject) {
    // Every number remembered for the subject is forgotten, so its next failure of any kind is
    // reported.
    if (auto it = t_status.reported.find(subject); it != t_status.reported.end()) t_status.reported.erase(it);
}

std::vector<ErrorReporter::Raised> ErrorReporter::history() const {
    std::lock_guard lock(mutex_);
    return history_;
}

void ErrorReporter::clear_history() {
    std::lock_guard lock(mutex_);
    history_.clear();
}

void ErrorReporter::set_message_box_handler(MessageBoxHandler handler) {
    std::lock_guard lock(mutex_);
    handler_ = handler;
}

bool ErrorReporter::notice(std::string_view subject, std::string_view text) {
    {
        std::lock_guard lock(notice_mutex_);
        // A subject whose notice still stands returns false and logs nothing. A new notice
        // replaces the one shown, and the handler runs under notice_mutex_.
        if (!noticed_.emplace(subject).second) return false;
        shown_notice_ = text;
        shown_subject_ = subject;
        if (notice_handler_) notice_handler_(shown_notice_);
    }
    // The log is written after notice_mutex_ is released; log takes mutex_.
    log(text);
    return true;
}

void ErrorReporter::withdraw_notice(std::string_view subject) {
    std::lock_guard lock(notice_mutex_);
    const auto it = noticed_.find(subject);
    if (it == noticed_.end()) return;
    noticed_.erase(it);
    // When a later notice from another subject replaced this one, the display keeps that one; the
    // subject is only made able to notice again.
    if (shown_subject_ != subject) return;
    shown_notice_.clear();
    shown_subject_.clear();
    if (notice_handler_) notice_handler_(shown_notice_);
}

void ErrorReporter::set_notice_handler(NoticeHandler handler) {
    std::lock_guard lock(notice_mutex_);
    notice_handler_ = std::move(handler);
}

ErrorReporter& app_error_reporter() {
    // The reporter is built on first use and lives until the process exits.
    static ErrorReporter reporter;
    return reporter;
}

}  // namespace zrv
