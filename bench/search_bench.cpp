// The search's and the locators' text work alone, on one thread and on four at once: the fuzzy
// score of 10,000 rows (names in many scripts, accented and not) against a query, and the
// folding of those rows' texts as a locator compares them. Prints CPU nanoseconds per row.
#include <cstdio>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "framework/services/text_matcher.h"

using namespace zrv;

namespace {

double cpu_ns() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e9 + static_cast<double>(t.tv_nsec);
}

std::vector<std::string> rows(int total) {
    static const char* const names[] = {"Luis Hernández", "Nguyễn Văn Đặng", "İlkay Işıkçı",  "Ayşe Yılmaz", "Ελένη Παπαδοπούλου",
                                        "Иванов Пётр",    "Łukasz Szőke",    "Competitor 42", "山田 太郎",   "Kata Individual"};
    std::vector<std::string> out;
    for (int i = 0; i < total; ++i) out.push_back(std::to_string(i) + " EV-" + std::to_string(i % 97) + " " + names[i % 10]);
    return out;
}

// CPU nanoseconds per row of `work` over every row, `threads` threads at once.
template <class Work>
double per_row(const std::vector<std::string>& all, int threads, int rounds, Work work) {
    const double t = cpu_ns();
    std::vector<std::thread> running;
    for (int k = 0; k < threads; ++k)
        running.emplace_back([&] {
            for (int r = 0; r < rounds; ++r)
                for (const std::string& row : all) work(row);
        });
    for (std::thread& th : running) th.join();
    return (cpu_ns() - t) / (static_cast<double>(all.size()) * rounds * threads);
}

}  // namespace

int main() {
    const std::vector<std::string> all = rows(10000);
    TextMatcher matcher;
    matcher.initialize();
    volatile std::size_t sink = 0;
    for (const int threads : {1, 4}) {
        for (const char* query : {"competitor 42", "nguyen dang", "ILKAY ISIKCI", "ελενη"}) {
            const double ns = per_row(all, threads, 5, [&](const std::string& row) { sink = sink + matcher.score(query, row); });
            std::printf("score of a row against \"%s\", %d thread(s): %.0f ns\n", query, threads, ns);
        }
        const double ns = per_row(all, threads, 5, [&](const std::string& row) { sink = sink + TextMatcher::folded(row).size(); });
        std::printf("a row folded as a locator compares it, %d thread(s): %.0f ns\n", threads, ns);
    }
}
