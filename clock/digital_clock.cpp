// The clock panel: attaching to a window, the layout of the cells, the three modes and the end
// of a countdown.
#include "clock/digital_clock.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "framework/core/clock.h"
#include "framework/core/engine.h"
#include "framework/image/image_loader.h"
#include "framework/services/utf8.h"

namespace zrv {

namespace {

// Eight cells make up hh:mm:ss. Cells 2 and 5 hold the separators and the other six hold digits.
constexpr int kCells = 8;
constexpr std::size_t kMessageLength = 100, kWaveLength = 254, kTextLength = 256;

// Strips trailing spaces and NUL characters, so fixed-width texts compare and test as empty by
// their content only.
std::string_view trim_right(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
    return text;
}

// At most `length` characters of a text, cut between two characters.
std::string cut(std::string_view text, std::size_t length) { return std::string(utf8_prefix(text, length)); }

// A value formatted as a time of day, hh:mm:ss; no valid time (0, negative, above one day) reads
// as zeros.
void format_time(std::int64_t t, char out[9]) {
    // Times are kept as hundredths plus one, so 0 means no time. For example, t = 4,529,601 gives
    // cs 4,529,600, which is h 12, m 34, s 56, written as "12:34:56".
    std::int64_t cs = (t >= 1 && t <= kOneDay) ? t - 1 : 0;
    const int h = int(cs / 360000), m = int(cs / 6000 % 60), s = int(cs / 100 % 60);
    const int parts[3] = {h, m, s};
    for (int i = 0; i < 3; ++i) {
        out[i * 3] = char('0' + parts[i] / 10);
        out[i * 3 + 1] = char('0' + parts[i] % 10);
        if (i < 2) out[i * 3 + 2] = ':';
    }
    out[8] = 0;
}

// hh:mm followed by AM or PM: hour 12 for 0, 13 to 23 less 12, PM from 12:00.
void format_twelve_hours(std::int64_t t, char out[9]) {
    // For 22:45, h is 22, so pm is true and 22 % 12 = 10, giving "10:45PM ". For hour 0 the result
    // is "12:xxAM ".
    std::int64_t cs = (t >= 1 && t <= kOneDay) ? t - 1 : 0;
    int h = int(cs / 360000);
    const int m = int(cs / 6000 % 60);
    const bool pm = h >= 12;
    h %= 12;
    if (h == 0) h = 12;
    out[0] = char('0' + h / 10);
    out[1] = char('0' + h % 10);
    out[2] = ':';
    out[3] = char('0' + m / 10);
    out[4] = char('0' + m % 10);
    out[5] = pm ? 'P' : 'A';
    out[6] = 'M';
    out[7] = ' ';
    out[8] = 0;
}

// A cell's text read as a number: blank or non-numeric reads as 0.
int number_of(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    text = trim_right(text);
    // Any character that is not a digit makes the whole text read as 0, and an empty text also
    // reads as 0. Leading zeros are stripped down to one character. Ten or more digits give -1,
    // which show_digit ignores.
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
    while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
    if (text.size() > 9) return -1;  // a large number: no image of its own
    int n = 0;
    for (char c : text) n = n * 10 + (c - '0');
    return n;
}

}  // namespace

// The clock's place among its window's timer handlers.
class DigitalClock::TimerLink final : public TimerHandler {
public:
    // Holds a reference to its clock. The clock's destructor removes this link from the window
    // before the link is destroyed.
    explicit TimerLink(DigitalClock& clock) : clock_(clock) {}
    void on_timer() override { clock_.tick(); }

private:
    DigitalClock& clock_;
};

// -1 matches no code, so the first show_code on each cell always sets its image.
DigitalClock::DigitalClock() { shown_.fill(-1); }

DigitalClock::~DigitalClock() {
    if (window_ && timer_link_) window_->remove_timer_handler(timer_link_.get());
}

void DigitalClock::create_helpers() { ini_mgr_ = std::make_unique<SettingsFile>(); }

std::int64_t DigitalClock::now_monotonic() const { return clock().monotonic_cs(); }

// For example, the name "Bench:xDC:4" with ":DigitsIni" gives "Bench:xDC:4:DigitsIni", the key the
// clock bench writes under [Setup].
std::string DigitalClock::setup_entry(std::string_view suffix) const {
    return std::string(trim_right(clock_name_)) + std::string(suffix);
}

void DigitalClock::attach_to_window(Window& window, int panel, int first_control, std::string_view default_set,
                                    std::string_view digits_path, std::string_view ini_file, std::string_view clock_name, int f12,
                                    int use_popup, int clock_type, int hours_offset, int autosize, Colour default_back_colour) {
    if (!ini_mgr_) create_helpers();
    // 1. the settings file
    clock_name_ = cut(clock_name, kMessageLength);
    ini_file_ = cut(ini_file, kTextLength);
    std::error_code ec;
    // With the error_code overload, a failure leaves an empty path instead of throwing.
    start_path_ = std::filesystem::current_path(ec).string();
    ini_mgr_->open(ini_file_);
    // 2. the window and its timer
    window_ = &window;
    window.set_timer(10);
    // 3.
    control_ = panel;
    control_number_ = first_control;
    digits_path_ = cut(digits_path, kTextLength);
    default_set_name_ = cut(default_set, kMessageLength);
    default_back_colour_ = default_back_colour;
    autosize_ = autosize;
    // 4, 5. the stored choices
    digits_file_ = cut(trim_right(ini_mgr_->get_or("Setup", setup_entry(":DigitsIni"), "")), kTextLength);
    f12_ini_ = f12;
    // A stored value is used only when it lies between 1 and 255. A blank entry reads as 0 through
    // number_of, so the argument stands.
    if (int stored = number_of(ini_mgr_->get_or("Setup", setup_entry(":DigitsF12"), "")); stored > 0 && stored < 256)
        f12_ini_ = stored;
    // 6. the menu texts translate to themselves
    use_popup_ = use_popup;
    // 7. the mode
    clock_type_ = clock_type;
    // Any other type leaves both flags as they were. tick shows the time of day only when neither
    // flag is 1.
    if (clock_type == kClockStopwatch) {
        is_stopwatch_ = 1;
        is_timer_ = 0;
    } else if (clock_type == kClockCountdown) {
        is_timer_ = 1;
        is_stopwatch_ = 0;
    }
    // 8.
    if (!file_exists(digits_file_)) default_ = 1;
    // 9. the engines draw every window through an off-screen buffer: nothing to switch on.
    // 10, 11.
    digits_folder_ = folder_of_path(digits_file_);
    const ControlState p = window.control(panel);
    panel_x_ = p.x;
    panel_y_ = p.y;
    panel_w_ = p.width;
    panel_h_ = p.height;
    // 12. the region that catches the right click
    region_ = control_number_ + 8;
    ControlState region;
    region.kind = ControlKind::Region;
    window.create_control(region, region_, p.parent);
    // 13 .. 15
    load_digit_set();
    create_digits();
    set_hour_offset(hours_offset);
    // 16.
    timer_link_ = std::make_unique<TimerLink>(*this);
    window.add_timer_handler(timer_link_.get());
    // 17.
    if (is_stopwatch_) {
        start_time_ = now_monotonic();
        current_time_ = 0;
    }
}

void DigitalClock::set_countdown(int seconds) {
    // 5999 seconds give 600,000. format_time reads that as cs 599,999, which shows "01:39:59".
    current_time_ = std::int64_t(seconds) * 100 + 100;
    start_time_ = now_monotonic() + current_time_;
}

void DigitalClock::pause_countdown() { timer_stopped_ = 1; }

void DigitalClock::resume_countdown() {
    // The deadline is moved forward by the time left, so the paused span is not counted.
    start_time_ = now_monotonic() + current_time_;
    timer_stopped_ = 0;
}

// A null end_flag keeps the earlier flag, and a nonzero keep_sound keeps the earlier wave file.
void DigitalClock::set_timer_end(int show_message, std::uint8_t* end_flag, int use_default_text, std::string_view message,
                                 std::string_view wave_file, int keep_sound) {
    show_message_ = show_message;
    if (end_flag) timer_end_ = end_flag;
    message_text_ = (use_default_text || trim_right(message).empty()) ? "Timer end" : cut(message, kMessageLength);
    if (!keep_sound) wave_file_ = cut(wave_file, kWaveLength);
}

void DigitalClock::set_hour_offset(int hours) {
    clock_offset_ = std::int64_t(hours) * 360000;
    clock_offset_org_ = hours;
}

void DigitalClock::show_code(int cell, int code) {
    // Unchanged codes return at once, so a tick sets images only on cells whose code changed.
    if (shown_[cell] == code) return;
    shown_[cell] = code;
    window_->set_image(control_number_ + cell, images_[code]);
}

void DigitalClock::show_digit(int cell, std::string_view text, bool show_zero) {
    const int n = number_of(text);
    // A number above kBlankCode, or -1 from an overlong text, leaves the cell as it was.
    if (n == 0) show_code(cell, show_zero ? 0 : kBlankCode);
    else if (n >= 1 && n <= kBlankCode) show_code(cell, n);
    // any other number: the cell keeps its image
}

// An image file of the set replaced or written on disk under its name shows in every cell, not
// only in those whose digit changes next: the cells read their pictures again. The files are
// looked at on a tick at most every quarter of a second, not decoded.
void DigitalClock::follow_image_files() {
    constexpr std::int64_t kLookEvery = 25;  // hundredths
    const std::int64_t now = now_monotonic();
    // A look happens at most once per 25 hundredths. A clock that has gone backwards (now before
    // stamps_at_) or a negative stamps_at_ forces a look.
    if (stamps_at_ >= 0 && now >= stamps_at_ && now - stamps_at_ < kLookEvery) return;
    stamps_at_ = now;
    bool changed = false;
    for (std::size_t code = 0; code < images_.size(); ++code) {
        auto& [name, stamp] = image_stamps_[code];
        std::string now_stamp = image_file_stamp(images_[code]);
        // A change counts only when the name matches the last look's name. The first look at a
        // newly loaded name just records its stamp.
        if (name == images_[code] && stamp != now_stamp) changed = true;  // another set's names are read anyway
        name = images_[code];
        stamp = std::move(now_stamp);
    }
    if (changed)
        for (int i = 0; i < kCells; ++i) window_->image_file_changed(cell(i));
}

int DigitalClock::tick() {
    // Before attach_to_window there is no window, so the tick does nothing.
    if (!window_) return 0;
    follow_image_files();
    char text[9];
    bool time_of_day = false;
    if (is_stopwatch_ == 1) {
        if (!watch_stopped_) current_time_ = now_monotonic() - start_time_;
        format_time(current_time_, text);
    } else if (is_timer_ == 1) {
        if (!timer_stopped_) current_time_ = start_time_ - now_monotonic();
        format_time(current_time_, text);
    } else {
        time_of_day = true;
        // The added one matches the format's offset. With an offset of -3 hours at 01:00, t comes
        // out negative and a day is added, giving 22:00.
        current_time_ = clock().time_of_day_cs() + 1;
        std::int64_t t = current_time_ + clock_offset_;
        if (t > kOneDay) t -= kOneDay;
        else if (t < 0) t += kOneDay;
        if (twelve_hours()) format_twelve_hours(t, text);
        else format_time(t, text);
    }
    // Positions count from 1 and each yields a one-character view: ch(1) is text[0]. The digits
    // sit at positions 1, 2, 4, 5, 7 and 8.
    const auto ch = [&](int position) { return std::string_view(text + position - 1, 1); };

    // Only in time of day does a leading zero in the hour leave cell 0 blank, so 09:15 shows as "
    // 9:15".
    show_digit(0, ch(1), !time_of_day);
    show_digit(1, ch(2), true);
    show_code(2, kSeparatorCode);
    show_digit(3, ch(4), true);
    show_digit(4, ch(5), true);

    if (clock_type_ == kClockTimeOfDay12or24) {
        bool cell7_hidden = false;
        // Whether cell 6 is hidden tells which layout is on screen. The cells are laid out again
        // only when f12_ini_ disagrees with it.
        window_->read(cell(6), [&](const ControlState& c) { cell7_hidden = c.hidden; });
        if (f12_ini_ == kHours12 && !cell7_hidden) {
            window_->set_hidden(cell(6), true);
            window_->set_hidden(cell(7), true);
            layout();
            refresh_digits();
        } else if (f12_ini_ == kHours24 && cell7_hidden) {
            window_->set_hidden(cell(6), false);
            window_->set_hidden(cell(7), false);
            layout();
            refresh_digits();
        }
    }

    // In 12-hour mode cell 5 shows AM or PM from text[5], and the hidden cells 6 and 7 are not
    // updated.
    if (time_of_day && twelve_hours()) {
        show_code(5, text[5] == 'P' ? kPmCode : kAmCode);
    } else {
        show_code(5, kSeparatorCode);
        show_digit(6, ch(7), true);
        show_digit(7, ch(8), true);
    }

    // The countdown ends when less than one second is left. pause_countdown sets timer_stopped_,
    // so the end runs only once.
    if (is_timer_ == 1 && current_time_ < 100 && timer_stopped_ == 0) {
        pause_countdown();
        finish_countdown();
    }
    return 0;
}

void DigitalClock::finish_countdown() {
    // The flag is set first and the window redisplayed. Then the sound plays if a wave file is
    // set, and the message box shows if one was asked for.
    if (timer_end_) {
        *timer_end_ = 1;
        window_->display();
    }
    if (!trim_right(wave_file_).empty()) engine().play_sound(std::string(trim_right(wave_file_)));
    if (show_message_) {
        MessageBoxRequest box;
        box.text = std::string(trim_right(message_text_));
        box.icon = MessageIcon::Information;
        engine().message_box(box);
    }
}

void DigitalClock::layout() {
    Window& w = *window_;
    // 1. the probe shows the image of "1" at its own size
    const int probe = control_number_ + 9;
    const int parent = w.control(control_).parent;
    ControlState state;
    state.kind = ControlKind::Image;
    state.image = images_[1];
    state.hidden = true;
    // The picture's own size, in the engine's window units.
    const std::optional<Image> picture = load_image(images_[1]);
    // Converts pixels to window units. For example, 40 pixels at 2 pixels per unit give 20 units.
    // A zero ratio keeps the pixel count, and a picture that fails to load gives size 0.
    const auto units = [](int pixels, double per_unit) { return per_unit > 0 ? int(std::lround(pixels / per_unit)) : pixels; };
    state.width = picture ? units(picture->width, engine().pixels_per_unit_x()) : 0;
    state.height = picture ? units(picture->height, engine().pixels_per_unit_y()) : 0;
    w.create_control(state, probe, parent);
    width_ = state.width;
    height_ = state.height;
    const int probe_height = state.height;
    // 2, 3.
    const int n = twelve_hours() ? 6 : kCells;
    switch (autosize_) {
        case kKeepPanel: {
            w.set_geometry(control_, panel_x_, panel_y_, panel_w_, panel_h_);
            // With the bench's 500-by-100 panel and 20-unit cells, the offset is (500 − 8 × 20) /
            // 2 = 170.
            x_offset_ = (panel_w_ - width_ * n) / 2;
            // The absolute value keeps the offset positive when the picture is taller than the
            // panel: a 110-unit picture gives 5.
            y_offset_ = std::abs((panel_h_ - probe_height) / 2);
            break;
        }
        case kFitPanelCentred: {
            // The panel shrinks to the cells plus 2 units on each side and is centred on its first
            // rectangle.
            const int x0 = (panel_w_ - width_ * n) / 2 - 2;
            const int y0 = (panel_h_ - probe_height) / 2 - 2;
            w.set_geometry(control_, panel_x_ + x0, panel_y_ + y0, width_ * n + 4, probe_height + 4);
            x_offset_ = y_offset_ = 2;
            break;
        }
        case kFitPanelTopLeft:
            w.set_geometry(control_, panel_x_, panel_y_, width_ * n + 2, probe_height + 2);
            x_offset_ = y_offset_ = 1;
            break;
        case kStretchCells:
            w.set_geometry(control_, panel_x_, panel_y_, panel_w_, panel_h_);
            // The cells share the panel's width less 2: (500 − 2) / 8 = 62 for the bench's panel.
            width_ = (panel_w_ - 2) / n;
            height_ = panel_h_ - 2;
            x_offset_ = y_offset_ = 1;
            break;
        // Any other autosize value leaves the geometry and the offsets untouched.
        default:
            break;
    }
    // 4, 5.
    const ControlState p = w.control(control_);
    // The right-click region covers the panel's final rectangle, whatever the mode made of it.
    w.set_geometry(region_, p.x, p.y, p.width, p.height);
    w.destroy_control(probe);
}

void DigitalClock::place_cell(int i) {
    const ControlState p = window_->control(control_);
    const bool stretch = autosize_ == kStretchCells;
    window_->modify(cell(i), [&](ControlState& c) {
        c.width = width_;
        c.height = height_;
        // Cell x is taken from the panel's current x, so a panel that was moved or resized places
        // its cells correctly.
        c.x = p.x + x_offset_ + width_ * i;
        c.y = p.y + y_offset_;
        c.stretched = stretch;
        c.centred = !stretch;
    });
}

void DigitalClock::create_digit_control(int i) {
    ControlState state;
    state.kind = ControlKind::Image;
    // In 12-hour mode cells 6 and 7 are created hidden.
    state.hidden = twelve_hours() && i >= 6;
    window_->create_control(state, cell(i), window_->control(control_).parent);
    place_cell(i);
}

void DigitalClock::create_digits() {
    // Each clock counts its own cells 0 to 7: two clocks made at once on two threads each get
    // their cells in their own places.
    for (int i = 0; i < kCells; ++i) create_digit_control(i);
    // New controls carry no image, so every cell is marked unknown and gets its image again on the
    // next show.
    shown_.fill(-1);
    window_->set_fill_colour(control_, back_colour_);
    show_code(2, kSeparatorCode);
    show_code(5, kSeparatorCode);
}

// shown_ is not reset here, so each cell keeps its image and is only moved to its new place.
void DigitalClock::refresh_digits() {
    window_->set_fill_colour(control_, back_colour_);
    show_code(2, kSeparatorCode);
    show_code(5, kSeparatorCode);
    for (int i = 0; i < kCells; ++i) place_cell(i);
}

}  // namespace zrv
