// The scoreboards and their lists on real table files, through the headless driver and the
// virtual clock; the scoring software drives the bouts from a process of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>

#include "data/dictionary.h"
#include "data/dictionary_table.h"
#include "framework/core/app_services.h"
#include "framework/core/procedures.h"
#include "framework/core/thread_context.h"
#include "framework/engine/headless/headless_engine.h"
#include "framework/engine/headless/test_driver.h"
#include "scoreboard/scoreboard.h"
#include "tests/support/scoring_tool.h"
#include "tests/support/screen_test.h"
#include "tests/support/temp_folder.h"

namespace zrv::scoreboard {
namespace {

using data::TableId;

// Runs the scoring tool with these arguments and hands back its exit status. The tests take 0 as
// an accepted command and any other value as a refusal, as with bout 999 or penalty X9 below.
int scoring(std::vector<std::string> args) { return zrv::testing::run_scoring_tool(std::move(args)); }

// Pairs a bout list's procedure name with the name of the board it opens, so each helper can start
// the list and then wait for the right board window.
struct Board {
    const char* list;
    const char* board;
};
const Board kBoard1{"BrowseScoreBoardView1", "UpdateScoreBoard1"};
const Board kBoard2{"BrowseScoreBoard", "UpDateScoreBoard2"};
const Board kTeam{"BrowseEquipo4ScoreBoard7", "UpDateEquipoScoreBoardPantalla"};
// kBoards lists all three pairs for the tests that must hold on every board. column_of_id compares
// the list pointer rather than its text, which works because every Board in use is a copy of these
// constants.
const Board kBoards[] = {kBoard1, kBoard2, kTeam};

class Scoreboards : public testing::ScreenTest {
protected:
    // Only the base set-up runs here; folder and driver are members, so they already exist when it
    // is called.
    void SetUp() override { ScreenTest::SetUp(); }
    // A new bout with the table's defaults (90 s, stopped) and these fields; returns its number.
    int add_bout(std::vector<std::pair<const char*, std::string>> fields = {}) {
        // Starts from a fresh record, so every field not named keeps the table's default. The two
        // names are set first and the caller's fields after, so a caller may still override a
        // name.
        auto& sb = *data::file_manager(TableId::ScoreBoard);
        EXPECT_TRUE(sb.prepare_new_record());
        sb.record().set_text("SB:FullNameAo", "Bruno Silva");
        sb.record().set_text("SB:FullNameAka", "Aiko Tanaka");
        // Each failed set_text is reported with its field name, and the bout is still inserted
        // with whatever fields did take.
        for (const auto& [f, v] : fields) EXPECT_TRUE(sb.record().set_text(f, v)) << f;
        EXPECT_TRUE(sb.insert());
        // The number is read back after insert, so it is the one the insert left in the record.
        return static_cast<int>(sb.record().get_integer("SB:IDCombate"));
    }
    // A new individual event; returns its number.
    int add_event() {
        auto& ke = *data::file_manager(TableId::KumiteIndividual);
        EXPECT_TRUE(ke.prepare_new_record());
        EXPECT_TRUE(ke.insert());
        // Same path as add_bout but with no fields, so the event holds the defaults and only its
        // number matters to the tests.
        return static_cast<int>(ke.record().get_integer("KE24:IDNumeroDeEventoKIndividual"));
    }
    // Reads a field straight from the table by the bout's number through key 0, not from any
    // board. It loads into the shared ScoreBoard buffer, so a record prepared there before is
    // overwritten.
    std::string stored(int id, const char* field) {
        auto& sb = *data::file_manager(TableId::ScoreBoard);
        sb.record().set_integer("SB:IDCombate", id);
        if (!sb.get_by_key(0)) return "<none>";
        std::string t = sb.record().get_text(field);
        while (!t.empty() && t.back() == ' ') t.pop_back();
        return t;
    }
    // The scoring tool takes the table and bout first, so set(5, {"PuntoAo=7"}) runs it with set,
    // ScoreBoard, 5, PuntoAo=7. Field names go without their "SB:" prefix, hence the substr(3)
    // calls below.
    int set(int id, std::vector<std::string> fields) {
        fields.insert(fields.begin(), {"set", "ScoreBoard", std::to_string(id)});
        return scoring(fields);
    }
    // Opens a bout's board from its list (the bout's row chosen by its number).
    Window& open(const Board& b, int id, const char* button = "?CHANGE:4") {
        // The default button opens the board in change mode; tests pass "?VIEW:3" for view mode.
        // The list stays open under the board, and the test closes it afterwards.
        press_on_row(b, id, button);
        return driver.expect_window(b.board);
    }
    // Starts a bout list and presses one of its buttons on the bout's row.
    void press_on_row(const Board& b, int id, const char* button) {
        driver.start(b.list);
        Window& list = driver.expect_window(b.list);
        const ControlState rows = driver.control(list, "?BROWSE:1");
        // Rows are counted from 1 for choose, so 0 means no row matched; if the number appears
        // twice, the last match wins.
        int row = 0;
        for (std::size_t r = 0; r < rows.rows.size(); ++r)
            if (rows.rows[r].cells.at(column_of_id(b)).text == std::to_string(id)) row = static_cast<int>(r) + 1;
        EXPECT_GT(row, 0) << "bout " << id << " not listed";
        driver.choose(list, "?BROWSE:1", row);
        driver.press(list, button);
    }
    static std::size_t column_of_id(const Board& b) { return b.list == kTeam.list ? 0 : 1; }
    // One tick is 100 ms of virtual time, so tick(10) is one second and tick(50) is five.
    void tick(int n = 1) { driver.advance_ms(100 * n); }
    // Cancels a board, losing what it holds, and closes its list.
    void cancel(Window& w, const Board& b) {
        driver.press(w, "?CANCEL");
        // A board holding changes asks before it drops them, and the Yes answer lets the cancel go
        // through; boards with nothing to lose raise no question and skip this.
        if (driver.pending_message()) driver.answer_message(ButtonYes);
        // The board must be gone before its list is closed, and the list window is expected to be
        // still open.
        EXPECT_EQ(driver.window(b.board), nullptr);
        driver.close(driver.expect_window(b.list));
    }
    bool hidden(Window& w, const char* use) { return driver.control(w, use).hidden; }
    std::string text(Window& w, const char* use) { return driver.control(w, use).text; }
    // The clock's cells as hh:mm:ss.
    std::string clock(Window& w) {
        std::string out;
        // Controls 300 to 307 hold the eight cells. Each shows its digit through an image whose
        // name has that digit just before its last dot.
        for (int i = 0; i < 8; ++i) {
            const std::string image = w.control(300 + i).image;
            const std::size_t dot = image.rfind('.');
            // A name with no dot, or with the dot first, yields '?'. Every non-digit then becomes
            // ':', so any cell without a digit reads as ':', and a 90 s clock comes out as
            // "00:01:30".
            const char k = dot == std::string::npos || dot == 0 ? '?' : image[dot - 1];
            out += std::isdigit(static_cast<unsigned char>(k)) ? k : ':';
        }
        return out;
    }
    // Joins the visible captions in a fixed order with '+', so two shown at once read as both
    // texts joined; "none" means all three were hidden.
    std::string captions(Window& w) {
        std::string out;
        for (const char* c : {"?STRING4", "?STRING4:2", "?STRING3"})
            if (!hidden(w, c)) out += (out.empty() ? "" : "+") + text(w, c);
        return out.empty() ? "none" : out;
    }

    // Declared before driver, so the folder is built first and destroyed after the driver at
    // teardown.
    testing::TempFolder folder;
    TestDriver driver;
};

TEST_F(Scoreboards, StopStartDrivesTheClockAndTheCaptionsOnEveryBoard) {
    // Each case starts a new bout with StopStart at first and lets one second pass. It then sets
    // StopStart to then from the scoring process and lets three more seconds pass before reading
    // the captions and the clock.
    struct Case {
        const char* first;  // SB:StopStart for the first second
        const char* then;   // and after
        const char* captions;
        const char* clock_after;  // after one second of the first, three of the second
    } cases[] = {
        {"0", "0", "GO", "00:01:27"},   {"0", "1", "STOP", "00:01:29"},
        {"1", "1", "STOP", "00:01:30"}, {"0", "2", "none", "00:01:27"},  // 2 leaves the clock running
        {"1", "2", "none", "00:01:30"},                                  // ... or stopped
    };
    // Every case runs on each of the three boards, each on a bout of its own that is cancelled at
    // the end, so no state passes from one case to the next.
    for (const Board& b : kBoards)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(b.board) + ", StopStart " + c.first + " then " + c.then);
            const int id = add_bout({{"SB:StopStart", c.first}});
            Window& w = open(b, id);
            // The team board's clock is never read in this test; only its captions are compared.
            if (b.board != kTeam.board) {
                EXPECT_EQ(clock(w), "00:01:30") << b.board;
            }  // paused at opening
            tick(10);
            // The change reaches the board from outside the process, and the board is read only
            // after the following three seconds of ticks.
            ASSERT_EQ(set(id, {std::string("StopStart=") + c.then}), 0);
            tick(30);
            EXPECT_EQ(captions(w), c.captions) << b.board << " " << c.first << "->" << c.then;
            if (b.board != kTeam.board) {
                EXPECT_EQ(clock(w), c.clock_after) << b.board << " " << c.first << "->" << c.then;
            }
            cancel(w, b);
        }
}

TEST_F(Scoreboards, TimeUpStopsTheClockAndALaterOkStoresTheStop) {
    for (const Board& b : kBoards) {
        SCOPED_TRACE(b.board);
        // The bout starts running, so the captions read GO after the first second.
        const int id = add_bout({{"SB:StopStart", "0"}});
        Window& w = open(b, id);
        tick(10);
        EXPECT_EQ(captions(w), "GO");
        // The scoring tool ends the bout's time, and one tick later the board shows the time-up
        // caption.
        ASSERT_EQ(scoring({"bout", std::to_string(id), "timeup"}), 0);
        tick();
        EXPECT_EQ(captions(w), "TIME UP Oss") << b.board;
        // The clock read now must be unchanged after two more seconds, which shows the time-up
        // stopped it.
        const std::string at = clock(w);
        tick(20);
        EXPECT_EQ(clock(w), at) << b.board;
        // So far the stop is held by the board only. The table keeps 0 until the operator presses
        // OK, which stores it as 1.
        EXPECT_EQ(stored(id, "SB:StopStart"), "0");
        driver.press(w, "?OK");
        EXPECT_EQ(driver.window(b.board), nullptr);
        EXPECT_EQ(stored(id, "SB:StopStart"), "1") << b.board;
        driver.close(driver.expect_window(b.list));
    }
}

TEST_F(Scoreboards, TheEndOfTheCountdownPlaysOnceAndTheCaptionsStillFollowTheRecord) {
    // The team board plays no sound at the end of its countdown; the other two play exactly one.
    struct Case {
        Board board;
        std::size_t sounds;
    } cases[] = {{kBoard1, 1}, {kBoard2, 1}, {kTeam, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board.board);
        // The sound list keeps every sound played in this test, so each case counts from its own
        // starting size.
        const std::size_t before = driver.engine().sounds().size();
        // A running two-second bout: forty ticks are four seconds, so the clock reaches zero
        // halfway and then stays there.
        const int id = add_bout({{"SB:Timer1StartTime", "2"}, {"SB:StopStart", "0"}});
        Window& w = open(c.board, id);
        tick(40);  // two seconds of bout, then two more with the record still running
        EXPECT_EQ(clock(w), "00:00:00") << c.board.board;
        EXPECT_EQ(driver.engine().sounds().size() - before, c.sounds) << c.board.board;
        if (c.sounds) {
            // The one sound played is "TimeUP.wav".
            EXPECT_EQ(driver.engine().sounds().back(), "TimeUP.wav");
        }
        EXPECT_EQ(captions(w), "GO");
        // Stop and start sent from outside still change the captions of a board whose clock has
        // run out.
        ASSERT_EQ(scoring({"bout", std::to_string(id), "stop"}), 0);
        tick();
        EXPECT_EQ(captions(w), "STOP");
        ASSERT_EQ(scoring({"bout", std::to_string(id), "start"}), 0);
        tick(10);
        EXPECT_EQ(driver.engine().sounds().size() - before, c.sounds) << "a run-out clock stays at its end";
        // The flag lives in the buffer only: it is not the operator's, so not even OK stores it.
        driver.press(w, "?OK");
        EXPECT_EQ(driver.window(c.board.board), nullptr);
        EXPECT_EQ(stored(id, "SB:Timer1Flag"), "0") << c.board.board;
        driver.close(driver.expect_window(c.board.list));
    }
}

TEST_F(Scoreboards, PointsBlinkFromTheThirdTickOnceASideHasEightWithWinnerByOr) {
    // Aka's 12 is at least eight and WinnerByOr is 1, the condition that starts the blinking on
    // board 2.
    const int id = add_bout({{"SB:PuntoAo", "8"}, {"SB:PuntoAka", "12"}, {"SB:WinnerByOr", "1"}});
    Window& w = open(kBoard2, id);
    const auto colour = [&] { return driver.control(w, "?SB:PUNTOAO").font_colour; };
    const Colour saved = colour();
    // The start colour must differ from green, or the toggles below could not be seen.
    ASSERT_NE(saved, kGreen);
    // From the third tick on, the colour toggles every second tick: saved, saved, green, green,
    // saved, saved, green for ticks 1 to 7.
    const Colour expected[] = {saved, saved, kGreen, kGreen, saved, saved, kGreen};
    for (int t = 0; t < 7; ++t) {
        tick();
        EXPECT_EQ(colour(), expected[t]) << "tick " << t + 1;
    }
    ASSERT_EQ(set(id, {"PuntoAo=7"}), 0);  // green now: frozen
    tick(5);
    EXPECT_EQ(colour(), kGreen);
    // While WinnerByOr is 0, neither Ao's 9 nor Aka's 12 sets the colour going again, so it stays
    // green.
    ASSERT_EQ(set(id, {"PuntoAo=9", "WinnerByOr=0"}), 0);
    tick(5);
    EXPECT_EQ(colour(), kGreen);
    ASSERT_EQ(set(id, {"WinnerByOr=1"}), 0);
    tick();  // the count goes on where it stopped: one step, then the toggle
    EXPECT_EQ(colour(), kGreen);
    tick();
    EXPECT_EQ(colour(), saved);
    tick(1000);  // 500 toggles in all: the points stay in their own colour
    EXPECT_EQ(colour(), saved);
    tick(5);
    EXPECT_EQ(colour(), saved);
    cancel(w, kBoard2);

    // None of these bouts should blink: WinnerByOr 0 with 12 points, or WinnerByOr 1 with Ao under
    // eight. Ao's points must keep board 1's blue through six ticks.
    struct Case {
        const char* by_or;
        const char* points;
    } still[] = {{"0", "12"}, {"1", "0"}, {"1", "7"}};
    for (const Case& c : still) {
        SCOPED_TRACE(c.by_or);
        const int other = add_bout({{"SB:PuntoAo", c.points}, {"SB:WinnerByOr", c.by_or}});
        Window& b = open(kBoard1, other);
        const Colour blue = driver.control(b, "?SB:PUNTOAO").font_colour;
        EXPECT_EQ(blue, kBlue);
        tick(6);
        EXPECT_EQ(driver.control(b, "?SB:PUNTOAO").font_colour, blue) << c.by_or << " " << c.points;
        cancel(b, kBoard1);
    }
}

TEST_F(Scoreboards, TheClockButtonsLastUntilTheNextTick) {
    // Each case presses a board's start button on a bout whose StopStart is 1 or 2, then reads the
    // clock five seconds later.
    struct Case {
        Board board;
        const char* stop_start;
        const char* button;
        bool runs;  // after five seconds
    } cases[] = {
        {kBoard1, "1", "?BUTTON2", false},  // Start, undone by the record
        {kBoard1, "2", "?BUTTON2", true},   // Start, kept: 2 leaves the clock alone
        {kBoard2, "1", "?SAVE", false},
        {kBoard2, "2", "?SAVE", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.board.board) + ", StopStart " + c.stop_start + ", " + c.button);
        const int id = add_bout({{"SB:StopStart", c.stop_start}});
        Window& w = open(c.board, id);
        tick(2);
        driver.press(w, c.button);
        // Fifty ticks are five seconds. A kept start takes 90 s down to 85 s, shown as "00:01:25",
        // while an undone one stays at "00:01:30".
        tick(50);
        // Undone: the record stopped it again at the next tick, within its first second.
        EXPECT_EQ(clock(w), c.runs ? "00:01:25" : "00:01:30");
        cancel(w, c.board);
    }
    // Stop on a running bout with the record at 2 stops it.
    const int id = add_bout({{"SB:StopStart", "0"}});
    Window& w = open(kBoard2, id);
    tick(10);
    // With the record at 2 after one second of running, the board's own Stop button halts the
    // clock, and three seconds later it must not have moved.
    ASSERT_EQ(set(id, {"StopStart=2"}), 0);
    tick();
    driver.press(w, "?SAVE:14");
    const std::string at = clock(w);
    tick(30);
    EXPECT_EQ(clock(w), at);
}

TEST_F(Scoreboards, EachLampLightsWithItsFieldAndSenshuInItsSidesRow) {
    const int id = add_bout();
    Window& w = open(kBoard2, id);
    // Sets each penalty field to 1 in turn and checks that exactly its lamp shows. The field is
    // set back to 0 before the next one, so at most one is lit at a time.
    for (const Lamp& l : penalty_lamps()) {
        // substr(3) drops the first three characters, the table prefix, to give the name the
        // scoring tool takes.
        ASSERT_EQ(set(id, {std::string(l.field).substr(3) + "=1"}), 0);
        tick();
        for (const Lamp& other : penalty_lamps())
            EXPECT_EQ(hidden(w, other.lamp), other.lamp != l.lamp) << l.field << " " << other.lamp;
        ASSERT_EQ(set(id, {std::string(l.field).substr(3) + "=0"}), 0);
    }
    // After the last reset, all lamps must be hidden again.
    tick();
    for (const Lamp& l : penalty_lamps()) EXPECT_TRUE(hidden(w, l.lamp));
    cancel(w, kBoard2);

    // The same senshu field lights a differently named lamp on each board: Aka's lights ?SENSHUAO
    // on board 1 and ?SENSHUAKA on board 2, each with its own fill colour.
    struct Case {
        Board board;
        const char* field;
        const char* lamp;
        Colour fill;
        bool aka_place;  // top row on board 1, right half on board 2
    } cases[] = {
        {kBoard1, "SenshuAka", "?SENSHUAO", kRed, true},
        {kBoard1, "SenshuAo", "?SENSHUAKA", kBlue, false},
        {kBoard2, "SenshuAka", "?SENSHUAKA", kBlue, true},
        {kBoard2, "SenshuAo", "?SENSHUAO", kRed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.board.board) + " " + c.field);
        const int other = add_bout();
        Window& b = open(c.board, other);
        // "SenshuAka".substr(6) is "Aka", the side the senshu command takes.
        ASSERT_EQ(scoring({"bout", std::to_string(other), "senshu", std::string(c.field).substr(6)}), 0);
        tick();
        const ControlState lamp = driver.control(b, c.lamp);
        EXPECT_FALSE(lamp.hidden) << c.board.board << " " << c.field;
        // Only one senshu lamp may show, so the other one is checked hidden.
        EXPECT_TRUE(hidden(b, std::string(c.lamp) == "?SENSHUAO" ? "?SENSHUAKA" : "?SENSHUAO"));
        EXPECT_EQ(lamp.fill_colour, c.fill);
        const ControlState points = driver.control(b, std::string(c.field) == "SenshuAka" ? "?SB:PUNTOAKA" : "?SB:PUNTOAO");
        // Board 1 places the sides in rows, so the vertical position is tested; board 2 places
        // them in halves, so the horizontal one is.
        if (c.board.board == kBoard1.board) {
            EXPECT_EQ(lamp.y < 172, c.aka_place);
        } else EXPECT_EQ(lamp.x > 411, c.aka_place);
        // On either board, the lamp must fall on the same side of the y bound as the points of the
        // side that holds senshu.
        EXPECT_EQ(lamp.y < 172, points.y < 172) << "beside its side's points";
        cancel(b, c.board);
    }
}

TEST_F(Scoreboards, CerrarClosesEveryBoardOnTheBoutWithinOneTickStoringTheOperatorsChangesFirst) {
    // One running bout is opened on all three boards: board 1 in change mode, board 2 and the team
    // board in view mode, each from its own list.
    const int id = add_bout({{"SB:StopStart", "0"}});
    Window& change = open(kBoard1, id);
    open(kBoard2, id, "?VIEW:3");
    open(kTeam, id, "?VIEW:3");
    tick(5);
    // Only board 1 holds an operator change, since the other two are in view mode.
    driver.type(change, "?SB:PAISAO", "Brasil");
    tick();
    // Closed with the time up: the change board stores what its operator typed, not the stop
    // it forced itself.
    ASSERT_EQ(set(id, {"SBStop=1", "Cerrar=1"}), 0);
    tick();
    // A single tick after Cerrar must close all three boards, with no message box left waiting.
    EXPECT_EQ(driver.window(kBoard1.board), nullptr);
    EXPECT_EQ(driver.window(kBoard2.board), nullptr);
    EXPECT_EQ(driver.window(kTeam.board), nullptr);
    EXPECT_FALSE(driver.pending_message());
    EXPECT_EQ(stored(id, "SB:PaisAo"), "Brasil");
    EXPECT_EQ(stored(id, "SB:StopStart"), "0");
    // Cerrar itself stays set in the table after the boards close.
    EXPECT_EQ(stored(id, "SB:Cerrar"), "1");
}

TEST_F(Scoreboards, ACloseFromOutsideOnABoutWithBlankCheckedFieldsClosesWithoutABoxAndLogsTheDroppedChange) {
    // The scoring software writes the bout with Queue and Timer blank, which the field checks
    // refuse.
    ASSERT_EQ(scoring({"create"}), 0);
    // Written through sqlite3 rather than add_bout, so the blank Queue and Timer that the field
    // checks refuse reach the table. The bout's number is fixed at 7.
    ASSERT_EQ(testing::run_sqlite3("scoreboard.sqlite",
                                   "INSERT INTO ScoreBoard (IDCombate, FullNameAo, FullNameAka, PaisAo, "
                                   "StopStart, Queue, Timer) VALUES (7, 'Bruno Silva', 'Aiko Tanaka', 'Japan', 1, '', '');"),
              0);
    Window& w = open(kBoard2, 7);
    // The typed country is the change that cannot be stored when the outside close arrives.
    driver.type(w, "?SB:PAISAO", "Brasil");
    tick();
    // Cerrar is set directly in the table, again bypassing the scoring tool.
    ASSERT_EQ(testing::run_sqlite3("scoreboard.sqlite", "UPDATE ScoreBoard SET Cerrar = 1 WHERE IDCombate = 7;"), 0);
    tick();
    EXPECT_EQ(driver.window(kBoard2.board), nullptr);
    EXPECT_FALSE(driver.pending_message());
    // Any entry in the error reporter's history fails the test on its own line, so the dropped
    // change must reach only the log.
    for (const auto& m : app_error_reporter().history()) ADD_FAILURE() << "message " << m.number << " " << m.title;
    // The table keeps Japan because the typed Brasil was dropped. The log must say so with the
    // board name, the value error, and the record, field and text.
    EXPECT_EQ(stored(7, "SB:PaisAo"), "Japan");
    EXPECT_EQ(stored(7, "SB:Cerrar"), "1");
    const std::string log = folder.read(kErrorLogFile);
    EXPECT_NE(log.find("UpDateScoreBoard2  Value Error (19)"), std::string::npos) << log;
    EXPECT_NE(log.find("could not be stored and were dropped"), std::string::npos) << log;
    EXPECT_NE(log.find("record 7, field SB:PaisAo, text \"Brasil\" not stored"), std::string::npos) << log;
    driver.close(driver.expect_window(kBoard2.list));
}

// The system ends the program (SIGTERM) while a board holds what its operator typed, on a bout
// whose time is up: the board forced its own stop, which is no change of the operator's. The
// error log has the typed country as not stored and no line for the stop; the table keeps both.
// The end cannot be undone in a process, so it is played in a child process of its own.
TEST_F(Scoreboards, TheProgramEndedLogsTheOperatorsChangesOnlyNotTheStopTheBoardForced) {
    // The threadsafe style runs the test again from its start in a fresh child process, so the
    // child adds its own bout and opens its own board before ending.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The bout is created with SBStop at 1 and StopStart at 0. PaisAo starts as Japan, so a stored
    // Brasil could be told apart.
    const int id = add_bout({{"SB:StopStart", "0"}, {"SB:SBStop", "1"}, {"SB:PaisAo", "Japan"}});
    const auto end_with_changes = [&] {
        Window& w = open(kBoard2, id);
        driver.type(w, "?SB:PAISAO", "Brasil");
        tick();
        end_unattended();
        driver.settle();
        // After the end is requested, the driver settles and the threads get up to 5000 ms to
        // finish; ended records whether they did.
        const bool ended = wait_for_threads(5000);
        const std::string log = folder.read(kErrorLogFile);
        // All four checks must hold: the dropped country is logged, no line mentions SB:StopStart,
        // and the table still has Japan and 0.
        const bool ok = ended && log.find("field SB:PaisAo, text \"Brasil\" not stored") != std::string::npos &&
                        log.find("SB:StopStart") == std::string::npos && stored(id, "SB:PaisAo") == "Japan" &&
                        stored(id, "SB:StopStart") == "0";
        std::cerr << (ok ? "as expected" : "not as expected:\n" + log) << std::endl;
        // std::_Exit ends the child at once, without destructors or exit handlers, so its exit
        // status is exactly what ok decided.
        std::_Exit(ok ? 0 : 1);
    };
    // The child must exit with 0 and print "as expected". On any other outcome, its stderr carries
    // the whole log.
    EXPECT_EXIT(end_with_changes(), ::testing::ExitedWithCode(0), "as expected");
}

TEST_F(Scoreboards, HanteiAndKikenBoxesDecideTheWinnerFlagsOnBoard2) {
    // clicks is the order in which boxes are checked or unchecked. The two disabled flags are the
    // Hantei boxes' states after those clicks, and the three texts are what OK stores.
    struct Case {
        std::vector<std::pair<const char*, bool>> clicks;
        bool ao_disabled, aka_disabled;
        const char* aka_win;
        const char* ao_win;
        const char* hantey_aka;
    } cases[] = {
        {{{"?SB:HANTEYAKA", true}}, true, false, "1", "0", "1"},
        {{{"?SB:HANTEYAKA", true}, {"?SB:HANTEYAKA", false}}, false, false, "1", "0", "0"},
        {{{"?SB:HANTEYAO", true}}, false, true, "0", "1", "0"},
        {{{"?SB:KIKENAKA", true}}, false, false, "0", "1", "0"},
        {{{"?SB:KIKENAO", true}}, false, false, "1", "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clicks.front().first) + (c.clicks.size() > 1 ? " twice" : ""));
        const int id = add_bout();
        Window& w = open(kBoard2, id);
        for (const auto& [box, on] : c.clicks) driver.check(w, box, on);
        EXPECT_EQ(driver.control(w, "?SB:HANTEYAO").disabled, c.ao_disabled);
        EXPECT_EQ(driver.control(w, "?SB:HANTEYAKA").disabled, c.aka_disabled);
        driver.press(w, "?OK");  // stored before any re-read
        EXPECT_EQ(stored(id, "SB:AkaWin"), c.aka_win) << c.clicks.front().first;
        EXPECT_EQ(stored(id, "SB:AoWin"), c.ao_win) << c.clicks.front().first;
        EXPECT_EQ(stored(id, "SB:HanteyAka"), c.hantey_aka) << c.clicks.front().first;
        driver.close(driver.expect_window(kBoard2.list));
    }
    // The ticks leave the operator's click as it is until it is stored.
    const int id = add_bout();
    Window& w = open(kBoard2, id);
    driver.check(w, "?SB:HANTEYAKA", true);
    // Three ticks pass with the box checked but not yet stored; both the check and the disabled Ao
    // box must survive them.
    tick(3);
    EXPECT_TRUE(driver.control(w, "?SB:HANTEYAKA").checked);
    EXPECT_TRUE(driver.control(w, "?SB:HANTEYAO").disabled);
    driver.press(w, "?OK");
    EXPECT_EQ(stored(id, "SB:HanteyAka"), "1");
    EXPECT_EQ(stored(id, "SB:AkaWin"), "1");
    driver.close(driver.expect_window(kBoard2.list));
    // Opened on a bout whose Ao hantei is stored, the Aka box starts disabled.
    Window& again = open(kBoard2, add_bout({{"SB:HanteyAo", "1"}}));
    EXPECT_TRUE(driver.control(again, "?SB:HANTEYAKA").disabled);
    EXPECT_FALSE(driver.control(again, "?SB:HANTEYAO").disabled);
}

TEST_F(Scoreboards, TypedTextStaysInChangeModeAndOneTickInViewModeWhereTheBoardCopiesItBack) {
    // after_one and after_two are the country shown one and two ticks after typing.
    struct Case {
        Board board;
        const char* button;
        const char* after_one;
        const char* after_two;
    } cases[] = {{kBoard2, "?CHANGE:4", "Brasil", "Brasil"},
                 {kTeam, "?CHANGE:4", "Brasil", "Brasil"},
                 {kBoard1, "?CHANGE:4", "Brasil", "Brasil"},
                 {kBoard2, "?VIEW:3", "Brasil", "Japan"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.board.board) + " " + c.button);
        const int id = add_bout({{"SB:PaisAo", "Japan"}});
        Window& w = open(c.board, id, c.button);
        tick();
        driver.type(w, "?SB:PAISAO", "Brasil");
        tick();
        EXPECT_EQ(text(w, "?SB:PAISAO"), c.after_one) << c.board.board << c.button;
        tick();
        EXPECT_EQ(text(w, "?SB:PAISAO"), c.after_two) << c.board.board << c.button;
        cancel(w, c.board);
    }
}

TEST_F(Scoreboards, ANumberTypedOverTheBoutNumberNeverSwitchesTheBout) {
    for (const Board& b : kBoards) {
        SCOPED_TRACE(b.board);
        // Two bouts are created, with Ao at 1 and 2; the other bout's number is then typed over
        // the shown bout's number.
        const int other = add_bout({{"SB:PuntoAo", "1"}});
        const int id = add_bout({{"SB:PuntoAo", "2"}});
        Window& w = open(b, id);
        driver.type(w, "?SB:IDCOMBATE", std::to_string(other));
        tick(3);
        // Adding 4 from outside to the shown bout must give 6, which is 2 plus 4. This shows the
        // board still follows its own bout and not the typed number.
        ASSERT_EQ(scoring({"bout", std::to_string(id), "point", "ao", "4"}), 0);
        tick();
        EXPECT_EQ(text(w, "?SB:PUNTOAO"), "6") << b.board;
        // The number field itself goes back to the board's bout.
        EXPECT_EQ(text(w, "?SB:IDCOMBATE"), std::to_string(id));
        driver.press(w, "?OK");
        // After OK, the other bout keeps its 1 point and the shown bout keeps its own number, so
        // no record was switched or renumbered.
        EXPECT_EQ(stored(other, "SB:PuntoAo"), "1");
        EXPECT_EQ(stored(id, "SB:IDCombate"), std::to_string(id));
        // If the board is still open after OK, it is cancelled, so the list can be closed in every
        // case.
        if (driver.window(b.board)) driver.press(*driver.window(b.board), "?CANCEL");
        driver.close(driver.expect_window(b.list));
    }
}

TEST_F(Scoreboards, ViewModeMakesEachBoardsEntriesReadOnly) {
    struct Case {
        Board board;
        // read_only and editable name the entries checked in view mode. start names the board's
        // start button; nullptr skips that check for the team board.
        std::vector<const char*> read_only, editable;
        const char* start;
    } cases[] = {
        {kBoard1, {"?SB:PUNTOAO", "?SB:FULLNAMEAKA:2", "?SB:TIMER1STARTTIME"}, {"?SB:PAISAO", "?SB:IDCOMBATE"}, "?BUTTON2"},
        {kBoard2, {"?SB:PUNTOAKA", "?SB:IDCOMBATE", "?SB:FULLNAMEAO"}, {"?SB:FULLNAMEAKA:2", "?SB:PAISAKA"}, "?SAVE"},
        {kTeam, {"?SB:PUNTOAO", "?SB:FULLNAMEAKA", "?SB:CODIGODEEVENTO", "?SB:IDNUMERODEEVENTOEQUIPO"}, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board.board);
        const int id = add_bout();
        Window& w = open(c.board, id, "?VIEW:3");
        // The second status cell names the mode.
        EXPECT_EQ(w.status().at(1).text, "View Record");
        for (const char* e : c.read_only) EXPECT_TRUE(driver.control(w, e).read_only) << c.board.board << " " << e;
        for (const char* e : c.editable) EXPECT_FALSE(driver.control(w, e).read_only) << c.board.board << " " << e;
        if (c.start) {
            EXPECT_TRUE(driver.control(w, c.start).disabled);
        }
        // In view mode, OK must close the board straight away.
        driver.press(w, "?OK");
        EXPECT_EQ(driver.window(c.board.board), nullptr);
        driver.close(driver.expect_window(c.board.list));
    }
}

TEST_F(Scoreboards, TheTeamBoardsBoxesShowTheirFields) {
    struct Case {
        const char* field;
        const char* box;
    } cases[] = {{"SB:AkaWin", "?SB:AKAWIN"},           {"SB:AoWin", "?SB:AOWIN"},
                 {"SB:ShikakuAoCK", "?SB:SHIKAKUAOCK"}, {"SB:ShikakuAkaCK", "?SB:SHIKAKUAKACK"},  // two decimal places
                 {"SB:StopStart", "?SB:STOPSTART"},     {"SB:KikenAo", "?SB:KIKENAO"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // The bout starts with StopStart at 0, so every box starts unchecked, including the
        // StopStart box itself.
        const int id = add_bout({{"SB:StopStart", "0"}});
        Window& w = open(kTeam, id);
        EXPECT_FALSE(driver.control(w, c.box).checked) << c.box;
        // Each field is set to 1 from outside, and one tick later its box must be checked.
        ASSERT_EQ(set(id, {std::string(c.field).substr(3) + "=1"}), 0);
        tick();
        EXPECT_TRUE(driver.control(w, c.box).checked) << c.box;
        cancel(w, kTeam);
    }
}

TEST_F(Scoreboards, TheChangeRequestShowsItsTextAndTheBout) {
    const int id = add_bout();
    Window& w = open(kBoard2, id);
    // Opened in change mode, the board names the request in its second status cell and shows the
    // bout number in brackets in its title.
    EXPECT_EQ(w.status().at(1).text, "Record Will Be Changed");
    EXPECT_EQ(w.title(), "  (" + std::to_string(id) + ")");
    EXPECT_EQ(w.kind(), WindowKind::Floating);
    EXPECT_EQ(w.resize_strategy(), ResizeStrategy::Scale);
    EXPECT_EQ(w.icon(), "zrvICON.ico");
    // The names come from add_bout's defaults; on this board, Aka's entry carries a :2 suffix.
    EXPECT_EQ(text(w, "?SB:FULLNAMEAO"), "Bruno Silva");
    EXPECT_EQ(text(w, "?SB:FULLNAMEAKA:2"), "Aiko Tanaka");
}

TEST_F(Scoreboards, InsertOpensTheBoardOnANewBoutWithTheDefaultsAndCancelRemovesIt) {
    // Only boards 1 and 2 are tried, each reached through its list's insert button instead of a
    // bout row.
    for (const Board& b : {kBoard1, kBoard2}) {
        driver.start(b.list);
        Window& w = driver.expect_window(b.list);
        driver.press(w, "?INSERT:4");
        Window& board = driver.expect_window(b.board);
        EXPECT_EQ(board.status().at(1).text, "Record Will Be Added");
        EXPECT_EQ(board.title(), "  (New)");
        tick(10);
        // Ten ticks later the clock still shows 90 s, because the new bout is stopped.
        EXPECT_EQ(clock(board), "00:01:30") << "90 s, stopped";
        EXPECT_EQ(captions(board), "STOP");
        // The list has already written the new bout as number 1 while the board is open, and
        // cancel must remove it again. No other bout exists in this test, so the new one is 1 on
        // each pass.
        EXPECT_EQ(stored(1, "SB:IDCombate"), "1") << "the list added it";
        driver.press(board, "?CANCEL");
        EXPECT_EQ(driver.window(b.board), nullptr);
        EXPECT_EQ(stored(1, "SB:IDCombate"), "<none>") << b.board;
        driver.close(w);
    }
}

TEST_F(Scoreboards, ARightClickOnTheClockOffersTheDigitSetsOnly) {
    for (const Board& b : kBoards) {
        SCOPED_TRACE(b.board);
        Window& w = open(b, add_bout());
        // A right click on control 308 is posted as an AlertKey event with the right mouse key,
        // and the driver then settles so the board handles it.
        Event e;
        e.kind = EventKind::AlertKey;
        e.control = 308;  // the clock's region
        e.keycode = kMouseRightKey;
        w.post(std::move(e));
        driver.settle();
        const auto popup = driver.pending(HeadlessEngine::RequestKind::Popup);
        ASSERT_TRUE(popup) << b.board;
        // The popup must offer the single digit-set entry.
        EXPECT_EQ(popup->popup.items, std::vector<std::string>{"Choose digits..."});
        // The popup is answered first, so nothing is pending when the board is cancelled.
        driver.answer_popup(0);
        cancel(w, b);
    }
}

// ---- the lists --------------------------------------------------------------------------------

TEST_F(Scoreboards, ListsShowTheirColumnsAndSearchWithTheirOwnExpressions) {
    // cells is the column count of a row, header is a text that must appear in the list's format
    // string, and expression is the search formula rebuilt from the declaration.
    struct Case {
        const char* list;
        const char* title;
        std::size_t cells;
        const char* header;
        const char* expression;
    } cases[] = {
        {"BrowseScoreBoard", "Score Board Event", 10, "~Match Result~",
         "200-FuzzyMatch(FuzzyQuery9,SB:IDCombate&' '&SB:IDNumeroDeEventoKIndividual&' '&SB:FechaEvento&' '&SB:CodigoDeEvento&' "
         "'&SB:NombreDelEvento&' '&SB:TatamiMatsNo&' '&SB:Categoria&' '&SB:Queue&' '&SB:Divicion&' '&SB:Modalidad)"},
        {"BrowseScoreBoardView1", "Score Board Combat Events", 10, "~Timer 1 Flag~",
         "200-FuzzyMatch(FuzzyQuery6,SB:IDCombate&' '&SB:IDNumeroDeEventoKIndividual&' '&SB:FechaEvento&' '&SB:CodigoDeEvento&' "
         "'&SB:Timer1StartTime&' '&SB:Timer1Flag&' '&SB:NombreDelEvento&' '&SB:TatamiMatsNo&' '&SB:Categoria&' '&SB:Queue&' "
         "'&SB:Divicion&' '&SB:Modalidad)"},
        {"BrowseEquipo4ScoreBoard7", "Browse the Combats Events ScoreBoard", 9, "~ID Team~",
         "200-FuzzyMatch(FuzzyQuery12,SB:IDCombate&' '&SB:IDNumeroDeEventoEquipo&' '&SB:FechaEvento&' '&SB:CodigoDeEvento&' "
         "'&SB:NombreDelEvento&' '&SB:TatamiMatsNo&' '&SB:Categoria&' '&SB:Divicion&' '&SB:Modalidad)"},
        {"SelectKumiteIndividual1", "Select Individual competitors", 9, "~Address~",
         "200-FuzzyMatch(FuzzyQuery7,KE24:IDNumeroDeEventoKIndividual&' '&KE24:FechaEvento&' '&KE24:CodigoDeEvento&' "
         "'&KE24:NombreDelEvento&' '&KE24:TatamiMatsNo&' '&KE24:Queue&' '&KE24:DirecionDelEvento&' '&KE24:Categoria&' "
         "'&KE24:Categoria_CM&' '&KE24:Modalidad&' '&KE24:Divicion&' '&KE24:CGanador)"},
    };
    // Two bouts and one event are added first, so each list has at least one row to check.
    add_bout({{"SB:CodigoDeEvento", "EV-A"}});
    add_bout({{"SB:CodigoDeEvento", "EV-B"}});
    add_event();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const live::ListScreenDeclaration d = list_declaration(c.list);
        std::string joined;
        // The declaration's fields are joined with &' '&, so fields A and B under query Q give
        // 200-FuzzyMatch(Q,A&' '&B).
        for (const std::string& f : d.list.search->fields) joined += (joined.empty() ? "" : "&' '&") + f;
        EXPECT_EQ("200-FuzzyMatch(" + d.list.search->query_name + "," + joined + ")", c.expression);
        driver.start(c.list);
        Window& w = driver.expect_window(c.list);
        EXPECT_EQ(w.title(), c.title);
        const ControlState list = driver.control(w, "?BROWSE:1");
        ASSERT_FALSE(list.rows.empty()) << c.list;
        EXPECT_EQ(list.rows[0].cells.size(), c.cells) << c.list;
        EXPECT_NE(list.format.find(c.header), std::string::npos) << c.list;
        // Started on its own, no list shows its select button.
        EXPECT_TRUE(driver.control(w, "?SELECT:2").hidden);
        driver.close(w);
    }
    // The team list's drop list carries the tab's text; the classic list searches.
    driver.start("BrowseEquipo4ScoreBoard7");
    Window& team = driver.expect_window("BrowseEquipo4ScoreBoard7");
    EXPECT_EQ(driver.control(team, "?SORTORDERLIST").items, std::vector<std::string>{"1) ID Combate"});
    EXPECT_TRUE(driver.control(team, "?CurrentTab").hidden);
    // The newest bout, number 2, comes first on the team list.
    EXPECT_EQ(driver.control(team, "?BROWSE:1").rows[0].cells[0].text, "2");
    driver.close(team);
    driver.start("BrowseScoreBoard");
    Window& classic = driver.expect_window("BrowseScoreBoard");
    // The search for "EV-A" puts bout 1 first. Column 0 then holds the match result, which ranks
    // the first row above the second.
    driver.type(classic, "?FUZZYQUERY", "EV-A");
    driver.press(classic, "?FUZZYGO");
    const ControlState found = driver.control(classic, "?BROWSE:1");
    EXPECT_EQ(found.rows[0].cells[1].text, "1");
    EXPECT_GT(std::stoi(found.rows[0].cells[0].text), std::stoi(found.rows[1].cells[0].text)) << "the Match Result";
    // The search is cleared before the test ends, though the list stays open.
    driver.press(classic, "?FUZZYCLEAR");
}

TEST_F(Scoreboards, EachTabOrdersTheBoutsByItsKeyAndLocatesOnIt) {
    // Three bouts whose fields sort as bouts 2, 3, 1.
    const std::map<std::string, std::string> tatami = {{"1", "Alpha"}, {"2", "Bravo"}, {"3", "Charlie"}};
    // The bouts are added with values 3, 1 and 2, so bout 1 gets the 3s (and Charlie), bout 2 the
    // 1s (Alpha) and bout 3 the 2s (Bravo). Sorted ascending on any of these keys, they list as 2,
    // 3, 1.
    for (const char* v : {"3", "1", "2"})
        add_bout({{"SB:Queue", v},
                  {"SB:CodigoDeEvento", std::string("C") + v},
                  {"SB:TatamiMatsNo", tatami.at(v)},
                  {"SB:Modalidad", std::string("M") + v}});
    // choice is the tab or sort entry picked, and bouts is the bout numbers read down the id
    // column.
    struct Case {
        const char* list;
        const char* sheet;
        int choice;
        const char* bouts;
    } cases[] = {
        {"BrowseScoreBoard", "?CurrentTab", 1, "321"},       // the newest bout first
        {"BrowseScoreBoard", "?CurrentTab", 4, "231"},       // event code
        {"BrowseScoreBoard", "?CurrentTab", 6, "231"},       // tatami
        {"BrowseScoreBoard", "?CurrentTab", 8, "231"},       // queue
        {"BrowseScoreBoard", "?CurrentTab", 10, "231"},      // modality
        {"BrowseScoreBoardView1", "?CurrentTab", 2, "231"},  // queue
        {"BrowseScoreBoardView1", "?CurrentTab", 5, "231"},  // event code
        {"BrowseScoreBoardView1", "?CurrentTab", 7, "231"},  // tatami
        {"BrowseEquipo4ScoreBoard7", "?SORTORDERLIST", 1, "321"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        driver.start(c.list);
        Window& list = driver.expect_window(c.list);
        driver.choose(list, c.sheet, c.choice);
        // The team list keeps its bout number in column 0, the others in column 1.
        const std::size_t id_column = std::string(c.list) == kTeam.list ? 0 : 1;
        std::string bouts;
        for (const ListRow& r : driver.control(list, "?BROWSE:1").rows) bouts += r.cells.at(id_column).text;
        EXPECT_EQ(bouts, c.bouts) << c.list << " " << c.choice;
        driver.close(list);
    }
    // Each order's locator: a key typed into the list goes to the first row from there.
    for (const char* l : {"BrowseScoreBoard", "BrowseScoreBoardView1"}) {
        driver.start(l);
        Window& list = driver.expect_window(l);
        driver.choose(list, "?CurrentTab", std::string(l) == "BrowseScoreBoard" ? 6 : 7);  // tatami
        // On the tatami order, typing B must select Bravo, the tatami of bout 3. selected counts
        // from 1, hence the minus one.
        driver.key(list, "?BROWSE:1", 'B');
        const ControlState rows = driver.control(list, "?BROWSE:1");
        ASSERT_GT(rows.selected, 0) << l;
        EXPECT_EQ(rows.rows.at(static_cast<std::size_t>(rows.selected - 1)).cells.at(1).text, "3") << l << ": Bravo";
        driver.close(list);
    }
    // The event list locates as its event number is typed.
    for (int i = 0; i < 3; ++i) add_event();
    driver.start("SelectKumiteIndividual1");
    Window& select = driver.expect_window("SelectKumiteIndividual1");
    EXPECT_EQ(driver.control(select, "?EventNumberPrompt").text, "Event number:");
    // Typing 2 into the number entry must move the selection to event 2's row.
    driver.type(select, "?KE24:IDNUMERODEEVENTOKINDIVIDUAL", "2");
    const ControlState events = driver.control(select, "?BROWSE:1");
    ASSERT_GT(events.selected, 0);
    EXPECT_EQ(events.rows.at(static_cast<std::size_t>(events.selected - 1)).cells.at(0).text, "2");
    driver.close(select);
}

TEST_F(Scoreboards, TheEventTabIsLimitedToTheChosenOrLookedUpEvent) {
    // Two events are created, with one bout for the first, two bouts for the second, and one bout
    // with no event.
    const std::string first = std::to_string(add_event()), second = std::to_string(add_event());
    add_bout({{"SB:IDNumeroDeEventoKIndividual", first}});
    add_bout({{"SB:IDNumeroDeEventoKIndividual", second}});
    add_bout({{"SB:IDNumeroDeEventoKIndividual", second}});
    add_bout();
    const auto events = [&](Window& list) {
        std::vector<std::string> out;
        for (const ListRow& r : driver.control(list, "?BROWSE:1").rows) out.push_back(r.cells.at(2).text);
        return out;
    };
    driver.start("BrowseScoreBoard");
    Window& list = driver.expect_window("BrowseScoreBoard");
    driver.choose(list, "?CurrentTab", 2);
    // Before any choice, the event tab shows only the bout without an event, whose event number
    // reads 0.
    EXPECT_EQ(events(list), std::vector<std::string>{"0"}) << "no event chosen yet";
    const ControlState button = driver.control(list, "?SELECTKUMITEINDIVIDUAL:2");
    EXPECT_EQ(button.kind, ControlKind::Button);
    EXPECT_EQ(button.text, "Select KumiteIndividual");
    // The select button sits on the second tab.
    EXPECT_EQ(button.parent, list.number_of("?Tab:2"));
    driver.press(list, "?SELECTKUMITEINDIVIDUAL:2");
    Window& select = driver.expect_window("SelectKumiteIndividual1");
    // Opened from that button, the event list shows the select button that stays hidden when it is
    // started alone.
    EXPECT_FALSE(driver.control(select, "?SELECT:2").hidden);
    driver.choose(select, "?BROWSE:1", 1);  // the second event, the newest first
    ASSERT_EQ(driver.control(select, "?BROWSE:1").rows[0].cells[0].text, second);
    driver.press(select, "?SELECT:2");
    EXPECT_EQ(driver.window("SelectKumiteIndividual1"), nullptr);
    // After the choice, the tab lists exactly the two bouts of the second event.
    EXPECT_EQ(events(list), (std::vector<std::string>{second, second}));
    driver.choose(list, "?CurrentTab", 1);
    EXPECT_EQ(events(list).size(), 4u) << "other tabs are not limited";
    // A board shown for a bout of the first event looks that event up on this thread.
    driver.choose(list, "?BROWSE:1", 4);  // bout 1, the oldest
    driver.press(list, "?VIEW:3");
    // Viewing bout 1 and pressing OK is enough for the event tab to switch to the first event.
    driver.press(driver.expect_window(kBoard2.board), "?OK");
    driver.choose(list, "?CurrentTab", 2);
    EXPECT_EQ(events(list), std::vector<std::string>{first});
}

TEST_F(Scoreboards, DeleteOnABoutListDeletesNothing) {
    for (const Board& b : kBoards) {
        SCOPED_TRACE(b.board);
        const int id = add_bout();
        // Delete is pressed on the bout's row, and the refusal comes as an "Invalid Request"
        // message while no board opens.
        press_on_row(b, id, "?DELETE:4");
        const auto m = driver.pending_message();
        ASSERT_TRUE(m);
        EXPECT_EQ(m->title, "Invalid Request");
        EXPECT_EQ(driver.window(b.board), nullptr);  // the board never shows
        driver.answer_message(ButtonOk);
        EXPECT_EQ(driver.window(b.board), nullptr);
        // The bout is still in the table after the message is answered.
        EXPECT_EQ(stored(id, "SB:IDCombate"), std::to_string(id));
        driver.close(driver.expect_window(b.list));
    }
}

TEST_F(Scoreboards, TheTeamListShowsABoutAddedByAnotherProcessWithinItsTick) {
    // The fixture's bout is number 1; the scoring tool then writes a bout 2 with team event 44
    // from its own process.
    add_bout();
    driver.start("BrowseEquipo4ScoreBoard7");
    Window& list = driver.expect_window("BrowseEquipo4ScoreBoard7");
    EXPECT_EQ(driver.control(list, "?SortPrompt").text, "&Sort Order:");
    ASSERT_EQ(driver.control(list, "?BROWSE:1").rows.size(), 1u);
    ASSERT_EQ(set(2, {"IDNumeroDeEventoEquipo=44", "StopStart=1"}), 0);
    // Fifty milliseconds, half of tick()'s step, must be enough for the list to show the new row.
    driver.advance_ms(50);
    const ControlState rows = driver.control(list, "?BROWSE:1");
    ASSERT_EQ(rows.rows.size(), 2u);
    // The newest bout comes first, so row 0 is bout 2, and column 1 shows its team event number,
    // 44.
    EXPECT_EQ(rows.rows[0].cells[1].text, "44");
}

// ---- a whole bout from the scoring software ---------------------------------------------------

TEST_F(Scoreboards, ABoutDrivenFromOutsideShowsOnTheBoardStepByStep) {
    // Each step sends one bout command and runs its ticks. It then checks the points, the
    // captions, the penalty lamp, Ao's senshu lamp, the clock where one is given, and Aka's points
    // colour. The points add up as sent: Ao's 2 less 1 is 1, and Aka's 1 plus 7 is 8.
    struct Step {
        std::vector<std::string> action;
        int ticks;
        const char* points_ao;
        const char* points_aka;
        const char* captions;
        const char* lit;  // a penalty lamp expected lit, or ""
        bool senshu_ao;
        const char* clock;
    } steps[] = {
        {{"start"}, 10, "0", "0", "GO", "", false, "00:01:00"},
        {{"point", "ao", "2"}, 1, "2", "0", "GO", "", false, nullptr},
        {{"senshu", "ao"}, 1, "2", "0", "GO", "", true, nullptr},
        {{"point", "aka", "1"}, 1, "2", "1", "GO", "", true, "00:00:59"},
        {{"penalty", "aka", "C1"}, 1, "2", "1", "GO", "?CAKA1:3", true, nullptr},
        {{"stop"}, 1, "2", "1", "STOP", "?CAKA1:3", true, nullptr},
        {{"penalty", "aka", "C1", "off"}, 20, "2", "1", "STOP", "", true, "00:00:59"},
        {{"start"}, 10, "2", "1", "GO", "", true, "00:00:58"},
        {{"point", "ao", "-1"}, 1, "1", "1", "GO", "", true, nullptr},
        {{"point", "aka", "7"}, 3, "1", "8", "GO", "", true, nullptr},  // Aka has won: green at the 3rd tick
        {{"timeup"}, 1, "1", "8", "TIME UP Oss", "", true, nullptr},
    };
    for (const Board& b : {kBoard1, kBoard2}) {
        // A 60 s bout, so the clock starts at 00:01:00.
        const int id = add_bout({{"SB:Timer1StartTime", "60"}});
        Window& w = open(b, id);
        // Ao's senshu lamp is the blue one in the Ao row on board 1, the red one on the Ao half on board 2.
        const char* senshu_ao = b.board == kBoard1.board ? "?SENSHUAKA" : "?SENSHUAO";
        const Colour aka_saved = driver.control(w, "?SB:PUNTOAKA").font_colour;
        for (const Step& s : steps) {
            // The step number is the step's index in the array, taken from its address.
            SCOPED_TRACE("step " + std::to_string(&s - &*std::begin(steps)) + ": " + s.action.front());
            // Every step becomes bout, then the bout number, then the step's words, as in bout 5
            // point ao 2.
            std::vector<std::string> args = {"bout", std::to_string(id)};
            args.insert(args.end(), s.action.begin(), s.action.end());
            ASSERT_EQ(scoring(args), 0) << s.action[0];
            tick(s.ticks);
            const std::string at = std::string(b.board) + " " + s.action[0];
            EXPECT_EQ(text(w, "?SB:PUNTOAO"), s.points_ao) << at;
            EXPECT_EQ(text(w, "?SB:PUNTOAKA"), s.points_aka) << at;
            EXPECT_EQ(captions(w), s.captions) << at;
            // An empty lit string matches no lamp, so at such a step every penalty lamp must be
            // hidden.
            for (const Lamp& l : penalty_lamps()) EXPECT_EQ(hidden(w, l.lamp), l.lamp != std::string(s.lit)) << at;
            EXPECT_EQ(hidden(w, senshu_ao), !s.senshu_ao) << at;
            if (s.clock) {
                EXPECT_EQ(clock(w), s.clock) << at;
            }
            // Aka's points are green exactly at the step where they reach 8, after its three
            // ticks; at every other step they keep their starting colour.
            EXPECT_EQ(driver.control(w, "?SB:PUNTOAKA").font_colour, std::string(s.points_aka) == "8" ? kGreen : aka_saved) << at;
        }
        // Commands on an unknown bout, or with an unknown penalty, must be refused with a non-zero
        // status.
        EXPECT_NE(scoring({"bout", "999", "close"}), 0) << "no such bout";
        EXPECT_NE(scoring({"bout", std::to_string(id), "penalty", "ao", "X9"}), 0);
        // A close from outside shuts the board within a tick. The table keeps StopStart at 0
        // despite the time-up, along with the 8 points sent for Aka.
        ASSERT_EQ(scoring({"bout", std::to_string(id), "close"}), 0);
        tick();
        EXPECT_EQ(driver.window(b.board), nullptr);
        EXPECT_EQ(stored(id, "SB:StopStart"), "0");  // the board's own stop is not the operator's change
        EXPECT_EQ(stored(id, "SB:PuntoAka"), "8");
        driver.close(driver.expect_window(b.list));
    }
}

// Needs no fixture: it only checks that every list and board name used above is registered as a
// procedure.
TEST(ScoreboardMenu, TheListsAndBoardsAreRegistered) {
    for (const char* p : {"BrowseScoreBoard", "BrowseScoreBoardView1", "BrowseEquipo4ScoreBoard7", "SelectKumiteIndividual1",
                          "UpdateScoreBoard1", "UpDateScoreBoard2", "UpDateEquipoScoreBoardPantalla"})
        EXPECT_TRUE(procedure_exists(p)) << p;
}

}  // namespace
}  // namespace zrv::scoreboard
