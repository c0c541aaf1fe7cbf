// Packing and reading, without a transport.

#include <bench/allocations.h>
#include <bench/require.h>
#include <tests/support/filler.h>
#include <vornproto/vornproto.h>

#include <benchmark/benchmark.h>

namespace {

using benchmark::Counter;
using benchmark::State;

/// Times the step, and reports how often it claims heap memory.
template <class Step> void Measure(State& state, Step step) {
    std::uint64_t allocations = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        // CountAllocations() belongs to the calling thread and only grows, so the difference is
        // what step() claimed on this thread, without the loop's own work.
        const std::uint64_t before = CountAllocations();
        Require(step(), "a write or a read");
        allocations += CountAllocations() - before;
    }
    // The sum is divided by the iterations only when reported: 3,000 claims over 1,000 iterations
    // show as 3.
    state.counters["allocations"] = Counter(static_cast<double>(allocations), Counter::kAvgIterations);
}

// The object is packed once, untimed. Each iteration then reads the same bytes into a new T, so
// building and destroying that T is part of the figure.
template <class T> void MeasureRead(State& state, const T& object) {
    CCmdPackager packager;
    Require(object.Write(&packager), "a write");
    Measure(state, [&] {
        packager.Reset();
        return T().Read(&packager);
    });
}

// The packager is made and destroyed inside the step, so whatever memory it claims counts in every
// iteration.
template <class T> void MeasureWriteIntoNewPackager(State& state, const T& object) {
    Measure(state, [&] {
        CCmdPackager packager;
        return object.Write(&packager);
    });
}

void SmallCommand_PackAndDispatch(State& state) {
    std::int64_t delivered = 0;
    CCmdAnalyser analyser;
    // The callback captures nothing. The address of `delivered` reaches it as the first number
    // given to Analyse().
    analyser.Install(CCmdKeyEvent::kID, CCmdKeyEvent::CCmdKeyEvent_Process,
                     [](CCmdHead*, unsigned long count, unsigned long) { ++*reinterpret_cast<std::int64_t*>(count); });
    Measure(state, [&] {
        CCmdKeyEvent key;
        key.m_Byte2 = 38;
        CCmdPackager packager;
        unsigned char frame[64];
        if (!key.Write(&packager)) return false;
        analyser.Analyse(frame, packager.Pack(frame, sizeof frame), reinterpret_cast<unsigned long>(&delivered), 0);
        return true;
    });
    // The step doesn't look at what Analyse() did, so this is where a command that was dropped, or
    // dispatched twice, would show.
    Require(delivered == static_cast<std::int64_t>(state.iterations()), "a dispatch");
    // The counter still holds the undivided sum here, so a single claim in a million iterations is
    // enough to fail.
    Require(state.counters["allocations"] == 0, "packing and dispatching without the heap");
}
BENCHMARK(SmallCommand_PackAndDispatch);

/// Ten entries in each of its lists and maps.
AccountData FullAccount() {
    AccountData account;
    test::Filler({.outerCount = 10, .innerCount = 10})(account);
    return account;
}

void Account_Write(State& state) { MeasureWriteIntoNewPackager(state, FullAccount()); }
BENCHMARK(Account_Write);

void Account_Read(State& state) { MeasureRead(state, FullAccount()); }
BENCHMARK(Account_Read);

/// Also has the time reported for each row.
GT_ReadGoodsTable_Reply GoodsTable(State& state) {
    const auto rows = static_cast<std::size_t>(state.range(0));
    // The rate is rows times iterations over time, and the inversion makes it time per row: 1,000
    // rows in 2 ms give 2 µs.
    state.counters["per_row"] =
        Counter(static_cast<double>(rows), Counter::kIsIterationInvariantRate | Counter::kInvert);
    GT_ReadGoodsTable_Reply table;
    table.m_Column1.assign(rows, L"20231025112244001");
    table.m_Column2.assign(rows, L"体感游戏手柄套装");
    table.m_Column3.assign(rows, L"配件");
    table.m_Column4.assign(rows, L"2023-10-25 11:22:44");
    table.m_Column5.assign(rows, L"已发货");
    table.m_Column6.assign(rows, 199);
    table.m_Column7.assign(rows, 40);
    return table;
}

void Table_WriteIntoNewPackager(State& state) { MeasureWriteIntoNewPackager(state, GoodsTable(state)); }
BENCHMARK(Table_WriteIntoNewPackager)->Arg(1'000)->Arg(100'000);

void Table_Read(State& state) { MeasureRead(state, GoodsTable(state)); }
BENCHMARK(Table_Read)->Arg(1'000)->Arg(100'000);

// A static reply keeps the big block off the stack and the returned reference valid. Each call
// fills it again with the same content.
const TU_ToolFileBlockReply& FullBlock() {
    static TU_ToolFileBlockReply reply;
    reply.m_Block.fill('x');
    reply.m_BlockLength = static_cast<int>(reply.m_Block.size());
    return reply;
}

void FileBlock_WriteIntoReusedPackager(State& state) {
    const TU_ToolFileBlockReply& reply = FullBlock();
    CCmdPackager packager;
    // One write ahead of the clock keeps the packager's first growth out of the figure.
    Require(reply.Write(&packager), "a write");
    Measure(state, [&] {
        packager.Clear();
        return reply.Write(&packager);
    });
}
BENCHMARK(FileBlock_WriteIntoReusedPackager);

// The floor to compare the block's write with: a bare copy of as many bytes. Nothing reads the
// target, so DoNotOptimize keeps the compiler from dropping the copy.
void FileBlock_Memcpy(State& state) {
    const auto& block = FullBlock().m_Block;
    std::vector<char> target(block.size());
    Measure(state, [&] {
        benchmark::DoNotOptimize(std::memcpy(target.data(), block.data(), block.size()));
        return true;
    });
}
BENCHMARK(FileBlock_Memcpy);

} // namespace
