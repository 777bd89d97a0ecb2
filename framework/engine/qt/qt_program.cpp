#include "framework/engine/qt/qt_program.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QSocketNotifier>

#include "framework/core/engine.h"
#include "framework/core/thread_context.h"
#include "framework/engine/qt/qt_engine.h"

namespace zrv {
namespace {

bool named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// The platforms that draw on a display server: Qt's default choice, X and Wayland.
bool needs_display() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const std::string_view p = platform ? platform : "";
    return p.empty() || p.substr(0, 3) == "xcb" || p.substr(0, 7) == "wayland";
}

// While the application is made: Qt's messages are held back, and its fatal one (no platform
// could be opened, which would abort with a core dump) becomes one line and exit code 1.
struct Starting {
    std::string program;
    std::string advice;
    std::vector<std::string> held;
    QtMessageHandler previous = nullptr;
};
Starting* g_starting = nullptr;

void starting_message(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    Starting& s = *g_starting;
    if (type == QtFatalMsg) {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr, "%s: the display%s%s cannot be opened; %s\n", s.program.c_str(), display && *display ? " " : "",
                     display ? display : "", s.advice.c_str());
        std::fflush(stderr);
        ::_exit(1);
    }
    s.held.push_back(qFormatLogMessage(type, context, message).toStdString());
}

// The system asking the program to end: SIGTERM (a logout, a shutdown, kill), SIGINT (Ctrl+C),
// SIGHUP (the terminal gone). The handler only writes the signal's number into a pipe; the GUI
// thread reads it there and ends the program as File > Exit does, asking nobody anything.
constexpr std::array kEndSignals = {SIGTERM, SIGINT, SIGHUP};
int g_end_pipe[2] = {-1, -1};

extern "C" void on_end_signal(int number) {
    const int saved = errno;
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t written = ::write(g_end_pipe[1], &byte, 1);
    errno = saved;
}

class EndSignals {
public:
    // Caught from here on; a signal before the application exists waits in the pipe. A signal
    // the program was started to ignore (nohup, a background job's Ctrl+C) stays ignored.
    EndSignals() {
        if (::pipe2(g_end_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
        struct sigaction action {};
        action.sa_handler = &on_end_signal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < kEndSignals.size(); ++i) {
            sigaction(kEndSignals[i], nullptr, &previous_[i]);
            if (previous_[i].sa_handler != SIG_IGN) sigaction(kEndSignals[i], &action, nullptr);
        }
    }
    ~EndSignals() {
        if (g_end_pipe[0] < 0) return;
        for (std::size_t i = 0; i < kEndSignals.size(); ++i) sigaction(kEndSignals[i], &previous_[i], nullptr);
        ::close(g_end_pipe[0]);
        ::close(g_end_pipe[1]);
        g_end_pipe[0] = g_end_pipe[1] = -1;
    }
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

    // While the engine runs: the signals read on the GUI thread.
    void watch(QtEngine& engine) {
        if (g_end_pipe[0] < 0) return;
        notifier_ = std::make_unique<QSocketNotifier>(g_end_pipe[0], QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [&engine] {
            char bytes[16];
            while (::read(g_end_pipe[0], bytes, sizeof bytes) > 0) {
            }
            if (ending_unattended()) return;
            // What the operator is typing goes to its window before the close, as leaving the
            // entry would give it (a form logs it with its other changes not stored). Nobody is
            // asked anything from before it arrives: a window's thread may take it at once.
            begin_unattended();
            for (Window* window : engine.windows()) engine.take_typing(*window);
            end_unattended();
            // What is on the screen for an answer is answered as nobody's: cancelled.
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (!w->isVisible()) continue;
                if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
                else if (auto* menu = qobject_cast<QMenu*>(w)) menu->close();
            }
        });
    }
    // The engine stops: a signal from now on waits in the pipe, unread.
    void unwatch() { notifier_.reset(); }

private:
    std::array<struct sigaction, kEndSignals.size()> previous_{};
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace

int run_qt_program(int argc, char** argv, std::function<void()> program_body, std::string no_display_advice) {
    Starting starting;
    const std::string_view path = argc > 0 && argv[0] ? argv[0] : "program";
    starting.program = std::string(path.substr(path.find_last_of('/') == std::string_view::npos ? 0 : path.find_last_of('/') + 1));
    starting.advice = no_display_advice.empty() ? "it needs a display" : no_display_advice;
    if (needs_display() && !named("DISPLAY") && !named("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "%s: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); %s\n", starting.program.c_str(),
                     starting.advice.c_str());
        return 1;
    }
    EndSignals end_signals;
    g_starting = &starting;
    starting.previous = qInstallMessageHandler(starting_message);
    QApplication app(argc, argv);
    qInstallMessageHandler(starting.previous);
    g_starting = nullptr;
    for (const std::string& line : starting.held) std::fprintf(stderr, "%s\n", line.c_str());
    app.setQuitOnLastWindowClosed(false);  // the program body decides when the program ends
    int code = 0;
    {
        QtEngine engine;
        set_engine(&engine);
        end_signals.watch(engine);
        // Procedure thread 1 gets the platform's default thread stack (8 MiB on Linux).
        std::thread body([&] {
            run_as_main_thread(program_body);
            QMetaObject::invokeMethod(
                &app, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
        });
        code = app.exec();
        end_signals.unwatch();
        engine.stop();  // nothing waits on the GUI any more
        body.join();
        wait_for_threads(5000);
        set_engine(nullptr);
    }
    return code;
}

}  // namespace zrv
