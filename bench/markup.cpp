// Lays out the win popup's coins markup into its frame, as every win does.
#include "app/GameSession.h"
#include "toolkit/markup/SHView.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Image.h"
#include "engine/scene/Director.h"

#include "Median.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Measures laying out a line of markup with a coin count and an icon, first under the benchmark
// library, then in a hand-timed loop that prints the median. Both share one view, whose content is
// set again for each sample, and drain the autorelease pool between samples, outside the timed
// span. The column widths add up to the full row: 10 + 40 + 10 + 30 + 10 = 100 %.
std::string coinsMarkup(int coins) {
    return "<div>            <div width='10%'></div>            <div width='40%'>                <font "
           "face='circe_extrabold.ttf' vallign='center' hallign='right' size='240' color='#FFFFFF'>" +
           std::to_string(coins) +
           "</font>            </div>            <div width='10%'></div>            <div width='30%' >       "
           " "
           "        <img src='ui/2_coin_icon.png' vallign='center' hallign='center'/>            </div>      "
           " "
           "     <div width='10%'></div>        </div>";
}

// The icon must be on disk before markup naming it is laid out, since its folder is one of the
// session's search paths. The process id in the folder name keeps concurrent runs apart.
struct Setup {
    Setup() {
        folder = std::filesystem::temp_directory_path() / ("bench-markup-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "ui");
        engine::Image icon;
        // 48 × 48 pixels of four bytes each, 9216 bytes, all 255.
        icon.initWithRawData(std::vector<std::uint8_t>(48 * 48 * 4, 255), 48, 48);
        icon.saveToFile((folder / "ui/2_coin_icon.png").string());
        GameSession::Setup setup;
        setup.searchPaths = {std::string(BOUNCE_CONTENT_DIR) + "/fonts", folder.string()};
        setup.windowSize = {720, 1280};
        session = std::make_unique<GameSession>(std::move(setup));
        view = SHView::create();
        // This reference holds the view across the pool drains between samples; the destructor
        // gives it back.
        view->retain();
        view->setContentSize({360, 120}); // the coins frame at the phone profile
    }
    ~Setup() {
        // The view goes while the session still exists, and the folder goes last.
        view->release();
        session.reset();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::unique_ptr<GameSession> session;
    SHView* view = nullptr;
};

void BM_coinsMarkup(benchmark::State& state, Setup& setup) {
    int coins = 0;
    for (auto _ : state) {
        // The count runs 1 to 4999, then 0, so the text differs from one iteration to the next.
        // Building the string is timed here, unlike in main's loop.
        benchmark::DoNotOptimize(setup.view->setHtml(coinsMarkup(++coins % 5000)));
        state.PauseTiming();
        engine::AutoreleasePool::getInstance().drain();
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char** argv) {
    Setup setup;
    benchmark::RegisterBenchmark("coins_markup", [&](benchmark::State& s) { BM_coinsMarkup(s, setup); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    std::vector<double> samples;
    // Counts go from 0 to 3500 in steps of 7, covering one to four digits.
    for (int i = 0; i < 501; ++i) {
        const std::string markup = coinsMarkup(i * 7);
        const auto start = std::chrono::steady_clock::now();
        const bool ok = setup.view->setHtml(markup);
        const auto end = std::chrono::steady_clock::now();
        engine::AutoreleasePool::getInstance().drain();
        if (!ok || setup.view->getChildrenCount() != 1) {
            std::printf("markup: the coins markup did not lay out\n");
            return 1;
        }
        samples.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::printf("markup: median %.1f us (bar <= 200)\n", bench::median(samples));
    return 0;
}
