// Stepping a tree of 10,000 lambda actions (1,000 groups of 10 under one spawn, the groups
// alternately sequences and spawns) against a plain loop that calls the same callables with
// the same ordering rules. Both runs step 240 frames from a fresh start; the tree is built
// and destroyed outside the timed part. Every allocation made while the tree is stepped is
// counted: by the global operator new below, and by the action pool for the blocks it hands
// out itself.
//
// The headline ratio is the median of paired runs (tree, then loop, or the other way round,
// back to back), so that a change of load on the machine hits both sides of a pair alike.

#include "actions/ActionPool.h"
#include "actions/BaseAction.h"
#include "actions/InfinitySequence.h"
#include "actions/InfinitySpawn.h"
#include "actions/LambdaAction.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"

#include "Instructions.h"
#include "Median.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <random>
#include <vector>

// --- allocation counting ----------------------------------------------------------------

namespace {
bool gCountAllocations = false;
std::size_t gAllocations = 0;

void* allocate(std::size_t size, std::size_t alignment = 0) {
    if (gCountAllocations)
        ++gAllocations;
    if (size == 0)
        size = 1;
    void* p = nullptr;
    if (alignment > alignof(std::max_align_t)) {
        if (posix_memalign(&p, alignment, size) != 0)
            p = nullptr;
    } else {
        p = std::malloc(size);
    }
    if (!p)
        throw std::bad_alloc();
    return p;
}

void* allocateNoThrow(std::size_t size, std::size_t alignment = 0) noexcept {
    try {
        return allocate(size, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t a) {
    return allocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
    return allocate(size, static_cast<std::size_t>(a));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocateNoThrow(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocateNoThrow(size);
}
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocateNoThrow(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocateNoThrow(size, static_cast<std::size_t>(a));
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}

// --- the workload -----------------------------------------------------------------------

namespace {

constexpr int kGroups = 1000;
constexpr int kPerGroup = 10;
constexpr int kFrames = 240;
constexpr float kDt = 1.0f / 60.0f;

// The state one step works on: it runs until its own time is up.
struct StepState {
    float elapsed = 0.0f;
    float limit = 0.0f;
    int calls = 0;
};

// The callable of every step: it counts its calls and is done once its own time is up.
struct TimedStep {
    StepState* state;
    bool operator()(float dt) const {
        ++state->calls;
        state->elapsed += dt;
        return state->elapsed >= state->limit;
    }
};

// The callables and their states, shared by both runs; `rewind` gives both the same start.
// The tree keeps each callable in its lambda action; the plain loop holds the same ones as
// std::function, as a loop over steps of many kinds must.
struct Workload {
    std::vector<StepState> states;
    std::vector<TimedStep> steps;
    std::vector<std::function<bool(float)>> erased;

    Workload() : states(kGroups * kPerGroup) {
        std::mt19937 random(20261222u);
        std::uniform_int_distribution<int> sequenceStep(1, 48); // ten of them last ~240 frames
        std::uniform_int_distribution<int> spawnStep(1, 300);
        steps.reserve(states.size());
        erased.reserve(states.size());
        for (int g = 0; g < kGroups; ++g)
            for (int i = 0; i < kPerGroup; ++i) {
                StepState& state = states[g * kPerGroup + i];
                state.limit = static_cast<float>(isSequence(g) ? sequenceStep(random) : spawnStep(random)) * kDt;
                steps.push_back(TimedStep{&state});
                erased.emplace_back(steps.back());
            }
    }

    static bool isSequence(int group) { return group % 2 == 0; }

    void rewind() {
        for (StepState& s : states) {
            s.elapsed = 0.0f;
            s.calls = 0;
        }
    }

    long totalCalls() const {
        long calls = 0;
        for (const StepState& s : states)
            calls += s.calls;
        return calls;
    }
};

Workload& workload() {
    static Workload w;
    return w;
}

engine::RefPtr<BaseAction> buildTree(const Workload& w) {
    std::vector<BaseAction*> groups;
    std::vector<BaseAction*> children;
    for (int g = 0; g < kGroups; ++g) {
        children.clear();
        for (int i = 0; i < kPerGroup; ++i)
            children.push_back(LambdaAction::create(w.steps[g * kPerGroup + i]));
        if (Workload::isSequence(g))
            groups.push_back(InfinitySequence::create(children));
        else
            groups.push_back(InfinitySpawnAnd::create(children));
    }
    engine::RefPtr<BaseAction> root = InfinitySpawnAnd::create(groups);
    engine::AutoreleasePool::getInstance().drain();
    return root;
}

// The same ordering rules written out by hand: a sequence group calls its current step and
// moves on in the same frame while steps finish; a spawn group calls every unfinished step.
class PlainLoop {
public:
    explicit PlainLoop(const Workload& w)
        : steps_(w.erased), done_(w.erased.size(), 0), cursor_(kGroups, 0) {}

    void frame(float dt) {
        for (int g = 0; g < kGroups; ++g) {
            const int first = g * kPerGroup;
            if (Workload::isSequence(g)) {
                int& cursor = cursor_[g];
                while (cursor < kPerGroup && steps_[first + cursor](dt))
                    ++cursor;
            } else {
                for (int i = first; i < first + kPerGroup; ++i)
                    if (!done_[i])
                        done_[i] = steps_[i](dt);
            }
        }
    }

private:
    const std::vector<std::function<bool(float)>>& steps_;
    std::vector<char> done_;
    std::vector<int> cursor_;
};

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// One timed run of the tree from a fresh start, in seconds; its allocations are counted, and
// with `instructions` its instructions too (under callgrind).
double runTree(Workload& w, std::uint64_t* instructions = nullptr) {
    w.rewind();
    engine::RefPtr<BaseAction> root = buildTree(w);
    const std::size_t pooled = ActionPool::blocksHandedOut();
    const auto start = Clock::now();
    gCountAllocations = true;
    const auto frames = [&] {
        for (int f = 0; f < kFrames; ++f)
            root->step(kDt);
    };
    if (instructions)
        *instructions = bench::instructions(frames);
    else
        frames();
    gCountAllocations = false;
    const auto end = Clock::now();
    gAllocations += ActionPool::blocksHandedOut() - pooled;
    return seconds(start, end);
}

// One timed run of the plain loop from a fresh start, in seconds; with `instructions`, its
// instructions too.
double runLoop(Workload& w, std::uint64_t* instructions = nullptr) {
    w.rewind();
    PlainLoop loop(w);
    const auto start = Clock::now();
    const auto frames = [&] {
        for (int f = 0; f < kFrames; ++f)
            loop.frame(kDt);
    };
    if (instructions)
        *instructions = bench::instructions(frames);
    else
        frames();
    return seconds(start, Clock::now());
}

void BM_ActionTree(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(runTree(workload()));
}

void BM_PlainLoop(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(runLoop(workload()));
}

BENCHMARK(BM_ActionTree)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)->MinTime(0.1);
BENCHMARK(BM_PlainLoop)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)->MinTime(0.1);

// Both make the same calls: each step is called as often by the tree as by the loop.
bool sameCalls() {
    Workload& w = workload();
    runTree(w);
    std::vector<int> tree;
    for (const StepState& s : w.states)
        tree.push_back(s.calls);
    const long treeCalls = w.totalCalls();
    runLoop(w);
    bool same = true;
    for (std::size_t i = 0; i < w.states.size(); ++i)
        same = same && w.states[i].calls == tree[i];
    std::printf("actions tree: %d lambda actions, %d frames, %ld calls (plain loop: %ld calls, %s)\n",
                kGroups * kPerGroup, kFrames, treeCalls, w.totalCalls(), same ? "the same" : "DIFFERENT");
    return same;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (!sameCalls())
        return 1;
    if (bench::countingInstructions()) {
        Workload& w = workload();
        std::uint64_t tree = 0, loop = 0;
        runTree(w, &tree);
        runLoop(w, &loop);
        std::printf("actions tree: instructions of %d frames: tree %.2f M, plain loop %.2f M\n", kFrames,
                    static_cast<double>(tree) / 1e6, static_cast<double>(loop) / 1e6);
        std::printf("actions: ratio %.2f (bar <= 1.5)\n",
                    static_cast<double>(tree) / static_cast<double>(loop ? loop : 1));
        return 0;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    constexpr int kPairs = 101;
    Workload& w = workload();
    std::vector<double> tree, loop, ratios;
    for (int i = 0; i < kPairs; ++i) {
        double t = 0.0, l = 0.0;
        if (i % 2 == 0) {
            t = runTree(w);
            l = runLoop(w);
        } else {
            l = runLoop(w);
            t = runTree(w);
        }
        tree.push_back(t * 1e6);
        loop.push_back(l * 1e6);
        ratios.push_back(t / l);
    }
    std::printf("actions tree: %d paired runs of %d frames, median %.1f us, plain loop %.1f us\n", kPairs,
                kFrames, bench::median(tree), bench::median(loop));
    std::printf("actions tree: allocations while stepping (all runs): %zu\n", gAllocations);
    std::printf("actions: wall time ratio %.2f (for information, the bar holds the instructions)\n",
                bench::median(ratios));
    return bench::rerunCountingInstructions("actions", argc, argv);
}
