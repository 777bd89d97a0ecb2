/*
 * Keeps the model of one window: its control states in a map keyed by number and guarded by one
 * mutex, a case-insensitive index from use names to numbers, and the bindings that tie controls to
 * variables. Each control change happens under the lock and stamps the control with the next value
 * of the window's revision counter. The engine is told only after the lock is released, and only
 * while the window is open. Window-level changes go through touch, which bumps the revision
 * without stamping any control. display copies values from the bindings into the controls, and
 * update copies the controls' screen values back into the bindings; both call the bindings outside
 * the lock.
 */
#include "framework/core/window.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "framework/core/engine.h"
#include "framework/core/thread_context.h"
#include "framework/services/utf8.h"

namespace zrv {

// Ids start at 1, and each constructed window takes the next one; the counter is atomic, so
// windows built on different threads still get distinct ids.
std::atomic<int> Window::next_id_{1};

std::string upper(std::string_view text) {
    std::string out(text);
    // Each byte is cast to unsigned char first, because std::toupper is undefined for negative
    // values other than EOF.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Finds the first single '&' and skips each "&&" pair as an escaped ampersand. For "Save &&
// &Exit", the pair at index 5 is skipped, and the '&' at index 8 yields 'e'.
char32_t access_key(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '&') continue;
        // A lone '&' at the very end marks nothing.
        if (at + 1 >= text.size()) return 0;
        if (text[at + 1] == '&') {
            ++at;
            continue;
        }
        std::size_t next = at + 1;
        const std::optional<char32_t> c = next_utf8(text, next);
        // If the bytes after the mark cannot be decoded, there is no key.
        if (!c) return 0;
        // Only ASCII is folded to lower case; other code points come back as decoded, so
        // access_key_target must fold its letter the same way.
        return *c < 0x80 ? static_cast<char32_t>(std::tolower(static_cast<int>(*c))) : *c;
    }
    return 0;
}

// Drops each single '&' and turns "&&" into one '&'. For example, "&&Co &Ltd" becomes "&Co Ltd",
// and a trailing lone '&' is dropped.
std::string without_access_key(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') out += '&', ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

bool Window::NoCaseLess::operator()(std::string_view a, std::string_view b) const {
    // Use names are ASCII.
    const auto up = [](char c) { return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); };
    // The comparison is byte-lexicographic, and a shorter prefix sorts first. Because the
    // comparator is transparent, number_of can search with a string_view.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return up(x) < up(y); });
}

Window::Window(const WindowLayout& layout)
    : id_(next_id_++),
      layout_(layout),
      kind_(layout.kind),
      title_(layout.title),
      status_(layout.status),
      x_(layout.x),
      y_(layout.y),
      width_(layout.width),
      height_(layout.height),
      timer_cs_(layout.timer) {
    // A control without a number takes the one after the highest so far; a number declared twice
    // is a fault of the declaration, never a control replaced.
    int next = 1;
    // Each control is taken by copy, so layout_ keeps the declared numbers, zeros included.
    // Declared numbers 0, 5, 0 become 1, 5, 6. Declared numbers 0, 0, 2 throw, because the second
    // auto-number is already 2.
    for (ControlState c : layout.controls) {
        if (c.number == 0) c.number = next;
        if (controls_.count(c.number))
            throw std::invalid_argument("window \"" + layout.title + "\" declares control " + std::to_string(c.number) + " twice (" +
                                        controls_[c.number].use + ", " + c.use + ")");
        next = std::max(next, c.number + 1);
        // When two controls share a use name, the later one wins the index entry.
        if (!c.use.empty()) by_use_[c.use] = c.number;
        controls_[c.number] = std::move(c);
    }
}

Window::~Window() = default;

// Takes no lock; every caller holds mutex_. The returned pointer stays valid until that entry is
// erased, because std::map nodes do not move; Bound::control relies on this.
ControlState* Window::find(int number) {
    auto it = controls_.find(number);
    return it == controls_.end() ? nullptr : &it->second;
}

const ControlState* Window::find(int number) const {
    auto it = controls_.find(number);
    return it == controls_.end() ? nullptr : &it->second;
}

// The look-up ignores the case of ASCII letters.
int Window::number_of(std::string_view use) const {
    std::lock_guard lock(mutex_);
    auto it = by_use_.find(use);
    return it == by_use_.end() ? 0 : it->second;
}

bool Window::has(int number) const {
    std::lock_guard lock(mutex_);
    return find(number) != nullptr;
}

ControlState Window::control(int number) const {
    std::lock_guard lock(mutex_);
    const ControlState* c = find(number);
    // An unknown number yields a default-constructed state.
    return c ? *c : ControlState{};
}

std::vector<int> Window::numbers() const {
    std::lock_guard lock(mutex_);
    std::vector<int> out;
    for (const auto& [n, c] : controls_) out.push_back(n);
    return out;
}

std::vector<ControlState> Window::controls() const {
    std::lock_guard lock(mutex_);
    std::vector<ControlState> out;
    for (const auto& [n, c] : controls_) out.push_back(c);
    return out;
}

// Suppose an engine last applied revision 7. A control stamped 9 is sent and one stamped 7 is not.
// If a control was destroyed at revision 8, the full number list is sent as well, so the engine
// can drop numbers that are gone. Revision 0 sends everything.
Window::ControlChanges Window::controls_since(std::uint64_t revision) const {
    std::lock_guard lock(mutex_);
    ControlChanges out;
    for (const auto& [n, c] : controls_)
        if (revision == 0 || c.revision > revision) out.changed.push_back(c);
    if (revision == 0 || destroyed_revision_ > revision) {
        out.numbers.emplace();
        out.numbers->reserve(controls_.size());
        for (const auto& [n, c] : controls_) out.numbers->push_back(n);
    }
    return out;
}

void Window::read(int number, const std::function<void(const ControlState&)>& reader) const {
    std::lock_guard lock(mutex_);
    if (const ControlState* c = find(number)) reader(*c);
}

// Called with the lock held. The control's revision equals the window's revision at that moment,
// which makes the strict comparison in controls_since work.
void Window::changed(ControlState& state) { state.revision = ++revision_; }

// The callback runs under mutex_, which is not recursive, so it must not call this window's
// locking methods. The revision is bumped even when the callback changes nothing.
void Window::modify(int number, const std::function<void(ControlState&)>& change) {
    {
        std::lock_guard lock(mutex_);
        ControlState* c = find(number);
        if (!c) return;
        change(*c);
        changed(*c);
    }
    // The engine is told after the lock is released, so it can read the model back without
    // deadlocking.
    notify_engine();
}

std::string Window::text(int number) const {
    std::lock_guard lock(mutex_);
    const ControlState* c = find(number);
    return c ? c->text : std::string();
}

void Window::set_text(int number, std::string_view text) {
    {
        std::lock_guard lock(mutex_);
        ControlState* c = find(number);
        // Setting the same text again bumps no revision and sends no notice.
        if (!c || c->text == text) return;
        c->text = text;
        changed(*c);
    }
    notify_engine();
}

// Setters of one property: change and redraw only when the value differs.
#define ZRV_PROPERTY_SETTER(name, type, member)   \
    void Window::name(int number, type value) {   \
        {                                         \
            std::lock_guard lock(mutex_);         \
            ControlState* c = find(number);       \
            if (!c || c->member == value) return; \
            c->member = value;                    \
            changed(*c);                          \
        }                                         \
        notify_engine();                          \
    }
ZRV_PROPERTY_SETTER(set_hidden, bool, hidden)
ZRV_PROPERTY_SETTER(set_disabled, bool, disabled)
ZRV_PROPERTY_SETTER(set_read_only, bool, read_only)
ZRV_PROPERTY_SETTER(set_font_colour, Colour, font_colour)
ZRV_PROPERTY_SETTER(set_italic, bool, italic)
ZRV_PROPERTY_SETTER(set_underline, bool, underline)
ZRV_PROPERTY_SETTER(set_fill_colour, Colour, fill_colour)
ZRV_PROPERTY_SETTER(set_border_colour, Colour, border_colour)
ZRV_PROPERTY_SETTER(set_checked, bool, checked)
ZRV_PROPERTY_SETTER(set_selected, int, selected)
#undef ZRV_PROPERTY_SETTER

void Window::set_image(int number, std::string_view image) {
    // This goes through modify, so it bumps the revision even when the image name is unchanged.
    modify(number, [&](ControlState& c) { c.image = image; });
}

void Window::image_file_changed(int number) {
    // The counter changes while the name stays the same, so engines see a change and load the
    // picture again.
    modify(number, [&](ControlState& c) { ++c.image_version; });
}

bool Window::checked(int number) const {
    std::lock_guard lock(mutex_);
    const ControlState* c = find(number);
    return c && c->checked;
}

int Window::selected(int number) const {
    std::lock_guard lock(mutex_);
    const ControlState* c = find(number);
    return c ? c->selected : 0;
}

void Window::set_rows(int number, std::vector<ListRow> rows) {
    {
        std::lock_guard lock(mutex_);
        ControlState* c = find(number);
        if (!c || c->rows == rows) return;
        c->rows = std::move(rows);
        // The selection is clamped to the new row count: with selected 5 and only 3 rows, it
        // becomes 3. A selection of 0 is left as it is.
        if (c->selected > static_cast<int>(c->rows.size())) c->selected = static_cast<int>(c->rows.size());
        changed(*c);
    }
    notify_engine();
}

void Window::set_scroll(int number, int steps, int at, int page) {
    {
        std::lock_guard lock(mutex_);
        ControlState* c = find(number);
        // A notice is sent only when at least one of the three values differs.
        if (!c || (c->scroll_steps == steps && c->scroll_at == at && c->scroll_page == page)) return;
        c->scroll_steps = steps;
        c->scroll_at = at;
        c->scroll_page = page;
        changed(*c);
    }
    notify_engine();
}

void Window::set_geometry(int number, int x, int y, int width, int height) {
    modify(number, [&](ControlState& c) {
        c.x = x;
        c.y = y;
        c.width = width;
        c.height = height;
    });
}

int Window::create_control(ControlState state, int number, int parent) {
    {
        std::lock_guard lock(mutex_);
        // With controls 1, 2 and 7, the new number is 8; an empty window starts at 1.
        if (number == 0) number = controls_.empty() ? 1 : controls_.rbegin()->first + 1;
        state.number = number;
        state.parent = parent;
        // When an existing number is replaced, its old use name is removed first so that name does
        // not point at the new control.
        if (ControlState* old = find(number); old && !old->use.empty()) by_use_.erase(old->use);
        if (!state.use.empty()) by_use_[state.use] = number;
        ControlState& c = controls_[number] = std::move(state);
        changed(c);
        // A binding made before the control existed, or made for the replaced control, gets the
        // new state's address. all_bound_ is cleared so the next redisplay of all bindings copies
        // the new address.
        if (auto it = bindings_.find(number); it != bindings_.end()) {
            it->second.control = &c;
            all_bound_.reset();
        }
    }
    touch();
    return number;
}

void Window::destroy_control(int number) {
    {
        std::lock_guard lock(mutex_);
        ControlState* c = find(number);
        if (!c) return;
        if (!c->use.empty()) by_use_.erase(c->use);
        controls_.erase(number);
        bindings_.erase(number);
        all_bound_.reset();
        // Recording this makes controls_since send the full list of numbers to engines that
        // applied an older revision.
        destroyed_revision_ = ++revision_;
    }
    touch();
}

void Window::operator_type(int number, std::string_view text) {
    modify(number, [&](ControlState& c) {
        c.text = text;
        // The flag makes display treat the control as not showing its bound value, so the next
        // redisplay rewrites it.
        c.changed_by_operator = true;
    });
    // The count is raised outside the lock, after modify has returned.
    ++operator_changes_;
}

void Window::drop_typing() {
    ++typing_drops_;
    // Engines compare typing_drops() with the count they last saw.
    touch();
}

void Window::operator_check(int number, bool on) {
    modify(number, [&](ControlState& c) {
        c.checked = on;
        c.changed_by_operator = true;
    });
    ++operator_changes_;
}

void Window::operator_scroll(int number, int at) {
    // Scrolling and rows shown neither mark the control as changed by the operator nor count as
    // operator changes.
    modify(number, [&](ControlState& c) { c.scroll_at = at; });
}

void Window::operator_rows_shown(int number, int rows) {
    modify(number, [&](ControlState& c) { c.rows_shown = rows; });
}

void Window::operator_choose(int number, int selected) {
    modify(number, [&](ControlState& c) {
        c.selected = selected;
        c.changed_by_operator = true;
    });
    ++operator_changes_;
}

// --- bound variables ---

void Window::bind(int number, std::shared_ptr<Binding> binding) {
    std::lock_guard lock(mutex_);
    // This replaces any earlier binding for the number. The stored address is null while no such
    // control exists, and create_control fills it in later.
    bindings_[number] = Bound{std::move(binding), find(number)};
    all_bound_.reset();
}

void Window::unbind(int number) {
    std::lock_guard lock(mutex_);
    bindings_.erase(number);
    all_bound_.reset();
}

namespace {

// The drop-list item (1-based) whose value is the bound value; 0 when none.
int item_of(const ControlState& c, const std::string& value) {
    auto it = std::find(c.item_values.begin(), c.item_values.end(), value);
    // Matches the first equal value; the result is 1-based, and 0 means not found.
    return it == c.item_values.end() ? 0 : static_cast<int>(it - c.item_values.begin()) + 1;
}

// The bound value as the control shows it.
void show_value(ControlState& c, const std::string& value) {
    switch (c.kind) {
        case ControlKind::Check:
            // Any value other than true_value, false_value included, leaves the box unchecked.
            c.checked = value == c.true_value;
            break;
        case ControlKind::DropList:
            c.selected = item_of(c, value);
            break;
        default:
            c.text = value;
    }
    // Clearing the flag means the operator's edit has been replaced by the bound value.
    c.changed_by_operator = false;
}

// Whether the control already shows the bound value as show_value would show it.
bool shows_value(const ControlState& c, const std::string& value) {
    // A control the operator changed never counts as showing the value, so display always rewrites
    // it.
    if (c.changed_by_operator) return false;
    switch (c.kind) {
        case ControlKind::Check:
            return c.checked == (value == c.true_value);
        case ControlKind::DropList:
            return c.selected == item_of(c, value);
        default:
            return c.text == value;
    }
}

std::string screen_value(const ControlState& c) {
    switch (c.kind) {
        case ControlKind::Check:
            return c.checked ? c.true_value : c.false_value;
        case ControlKind::DropList:
            // This is the inverse of show_value for drop lists. With items {"A","B"} and selected
            // 2, the result is "B"; with selected 0 or out of range, it is "".
            return c.selected > 0 && c.selected <= static_cast<int>(c.item_values.size()) ? c.item_values[c.selected - 1]
                                                                                          : std::string();
        default:
            return c.text;
    }
}

}  // namespace

void Window::display(int number) {
    // Bindings are read outside the lock: they may read other state of the thread.
    std::shared_ptr<const BoundList> targets;
    std::uint64_t destroyed = 0;
    {
        std::lock_guard lock(mutex_);
        if (number != 0) {
            auto it = bindings_.find(number);
            // A single control gets a fresh one-element list. With all controls, the cached list
            // is shared, and the shared_ptr keeps it alive if a binding calls bind or unbind while
            // it is being read.
            targets = std::make_shared<const BoundList>(it == bindings_.end() ? BoundList{} : BoundList{*it});
        } else {
            if (!all_bound_) all_bound_ = std::make_shared<const BoundList>(bindings_.begin(), bindings_.end());
            targets = all_bound_;
        }
        // The snapshot is compared after the reads to tell whether the cached control addresses
        // are still good.
        destroyed = destroyed_revision_;
    }
    // The values are read into the room the thread's last redisplay left (a binding that
    // redisplays while it is read has room of its own).
    thread_local std::vector<std::string> room;
    thread_local bool reading = false;
    std::vector<std::string> own;
    // The thread_local buffer is reused so its strings keep their capacity between calls. A nested
    // display called from inside read_text uses its own vector, so it cannot overwrite the outer
    // call's values.
    std::vector<std::string>& values = reading ? own : room;
    // Only the outermost call clears the flag, so deeper nested calls still see themselves as
    // nested.
    const bool outer = !reading;
    reading = true;
    // The buffer only ever grows; surplus entries left by a larger earlier list are simply not
    // read.
    if (values.size() < targets->size()) values.resize(targets->size());
    {
        auto value = values.begin();
        for (const auto& [n, b] : *targets) b.binding->read_text(*value++);
    }
    if (outer) reading = false;
    bool any = false;
    {
        std::lock_guard lock(mutex_);
        auto value = values.begin();
        for (const auto& [n, b] : *targets) {
            // A binding that destroyed a control leaves the others to be looked up again.
            ControlState* c = b.control && destroyed == destroyed_revision_ ? b.control : find(n);
            std::string& shown = *value++;
            if (!c || shows_value(*c, shown)) continue;
            show_value(*c, shown);
            changed(*c);
            any = true;
        }
    }
    // A single notice covers all the controls changed.
    if (any) notify_engine();
}

void Window::update(int number) {
    std::vector<std::pair<std::shared_ptr<Binding>, std::string>> writes;
    {
        std::lock_guard lock(mutex_);
        // Values are gathered under the lock, and set_text is called after it is released, so
        // bindings may call back into the window.
        for (const auto& [n, b] : bindings_) {
            if (number != 0 && n != number) continue;
            const ControlState* c = find(n);
            // Missing controls, String and Prompt kinds, and controls with audience set are
            // skipped.
            if (!c || c->kind == ControlKind::String || c->kind == ControlKind::Prompt || c->audience) continue;
            writes.emplace_back(b.binding, screen_value(*c));
        }
    }
    for (auto& [b, value] : writes) b->set_text(value);
}

std::optional<UnfitText> Window::unfit(int number) const {
    std::shared_ptr<Binding> binding;
    std::string value;
    {
        std::lock_guard lock(mutex_);
        auto it = bindings_.find(number);
        const ControlState* c = find(number);
        // No binding or no control means there is nothing to object to.
        if (it == bindings_.end() || !c) return std::nullopt;
        binding = it->second.binding;
        value = screen_value(*c);
    }
    // The binding judges the value outside the lock.
    return binding->unfit(value);
}

bool Window::changed_by_operator(int number) const {
    std::lock_guard lock(mutex_);
    const ControlState* c = find(number);
    return c && c->changed_by_operator;
}

// --- the window itself ---

std::string Window::title() const {
    std::lock_guard lock(mutex_);
    return title_;
}

void Window::set_title(std::string_view title) {
    {
        std::lock_guard lock(mutex_);
        // An unchanged title touches nothing.
        if (title_ == title) return;
        title_ = title;
    }
    touch();
}

// These come from the layout and never change after construction.
std::string Window::icon() const { return layout_.icon; }
std::string Window::wallpaper() const { return layout_.wallpaper; }
Colour Window::colour() const { return layout_.colour; }

std::vector<StatusZone> Window::status() const {
    std::lock_guard lock(mutex_);
    return status_;
}

void Window::set_status_text(int zone, std::string_view text) {
    {
        std::lock_guard lock(mutex_);
        if (zone < 1) return;
        // A zone past the end grows the list with default zones: setting zone 3 on a one-zone bar
        // makes three zones.
        if (static_cast<int>(status_.size()) < zone) status_.resize(zone);
        if (status_[zone - 1].text == text) return;
        status_[zone - 1].text = text;
    }
    touch();
}

void Window::set_timer(int hundredths) {
    // A negative interval is clamped to 0.
    timer_cs_ = std::max(0, hundredths);
    touch();
    if (owner_) owner_->queue().wake();  // the loop picks up the new interval
}

void Window::add_timer_handler(TimerHandler* handler) {
    std::lock_guard lock(mutex_);
    // The window neither owns nor deletes handlers. The same handler may be added twice, and
    // remove erases every copy of it.
    timer_handlers_.push_back(handler);
}

void Window::remove_timer_handler(TimerHandler* handler) {
    std::lock_guard lock(mutex_);
    std::erase(timer_handlers_, handler);
}

std::vector<TimerHandler*> Window::timer_handlers() const {
    std::lock_guard lock(mutex_);
    // A copy is returned, so the caller can run handlers without the lock, and handlers may add or
    // remove handlers meanwhile.
    return timer_handlers_;
}

int Window::focus() const {
    std::lock_guard lock(mutex_);
    return focus_;
}

void Window::select(int number) {
    {
        std::lock_guard lock(mutex_);
        // The notice is cleared only when the focus actually moves.
        if (focus_ != number) notice_.clear();
        focus_ = number;
        select_requested_ = true;
        // The request flag and the move count change even when the number is the same, so an
        // operator entering a control that the engine reported earlier is voided.
        ++focus_moves_;
    }
    touch();
}

void Window::operator_focus(int number, std::uint64_t moves) {
    {
        std::lock_guard lock(mutex_);
        // For example, the engine saw 4 moves, then select raised the count to 5. The operator's
        // entering, reported with 4, is ignored.
        if (focus_ == number || focus_moves_ != moves) return;
        focus_ = number;
        notice_.clear();
    }
    touch();
}

std::string Window::focus_message() const {
    std::lock_guard lock(mutex_);
    if (!notice_.empty()) return notice_;
    const ControlState* c = find(focus_);
    return c ? c->message : std::string();
}

void Window::notice_limit(int number, bool cut) {
    // name_of and read each take the lock themselves, so they are called before locking here.
    std::string name = name_of(number);
    int most = 0;
    read(number, [&](const ControlState& c) { most = c.max_chars; });
    if (name.empty()) name = "This entry";
    // Gives, for example, "Name holds 30 characters: the rest was cut.".
    std::string text = name + " holds " + std::to_string(most) + " characters" + (cut ? ": the rest was cut." : ".");
    {
        std::lock_guard lock(mutex_);
        if (notice_ == text) return;
        notice_ = std::move(text);
    }
    touch();
}

std::string Window::name_of(int number) const {
    std::lock_guard lock(mutex_);
    auto it = controls_.find(number);
    if (it == controls_.end()) return {};
    if (it != controls_.begin())
        if (const ControlState& before = std::prev(it)->second; before.kind == ControlKind::Prompt) {
            std::string name = without_access_key(before.text);
            while (!name.empty() && (name.back() == ':' || name.back() == ' ')) name.pop_back();
            if (!name.empty()) return name;
        }
    return !it->second.message.empty() ? it->second.message : it->second.tip;
}

// Whether a control shows: neither it nor what holds it hidden, and every tab it lies on its
// sheet's current tab (lock held).
bool Window::shows(const ControlState& c) const {
    const ControlState* at = &c;
    // The depth cap stops a parent cycle; a chain longer than 64 counts as showing.
    for (int depth = 0; at && depth < 64; ++depth) {
        if (at->hidden) return false;
        // A control that names itself as its parent ends the walk.
        if (at->parent == 0 || at->parent == at->number) return true;
        const ControlState* parent = find(at->parent);
        if (parent && at->kind == ControlKind::Tab && parent->kind == ControlKind::Sheet) {
            int tab = 0;
            // The tab's 1-based position among its sheet's tabs, in number order, must equal the
            // sheet's selection. With tabs 10, 12 and 15 and selected 2, only tab 12 shows.
            for (const auto& [n, t] : controls_)
                if (t.kind == ControlKind::Tab && t.parent == parent->number) {
                    ++tab;
                    if (n == at->number) break;
                }
            if (tab != parent->selected) return false;
        }
        // A parent that does not exist makes at null, and the walk ends as showing.
        at = parent;
    }
    return true;
}

int Window::access_key_target(char32_t letter) const {
    // ASCII is folded so the letter matches access_key's lower-case result.
    if (letter < 0x80) letter = static_cast<char32_t>(std::tolower(static_cast<int>(letter)));
    std::lock_guard lock(mutex_);
    for (auto it = controls_.begin(); it != controls_.end(); ++it) {
        const ControlState& prompt = it->second;
        if ((prompt.kind != ControlKind::Prompt && prompt.kind != ControlKind::Group) || access_key(prompt.text) != letter ||
            !shows(prompt))
            continue;
        // The search covers all later controls, not only the next one. If a matching prompt has no
        // eligible control after it, the next matching prompt is tried.
        for (auto next = std::next(it); next != controls_.end(); ++next) {
            const ControlState& c = next->second;
            const bool takes_focus = c.kind == ControlKind::Entry || c.kind == ControlKind::Check || c.kind == ControlKind::DropList ||
                                     c.kind == ControlKind::List || c.kind == ControlKind::Button;
            if (takes_focus && !c.disabled && shows(c)) return c.number;
        }
    }
    return 0;
}

std::string Window::shown_status(int zone) const {
    if (zone == 1)
        if (std::string message = focus_message(); !message.empty()) return message;
    std::lock_guard lock(mutex_);
    return zone >= 1 && zone <= static_cast<int>(status_.size()) ? status_[zone - 1].text : std::string();
}

bool Window::take_select_request() {
    std::lock_guard lock(mutex_);
    // Reading and clearing in one locked step hands each request out only once.
    return std::exchange(select_requested_, false);
}

void Window::post(EventKind kind, int control) {
    Event e;
    e.kind = kind;
    e.control = control;
    post(std::move(e));
}

void Window::post(Event event) {
    event.window = id_;
    // Before open, the window has no owner and the event is dropped.
    if (owner_) owner_->queue().post(std::move(event));
}

// --- placement ---

bool Window::is_maximized() const {
    std::lock_guard lock(mutex_);
    return maximized_;
}
bool Window::is_minimized() const {
    std::lock_guard lock(mutex_);
    return minimized_;
}
int Window::x() const {
    std::lock_guard lock(mutex_);
    return x_;
}
int Window::y() const {
    std::lock_guard lock(mutex_);
    return y_;
}
int Window::width() const {
    std::lock_guard lock(mutex_);
    return width_;
}
int Window::height() const {
    std::lock_guard lock(mutex_);
    return height_;
}

void Window::restore_normal() {
    {
        std::lock_guard lock(mutex_);
        maximized_ = minimized_ = false;
    }
    touch();
}

void Window::maximize() {
    {
        std::lock_guard lock(mutex_);
        maximized_ = true;
        minimized_ = false;
    }
    touch();
}

void Window::minimize() {
    {
        std::lock_guard lock(mutex_);
        // Unlike maximize, this leaves maximized_ as it was.
        minimized_ = true;
    }
    touch();
}

void Window::move_to(int x, int y) {
    {
        std::lock_guard lock(mutex_);
        x_ = x;
        y_ = y;
    }
    touch();
}

void Window::set_width(int w) {
    {
        std::lock_guard lock(mutex_);
        // Under Scale, the width never goes below the layout's: with a layout width of 200, a
        // request for 150 gives 200.
        width_ = resize_ == ResizeStrategy::Scale ? std::max(w, layout_.width) : w;
    }
    touch();
}

void Window::set_height(int h) {
    {
        std::lock_guard lock(mutex_);
        height_ = resize_ == ResizeStrategy::Scale ? std::max(h, layout_.height) : h;
    }
    touch();
}

void Window::operator_placed(int x, int y, int width, int height, bool maximized, bool minimized) {
    std::lock_guard lock(mutex_);
    maximized_ = maximized;
    minimized_ = minimized;
    // While maximized or minimized, the reported size is not stored, so the normal placement is
    // kept.
    if (!maximized && !minimized) {
        x_ = x;
        y_ = y;
        width_ = width;
        height_ = height;
    }
    // No revision bump: the engine already shows it.
}

void Window::open(ThreadContext& owner) {
    owner_ = &owner;
    // The opener is read before this window joins the thread's list.
    opener_ = owner.top_window();
    // open_ is set before the engine hears of the window, so any notices sent during window_opened
    // go through.
    open_ = true;
    owner.windows().push_back(this);
    engine().window_opened(*this);
}

void Window::close() {
    // A second close does nothing.
    if (!open_) return;
    // The engine is told while the window still counts as open.
    engine().window_closed(*this);
    open_ = false;
    if (owner_) std::erase(owner_->windows(), this);
}

void Window::touch() {
    // No control is stamped: controls_since sends nothing for this change, but every later control
    // stamp is higher.
    ++revision_;
    notify_engine();
}

void Window::notify_engine() {
    // Changes to a closed window are still recorded; only the notice is skipped.
    if (open_) engine().window_changed(*this);
}

}  // namespace zrv
