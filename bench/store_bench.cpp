// Figures of the table store on real files in a fresh temporary folder: a keyed re-read of a
// ScoreBoard record, a page of 20 KumiteEquipo5 rows in a key order, preparing a new record,
// and the descriptors that 24 threads with all 23 tables in use hold.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <barrier>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "data/dictionary.h"
#include "framework/store/record_view.h"
#include "framework/store/store_context.h"
#include "framework/store/table_access.h"

namespace {

using namespace zrv;
using Clock = std::chrono::steady_clock;

// Runs the work `runs` times, times each run on the steady clock in microseconds, sorts the times
// and returns the one at index size/2. With an even count that is the upper of the two middle
// values: for 4 runs it is the third smallest. Every call in this file passes at least 200 runs.
double median_us(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        auto start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Counts the entries of the Linux /proc/self/fd directory, one per descriptor the process holds.
// It is read the same way for the idle figure and for the peak, so both counts are taken under the
// same conditions.
std::size_t open_descriptors() {
    std::size_t n = 0;
    for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

}  // namespace

int main() {
    // The soft and hard open-file limits before any table is opened. They are printed at the end
    // beside the limits read afterwards, so any change made during the run shows.
    rlimit before{};
    getrlimit(RLIMIT_NOFILE, &before);
    // mkdtemp replaces the XXXXXX in place inside the string's own buffer, so afterwards `folder`
    // holds the real name. The tables below are opened with this folder as the working directory.
    std::string folder = (std::filesystem::temp_directory_path() / "zrv-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) return 1;
    std::filesystem::current_path(folder);

    // A ScoreBoard with 200 bouts; the scoreboard screens re-read one by its first key.
    {
        store::TableAccess sb(data::layout(data::TableId::ScoreBoard));
        for (int i = 0; i < 200; ++i) {
            sb.prepare_new_record();
            sb.record().set_text("SB:FullNameAka", "Competidor " + std::to_string(i));
            sb.insert();
        }
        // Each timed run adds one more record, so the 200 runs bring the table to 400 records
        // before the re-read is timed.
        const double prepare = median_us(200, [&] {
            sb.prepare_new_record();
            sb.insert();
        });
        // The key field is set once. Each of the 20,000 runs then reads the same record again by
        // key 0 into the record buffer.
        sb.record().set_integer("SB:IDCombate", 100);
        const double reread = median_us(20000, [&] { sb.get_by_key(0); });
        std::printf("ScoreBoard keyed re-read into the buffer: median %.1f us (target <= 20)\n", reread);
        std::printf("prepare_new_record + insert (ScoreBoard): median %.1f us (target <= 5000)\n", prepare);
    }

    // KumiteEquipo5 with 500 events; a list pages through them by a compound key.
    {
        const store::TableLayout& layout = data::layout(data::TableId::KumiteEquipo5);
        store::TableAccess ke(layout);
        for (int i = 0; i < 500; ++i) {
            ke.prepare_new_record();
            ke.record().set_text("KE212:Modalidad", "Kumite " + std::to_string(i % 3));
            ke.record().set_text("KE212:Categoria", "Cat " + std::to_string(i % 7));
            ke.record().set_text("KE212:Divicion", "Div " + std::to_string(i % 5));
            ke.insert();
        }
        const int key = layout.key_index("KE212:KeyCategoriaModalidadDiviciones");
        store::RecordView view(ke, key);
        // A first page is read before timing so that next_page has a position to go on from. 500
        // rows make 25 pages of 20; when next_page comes back empty, the run starts over from the
        // first page, so the timed runs keep wrapping round the file.
        view.first_page(20);
        const double page = median_us(2000, [&] {
            if (view.next_page(20).empty()) view.first_page(20);
        });
        const double first = median_us(500, [&] { view.first_page(20); });
        std::printf("KumiteEquipo5 page of 20 rows in key order: median %.1f us next page, %.1f us first page (target <= 1000)\n",
                    page, first);
    }

    // Competidor with 3,000 names in three scripts; a look-up by name finds one typed in another
    // case (a team sheet's look-up as its entry is left).
    {
        const store::TableLayout& layout = data::layout(data::TableId::Competidor);
        store::TableAccess cm(layout);
        // Row i is named stems[i % 15] plus " i". So 1501 % 15 = 1 gives "Петров 1501" and 1500 %
        // 15 = 0 gives "Petrov 1500", while 1502 % 15 = 2 gives "Παπαδόπουλος 1502". "ПЕТРОВА
        // 1501" is stored under no row.
        const char* stems[] = {"Petrov",   "Петров",    "Παπαδόπουλος", "Ivanov",   "Иванов", "Βλάχος", "Smirnov",     "Смирнов",
                               "Νικολάου", "Kuznetsov", "Кузнецов",     "Γεωργίου", "Popov",  "Попов",  "Αγγελόπουλος"};
        for (int i = 0; i < 3000; ++i) {
            cm.prepare_new_record();
            cm.record().set_text("CM:FullNameC", std::string(stems[i % 15]) + " " + std::to_string(i));
            cm.insert();
        }
        const int key = layout.key_index("CM:KeyFullNameC");
        // Each run puts the name in the key field and looks it up by the name key. Only this
        // set-and-read is timed.
        const auto look_up = [&](const char* name) {
            return median_us(2000, [&] {
                cm.record().set_text("CM:FullNameC", name);
                cm.get_by_key(key);
            });
        };
        // Two names by turns: neither finds the file as the last look-up did.
        const auto by_turns = [&](const char* one, const char* two) {
            // turn is raised before the modulo, so the odd turns use `one` and the even turns use
            // `two`. 1516 % 15 = 1, so "Петров 1516" is stored too.
            int turn = 0;
            return median_us(2000, [&] {
                cm.record().set_text("CM:FullNameC", ++turn % 2 ? one : two);
                cm.get_by_key(key);
            });
        };
        std::printf(
            "Competidor look-up by name of 3000: median %.1f us as stored, %.1f us A-Z in another case, %.1f us Cyrillic in "
            "another case, %.1f us Greek in another case, %.1f us not found\n",
            look_up("Петров 1501"), look_up("PETROV 1500"), look_up("ПЕТРОВ 1501"), look_up("ΠΑΠΑΔΌΠΟΥΛΟΣ 1502"),
            look_up("ПЕТРОВА 1501"));
        std::printf(
            "Competidor look-up by name of 3000, two names by turns: median %.1f us Cyrillic in another case, %.1f us not found\n",
            by_turns("ПЕТРОВ 1501", "ПЕТРОВ 1516"), by_turns("ПЕТРОВА 1501", "ПЕТРОВА 1516"));
    }

    // 24 threads, each with all 23 tables in use at once.
    {
        const std::size_t idle = open_descriptors();
        std::size_t peak = 0;
        // The barrier counts 25 parties: the 24 workers and the main thread. At the first meeting
        // every table is open. At the second the workers are allowed to finish, which destroys
        // their tables only after main has taken its count.
        std::barrier sync(25);
        std::vector<std::thread> threads;
        for (int t = 0; t < 24; ++t)
            threads.emplace_back([&] {
                std::vector<std::unique_ptr<store::TableAccess>> tables;
                for (data::TableId id : data::dictionary_order()) {
                    tables.push_back(std::make_unique<store::TableAccess>(data::layout(id)));
                    // Each table is read by key 0 so that its files are in use while the count is
                    // taken.
                    tables.back()->get_by_key(0);
                }
                sync.arrive_and_wait();  // all open
                sync.arrive_and_wait();  // counted
            });
        sync.arrive_and_wait();
        peak = open_descriptors();
        sync.arrive_and_wait();
        for (auto& t : threads) t.join();
        rlimit now{};
        getrlimit(RLIMIT_NOFILE, &now);
        std::printf("24 threads x 23 tables: %zu descriptors in use (%zu idle), open-file limit %llu (was %llu, hard %llu)\n", peak,
                    idle, static_cast<unsigned long long>(now.rlim_cur), static_cast<unsigned long long>(before.rlim_cur),
                    static_cast<unsigned long long>(now.rlim_max));
    }

    // Leaves the folder before removing it, since it is still the working directory.
    std::filesystem::current_path("/");
    std::filesystem::remove_all(folder);
    return 0;
}
