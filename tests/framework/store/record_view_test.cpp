#include "framework/store/record_view.h"

#include "tests/framework/store/store_fixture.h"

namespace zrv::store::testing {
namespace {

using View = StoreTest;

std::string names(const std::vector<RecordView::Row>& rows) {
    std::string out;
    for (const auto& r : rows) {
        std::string n = r.record.get_text(NAME);
        n.erase(n.find_last_not_of(' ') + 1);
        out += (out.empty() ? "" : ",") + n + std::to_string(r.record.get_integer(EVENT));
    }
    return out;
}

class ViewTest : public View {
protected:
    void SetUp() override {
        View::SetUp();
        // event, name: the order of the compound key is event up, name down, then as added
        for (auto [name, event] : {std::pair{"b", 1}, {"A", 2}, {"c", 1}, {"a", 2}, {"B", 1}, {"d", 3}, {"b", 1}})
            add(table, name, event);
    }
    BoutTable table;
};

TEST_F(ViewTest, ReadsInKeyOrderWithDescendingPartsAndStableTies) {
    RecordView view(table, KEY_EVENT_NAME);
    EXPECT_EQ(names(view.first_page(10)), "c1,b1,B1,b1,A2,a2,d3");
    RecordView by_name(table, KEY_NAME);
    EXPECT_EQ(names(by_name.first_page(10)), "A2,a2,b1,B1,b1,c1,d3");
    RecordView by_number(table, KEY_ID);
    EXPECT_EQ(names(by_number.first_page(3)), "b1,d3,B1");  // numbers 7, 6, 5
}

TEST_F(ViewTest, PagesBothWaysAndRefillsAroundARecord) {
    RecordView view(table, KEY_EVENT_NAME);
    EXPECT_EQ(names(view.first_page(3)), "c1,b1,B1");
    EXPECT_EQ(names(view.next_page(3)), "b1,A2,a2");
    EXPECT_EQ(names(view.next_page(3)), "d3");
    EXPECT_EQ(names(view.next_page(3)), "");
    EXPECT_EQ(names(view.previous_page(3)), "b1,A2,a2");
    EXPECT_EQ(names(view.previous_page(3)), "c1,b1,B1");
    EXPECT_EQ(names(view.previous_page(3)), "");
    EXPECT_EQ(names(view.last_page(2)), "a2,d3");
    EXPECT_EQ(names(view.previous_page(4)), "b1,B1,b1,A2");

    auto all = view.first_page(10);
    std::int64_t third = all[2].position;  // B1
    EXPECT_EQ(names(view.page_from(third, 2)), "B1,b1");
    EXPECT_EQ(names(view.page_around(third, 4, 1)), "b1,B1,b1,A2");
    EXPECT_EQ(names(view.page_around(all[0].position, 3, 2)), "c1,b1,B1");
    ASSERT_TRUE(table.get_by_position(third));
    EXPECT_EQ(table.record().get_text(NAME), "B         ");
}

TEST_F(ViewTest, KeepsToItsRangeAndFilter) {
    table.record().set_integer(EVENT, 1);
    RecordView view(table, KEY_EVENT_NAME);
    view.set_range(1);
    EXPECT_EQ(names(view.first_page(10)), "c1,b1,B1,b1");
    EXPECT_EQ(names(view.last_page(2)), "B1,b1");
    view.set_filter([](const RecordBuffer& r) { return r.get_text(NAME)[0] == 'b'; });
    EXPECT_EQ(names(view.first_page(1)), "b1");
    EXPECT_EQ(names(view.next_page(1)), "b1");
    EXPECT_EQ(names(view.next_page(1)), "");
    EXPECT_EQ(view.count(), 2);
    RecordView unfiltered(table, KEY_NAME);
    EXPECT_EQ(unfiltered.count(), 7);
}

// The rows before a record, counted by the file, are its index in the order a read gives:
// across descending parts and equal keys, and within a range.
TEST_F(ViewTest, CountsTheRowsBeforeARecordAsTheOrderStands) {
    RecordView view(table, KEY_EVENT_NAME);
    const auto all = view.first_page(10);  // c1,b1,B1,b1,A2,a2,d3
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(view.count_before(all[i].position), static_cast<std::int64_t>(i));
    }
    EXPECT_EQ(view.count(), 7);
    table.record().set_integer(EVENT, 2);
    RecordView two(table, KEY_EVENT_NAME);
    two.set_range(1);
    EXPECT_EQ(two.count(), 2);
    EXPECT_EQ(two.count_before(all[5].position), 1);  // a2 after A2
    EXPECT_EQ(two.count_before(999), std::nullopt);   // no such record
}

TEST_F(ViewTest, AFilterSkippingManyRowsStillFillsThePage) {
    for (int i = 0; i < 150; ++i) add(table, "z", 9);
    RecordView view(table, KEY_NAME);
    view.set_filter([](const RecordBuffer& r) { return r.get_integer(EVENT) != 9; });
    EXPECT_EQ(names(view.last_page(2)), "c1,d3");
    EXPECT_EQ(view.count(), 7);
}

// A table of more columns than a scan can ask about within its statement.
const TableLayout& wide_layout() {
    static const TableLayout layout = [] {
        TableLayout l;
        l.name = l.stored_name = l.label = "Wide";
        l.prefix = "WD";
        for (int f = 0; f <= 130; ++f) {
            l.fields.push_back({"WD:F" + std::to_string(f), FieldKind::Long, 4, 0, 0, l.record_size, 0, -1});
            l.record_size += 4;
        }
        l.keys.push_back({"WD:Key", "Key", {{0, false}}, true, true, false, false});
        place_cells(l);
        return l;
    }();
    return layout;
}

// A scan gives every row's position and images of its key and fields, and decodes the rows it
// is asked for at once: for a few fields, asked within the statement, and for more fields than
// that takes (the key's among them again), asked of every row the statement gives.
TEST_F(View, ScansAFewFieldsOrMoreThanTheStatementAsksAbout) {
    TableAccess wide(wide_layout());
    for (int id : {3, 1, 2}) {
        ASSERT_TRUE(wide.prepare_new_record()) << wide.error_text();
        for (int f = 0; f <= 130; ++f) wide.record().set_integer(f, id * 1000 + f);
        ASSERT_TRUE(wide.insert()) << wide.error_text();
    }
    std::vector<int> all;
    for (int f = 0; f <= 130; ++f) all.push_back(f);
    for (const std::vector<int>& fields : {std::vector<int>{7, 130}, all}) {
        SCOPED_TRACE(fields.size());
        const auto scan = [&](std::int64_t wanted) {
            RecordView view(wide, 0);
            std::vector<std::pair<std::int64_t, std::string>> images;
            std::vector<RecordBuffer> decoded;
            EXPECT_TRUE(view.scan(
                fields,
                [&](const RecordView::Scanned& row) {
                    images.emplace_back(row.position, std::string(row.key) + "|" + std::string(row.fields));
                    return row.position == wanted;
                },
                [&](const RecordView::Row& row) { decoded.push_back(row.record); }));
            EXPECT_EQ(decoded.size(), 1u);
            for (const RecordBuffer& r : decoded)
                for (const int f : fields) EXPECT_EQ(r.get_integer(f), 1000 + f);
            return images;
        };
        const auto before = scan(2);  // the record of id 1
        ASSERT_EQ(before.size(), 3u);
        EXPECT_EQ(before[0].first, 1);
        EXPECT_EQ(before[2].first, 3);
        // Another program writes one row as it was and changes a field of another: only that one's
        // image moves.
        Outside outside("Wide.sqlite");
        ASSERT_EQ(outside.run("UPDATE Wide SET F7 = F7 WHERE rowid = 3; UPDATE Wide SET F130 = 0 WHERE rowid = 1"), "");
        const auto after = scan(2);
        ASSERT_EQ(after.size(), 3u);
        EXPECT_NE(after[0].second, before[0].second);
        EXPECT_EQ(after[1].second, before[1].second);
        EXPECT_EQ(after[2].second, before[2].second);
        ASSERT_EQ(outside.run("UPDATE Wide SET F130 = 3130 WHERE rowid = 1"), "");
    }
}

}  // namespace
}  // namespace zrv::store::testing
