// Which records another program changed, judged by a few fields: read from the table near the
// front of a record, from the keys that hold them far into it, or from the table alone.
#include "framework/store/row_changes.h"

#include <map>
#include <stdexcept>

#include "framework/store/table_access.h"
#include "tests/framework/store/store_fixture.h"
#include "tests/support/scoring_tool.h"

namespace zrv::store::testing {
namespace {

// Wide: a number key F0, numbers F1-F130 but texts T70-T75, and keys over T70-T75 (as a table
// keys eight competitors' names), over F90, over F120 with F1, and over F10.
const TableLayout& wide_layout() {
    static const TableLayout layout = [] {
        TableLayout l;
        l.name = l.stored_name = l.label = "Wide";
        l.prefix = "WD";
        for (int f = 0; f <= 130; ++f) {
            const bool text = f >= 70 && f <= 75;
            const int size = text ? 20 : 4;
            l.fields.push_back({(text ? "WD:T" : "WD:F") + std::to_string(f), text ? FieldKind::Text : FieldKind::Long, size, 0, 0,
                                l.record_size, 0, -1});
            l.record_size += size;
        }
        l.keys.push_back({"WD:Key", "Key", {{0, false}}, true, true, false, false});
        l.keys.push_back({"WD:Names", "Names", {{70}, {71}, {72}, {73}, {74}, {75}}, false, false, false, false});
        l.keys.push_back({"WD:Ninety", "Ninety", {{90, true}}, false, false, false, false});
        l.keys.push_back({"WD:HundredTwenty", "HundredTwenty", {{120}, {1}}, false, false, false, false});
        l.keys.push_back({"WD:Ten", "Ten", {{10}}, false, false, false, false});
        place_cells(l);
        return l;
    }();
    return layout;
}

using Plan = std::vector<std::pair<std::string, std::vector<std::size_t>>>;

Plan plan_of(RowChanges& changes) {
    Plan plan;
    for (const RowChanges::Part& p : changes.plan()) plan.emplace_back(p.index, p.columns);
    return plan;
}

std::vector<int> range(int from, int to) {
    std::vector<int> fields;
    for (int f = from; f <= to; ++f) fields.push_back(f);
    return fields;
}

// The columns far into a record come from the keys that hold most of them; a key's column near
// the front comes from it too when the table need not be read that far; a far column no key holds
// makes the table read that far, and then gives the columns before it.
TEST(RowChangesPlan, ReadsFarColumnsFromTheKeysHoldingThem) {
    zrv::testing::TempFolder folder;
    TableAccess wide(wide_layout());
    ASSERT_TRUE(wide.open()) << wide.error_text();
    const std::vector<std::size_t> names = {70, 71, 72, 73, 74, 75};
    struct Case {
        std::vector<int> fields;
        Plan plan;
    } cases[] = {
        {{5, 72, 70, 90}, {{"", {0, 5}}, {"Names", {72, 70}}, {"Ninety", {90}}}},
        {{10, 120, 1}, {{"", {0, 10, 1}}, {"HundredTwenty", {120}}}},
        {{5, 71, 95}, {{"", {0, 5, 71, 95}}}},
        {{5, 30}, {{"", {0, 5, 30}}}},
        {range(70, 75), {{"", {0}}, {"Names", names}}},
    };
    for (const Case& c : cases) {
        RowChanges changes(wide, 0, c.fields);
        EXPECT_EQ(plan_of(changes), c.plan);
    }
}

class Changes : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        for (int id : {3, 1, 2}) {
            ASSERT_TRUE(wide.prepare_new_record()) << wide.error_text();
            for (int f = 0; f <= 130; ++f)
                if (f >= 70 && f <= 75) wide.record().set_text(f, "Name " + std::to_string(id * 1000 + f));
                else wide.record().set_integer(f, id * 1000 + f);
            ASSERT_TRUE(wide.insert()) << wide.error_text();
        }
    }
    // A look: the changes by the record's F0 ("+" added, "*" its key moved), and those gone.
    struct Look {
        std::map<std::int64_t, std::string> changed;
        std::vector<std::int64_t> gone;
        std::map<std::int64_t, RecordBuffer> records;
    };
    Look look(RowChanges& changes) {
        Look out;
        EXPECT_TRUE(changes.look(
            [&](const RowChanges::Change& c) {
                const std::int64_t id = c.row.record.get_integer(0);
                out.changed[id] = std::string(c.added ? "+" : "") + (c.key_moved ? "*" : "");
                out.records.emplace(id, c.row.record);
            },
            out.gone))
            << wide.error_text();
        return out;
    }
    TableAccess wide{wide_layout()};
};

// The same commits of another program found whichever way the fields are read: a far text held
// by a key, a near number, a far number held by a key of its own, 130 fields (more than a
// statement hands its test); a field written as it was, and one not watched (F130), are no change.
TEST_F(Changes, FindsWhatAnotherProgramChangedHoweverTheFieldsAreRead) {
    const std::vector<std::vector<int>> watches = {{5, 72, 90}, {5, 72, 95, 90}, range(0, 129)};
    for (const std::vector<int>& fields : watches) {
        SCOPED_TRACE(fields.size());
        RowChanges changes(wide, 0, fields);
        Look first = look(changes);
        EXPECT_EQ(first.changed, (std::map<std::int64_t, std::string>{{1000, "+"}, {2000, "+"}, {3000, "+"}}));
        EXPECT_EQ(first.records.at(2000).get_text(72), "Name 2072           ");
        EXPECT_TRUE(look(changes).changed.empty());

        ASSERT_EQ(zrv::testing::run_sqlite3("Wide.sqlite",
                                            "BEGIN;"
                                            "UPDATE Wide SET T72 = 'Changed' WHERE F0 = 1000;"
                                            "UPDATE Wide SET F5 = -5, F90 = F90 WHERE F0 = 2000;"
                                            "UPDATE Wide SET F0 = 4000, F130 = 0 WHERE F0 = 3000;"
                                            "INSERT INTO Wide (F0, F90) VALUES (5000, 7);"
                                            "COMMIT;"),
                  0);
        Look second = look(changes);
        EXPECT_EQ(second.changed, (std::map<std::int64_t, std::string>{{1000, ""}, {2000, ""}, {4000, "*"}, {5000, "+"}}));
        EXPECT_EQ(second.records.at(1000).get_text(72), "Changed             ");
        EXPECT_EQ(second.records.at(2000).get_integer(5), -5);
        EXPECT_EQ(second.records.at(5000).get_integer(90), 7);
        EXPECT_TRUE(second.gone.empty());

        ASSERT_EQ(zrv::testing::run_sqlite3("Wide.sqlite",
                                            "UPDATE Wide SET F90 = 1 WHERE F0 = 1000; UPDATE Wide SET F130 = 1;"
                                            "DELETE FROM Wide WHERE F0 = 5000;"),
                  0);
        Look third = look(changes);
        EXPECT_EQ(third.changed, (std::map<std::int64_t, std::string>{{1000, ""}}));
        EXPECT_EQ(third.gone, std::vector<std::int64_t>{4});

        // As the fixture wrote them, for the next watch.
        ASSERT_EQ(zrv::testing::run_sqlite3("Wide.sqlite",
                                            "UPDATE Wide SET T72 = 'Name 1072', F90 = 1090 WHERE F0 = 1000;"
                                            "UPDATE Wide SET F5 = 2005 WHERE F0 = 2000;"
                                            "UPDATE Wide SET F0 = 3000 WHERE F0 = 4000; UPDATE Wide SET F130 = F0 + 130;"),
                  0);
    }
}

// A key dropped by another program while the table is watched: the next look reads the table
// alone and gives every record again, the change among them.
TEST_F(Changes, AKeyDroppedUnderALookLeavesTheTableToServe) {
    RowChanges changes(wide, 0, {5, 72});
    ASSERT_EQ(plan_of(changes).size(), 2u);
    look(changes);
    ASSERT_EQ(zrv::testing::run_sqlite3("Wide.sqlite", "DROP INDEX Names; UPDATE Wide SET T72 = 'Changed' WHERE F0 = 2000;"), 0);
    Look after = look(changes);
    EXPECT_EQ(after.changed, (std::map<std::int64_t, std::string>{{1000, "+"}, {2000, "+"}, {3000, "+"}}));
    EXPECT_EQ(after.records.at(2000).get_text(72), "Changed             ");
    EXPECT_EQ(plan_of(changes), (Plan{{"", {0, 5, 72}}}));
    EXPECT_TRUE(look(changes).changed.empty());
    EXPECT_TRUE(raised().empty());
}

// A list whose handling of a change throws: the look's read transaction ends (another program
// can checkpoint the whole log), and the next look gives every record again.
TEST_F(Changes, ALookEndedByAnExceptionLeavesNoTransactionAndStartsAfresh) {
    RowChanges changes(wide, 0, {5, 72});
    look(changes);
    ASSERT_EQ(zrv::testing::run_sqlite3("Wide.sqlite", "UPDATE Wide SET T72 = 'Changed' WHERE F0 = 2000;"), 0);
    std::vector<std::int64_t> gone;
    EXPECT_THROW(changes.look([](const RowChanges::Change&) { throw std::runtime_error("handling failed"); }, gone),
                 std::runtime_error);
    EXPECT_EQ(Outside("Wide.sqlite").run("PRAGMA wal_checkpoint(TRUNCATE)"), "0");  // not busy
    Look after = look(changes);
    EXPECT_TRUE(changes.afresh());
    EXPECT_EQ(after.changed, (std::map<std::int64_t, std::string>{{1000, "+"}, {2000, "+"}, {3000, "+"}}));
}

// The list's key held far into the record by a key of the table: a move of it is found in that
// key's part; records at positions below zero and far apart are found there by position.
TEST_F(Changes, AKeyReadFromItsIndexMovesAtSparsePositions) {
    RowChanges changes(wide, 1, {0, 5});
    ASSERT_EQ(plan_of(changes), (Plan{{"", {0, 5}}, {"Names", {70, 71, 72, 73, 74, 75}}}));
    look(changes);
    ASSERT_EQ(zrv::testing::run_sqlite3("Wide.sqlite",
                                        "INSERT INTO Wide (rowid, F0, T70, F5) VALUES (-7, 7000, 'N', 1), (1000000000000, 8000, 'M', "
                                        "2);"),
              0);
    EXPECT_EQ(look(changes).changed, (std::map<std::int64_t, std::string>{{7000, "+"}, {8000, "+"}}));
    ASSERT_EQ(zrv::testing::run_sqlite3("Wide.sqlite",
                                        "UPDATE Wide SET T71 = 'x' WHERE F0 = 7000; UPDATE Wide SET F5 = 3 WHERE F0 = 8000;"
                                        "UPDATE Wide SET T75 = 'y' WHERE F0 = 1000;"),
              0);
    Look moved = look(changes);
    EXPECT_EQ(moved.changed, (std::map<std::int64_t, std::string>{{1000, "*"}, {7000, "*"}, {8000, ""}}));
    EXPECT_EQ(moved.records.at(7000).get_text(71), "x                   ");
    ASSERT_EQ(zrv::testing::run_sqlite3("Wide.sqlite", "DELETE FROM Wide WHERE F0 IN (7000, 8000);"), 0);
    Look removed = look(changes);
    EXPECT_TRUE(removed.changed.empty());
    EXPECT_EQ(removed.gone, (std::vector<std::int64_t>{-7, 1000000000000}));
}

}  // namespace
}  // namespace zrv::store::testing
