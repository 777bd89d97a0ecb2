// The search order's ranking kept across commits of another program, against a ranking read
// afresh.
#include "live/search_ranking.h"

#include <utility>

#include "tests/framework/store/store_fixture.h"

namespace zrv::live {
namespace {

using store::testing::BoutTable;
using store::testing::Outside;

class Ranking : public store::testing::StoreTest {
protected:
    // Ranked by the event, best first; rows of equal events in the order of their names.
    std::vector<std::int64_t> read(SearchRanking& ranking, std::function<void()> while_scoring = {}) {
        store::RecordView view(table, store::testing::KEY_NAME);
        const bool ok = ranking.read(view, {store::testing::EVENT}, [&](const store::RecordView::Row& row) {
            if (while_scoring) std::exchange(while_scoring, {})();
            return SearchRanking::Score{.score = static_cast<int>(row.record.get_integer(store::testing::EVENT))};
        });
        EXPECT_TRUE(ok) << table.error_text();
        return ranking.positions();
    }
    std::vector<std::int64_t> afresh() {
        SearchRanking fresh;
        return read(fresh);
    }
    BoutTable table;
};

// A commit that lands between the look at the rows and the read of the key order moves a key
// the look did not see; it is undone before the next read, whose look then finds that row as it
// kept it.
// Doubted, that read sorts by the key order again and agrees with a ranking read afresh.
TEST_F(Ranking, ADoubtedReadAgreesWithARankingReadAfresh) {
    for (const char* name : {"a", "b", "c"}) add(table, name, 1);
    SearchRanking kept;
    read(kept);
    ASSERT_EQ(kept.positions(), afresh());
    Outside outside;
    ASSERT_EQ(outside.run("INSERT INTO Bout (ID, Event, Name, Queue, Code) VALUES (10, 1, 'd', '1', 'X1')"), "");
    // The new row is scored while the look runs: the commit lands then.
    read(kept, [&] { ASSERT_EQ(outside.run("UPDATE Bout SET Name = 'z' WHERE Name = 'a'"), ""); });
    kept.doubt();  // as its list does, finding the file's stamp moved during the read
    ASSERT_EQ(outside.run("UPDATE Bout SET Name = 'a' WHERE Name = 'z'"), "");
    EXPECT_EQ(read(kept), afresh());
    ASSERT_EQ(outside.run("UPDATE Bout SET Event = 2 WHERE Name = 'c'"), "");
    EXPECT_EQ(read(kept), afresh());
}

}  // namespace
}  // namespace zrv::live
