// SPDX-License-Identifier: MIT
// The state grid's bulk operations against their physical limits: SetState inside an update bracket
// against a plain store loop, and Scroll against one memmove of the whole grid.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "ArrayOnForm.h"
#include "Ratios.h"
#include "qxLEDArray1_3.h"
#include "vcl/Forms.h"

namespace {

// The values a contour tick writes: cheap to compute, different per LED.
inline int StateFor(int I, int J, int64_t Tick) { return int((I ^ J) + Tick); }

// Each pass writes every LED of a patterned columns x rows array through SetState, all between one
// BeginUpdate and one EndUpdate; Tick grows by one per pass, so (I ^ J) + Tick gives every LED a
// value one above the pass before.
void BM_SetStateInBracket(benchmark::State& State) {
    const int Columns = int(State.range(0)), Rows = int(State.range(1));
    ArrayOnForm A(Columns, Rows, true);
    int64_t Tick = 0;
    for (auto _ : State) {
        A.LED->BeginUpdate();
        for (int J = 0; J < Rows; ++J)
            for (int I = 0; I < Columns; ++I) A.LED->SetState(I, J, StateFor(I, J, Tick));
        A.LED->EndUpdate();
        ++Tick;
    }
    // Reading one state after the loop keeps the array's stores from being treated as dead.
    benchmark::DoNotOptimize(A.LED->GetState(0, 0));
    // One item per LED per pass: 250 x 150 gives 37,500 items an iteration.
    State.SetItemsProcessed(State.iterations() * int64_t(Columns) * Rows);
}

// Peer: the same values stored row-major into a plain vector of the same size.
void BM_SetStatePeer_StoreLoop(benchmark::State& State) {
    const int Columns = int(State.range(0)), Rows = int(State.range(1));
    // The product is taken in size_t, so large grids cannot overflow int when sizing the vector.
    std::vector<int32_t> Grid(size_t(Columns) * size_t(Rows));
    int64_t Tick = 0;
    for (auto _ : State) {
        int32_t* Data = Grid.data();
        benchmark::DoNotOptimize(Grid.data()); // (a non-const pointer here miscompiles with GCC 12)
        // Row-major, as the array is filled: with 250 columns, LED (3, 2) lands at index 3 + 2 *
        // 250 = 503.
        for (int J = 0; J < Rows; ++J)
            for (int I = 0; I < Columns; ++I)
                Data[size_t(I) + size_t(J) * size_t(Columns)] = StateFor(I, J, Tick);
        // Makes the stores count as visible, so the loop is not dropped for writing memory nobody
        // reads.
        benchmark::ClobberMemory();
        ++Tick;
    }
    State.SetItemsProcessed(State.iterations() * int64_t(Columns) * Rows);
}

// The bulk interface: each row's states written through StateRow.
void BM_StateRowInBracket(benchmark::State& State) {
    const int Columns = int(State.range(0)), Rows = int(State.range(1));
    ArrayOnForm A(Columns, Rows, true);
    int64_t Tick = 0;
    for (auto _ : State) {
        A.LED->BeginUpdate();
        for (int J = 0; J < Rows; ++J) {
            // StateRow hands out row J's states as a span, so each value is stored directly with
            // no per-LED call; the bracket is the same as in the SetState row.
            const std::span<int32_t> Row = A.LED->StateRow(J);
            for (int I = 0; I < Columns; ++I) Row[size_t(I)] = StateFor(I, J, Tick);
        }
        A.LED->EndUpdate();
        ++Tick;
    }
    benchmark::DoNotOptimize(A.LED->GetState(0, 0));
    State.SetItemsProcessed(State.iterations() * int64_t(Columns) * Rows);
}

// All three rows use 250 x 150, the size the ratios at the end compare.
BENCHMARK(BM_SetStateInBracket)->Args({250, 150});
BENCHMARK(BM_StateRowInBracket)->Args({250, 150});
BENCHMARK(BM_SetStatePeer_StoreLoop)->Args({250, 150});

void BM_Scroll(benchmark::State& State) {
    const int Columns = int(State.range(0)), Rows = int(State.range(1));
    // DX and DY are signed shifts; the grid is never reset, so each Scroll works on what the
    // previous one left.
    const int DX = int(State.range(2)), DY = int(State.range(3));
    ArrayOnForm A(Columns, Rows, true);
    for (auto _ : State) A.LED->Scroll(DX, DY);
    benchmark::DoNotOptimize(A.LED->GetState(0, 0));
    // Bytes are the whole grid of 4-byte states per call, 250 x 150 x 4 = 150,000, the same count
    // the memmove peer moves.
    State.SetBytesProcessed(State.iterations() * int64_t(Columns) * Rows * int64_t(sizeof(int32_t)));
}

// Peer: one memmove of the whole grid into a second buffer of the same size.
void BM_ScrollPeer_Memmove(benchmark::State& State) {
    const size_t Count = size_t(State.range(0)) * size_t(State.range(1));
    // Swapping the vectors after each copy sends the next memmove back the other way between the
    // same two buffers.
    std::vector<int32_t> From(Count, 1), To(Count);
    for (auto _ : State) {
        std::memmove(To.data(), From.data(), Count * sizeof(int32_t));
        benchmark::ClobberMemory();
        From.swap(To);
    }
    State.SetBytesProcessed(State.iterations() * int64_t(Count * sizeof(int32_t)));
}

// ArgNames build names such as BM_Scroll/cols:250/rows:150/dx:1/dy:0, which the ratio list below
// spells out; both must change together.
BENCHMARK(BM_Scroll)
    ->ArgNames({"cols", "rows", "dx", "dy"})
    ->Args({250, 150, 1, 0})
    ->Args({250, 150, -5, 0})
    ->Args({250, 150, 0, 1})
    ->Args({250, 150, 3, -2})
    ->Args({1000, 1000, 1, 0})
    ->Args({1000, 1000, -5, 0})
    ->Args({1000, 1000, 0, 1})
    ->Args({1000, 1000, 3, -2});
// One peer per grid size; every scroll case of that size is set against it.
BENCHMARK(BM_ScrollPeer_Memmove)->ArgNames({"cols", "rows"})->Args({250, 150})->Args({1000, 1000});

// SetState is held to 3 times the store loop, StateRow to 1.2 times; each scroll case is paired
// with the memmove of its size under an empty goal string.
const bool ModelRatios =
    AddBenchRatio({"BM_SetStateInBracket/250/150", "BM_SetStatePeer_StoreLoop/250/150", "<= 3"}) &&
    AddBenchRatio({"BM_StateRowInBracket/250/150", "BM_SetStatePeer_StoreLoop/250/150", "<= 1.2"}) &&
    AddBenchRatio({"BM_Scroll/cols:250/rows:150/dx:1/dy:0", "BM_ScrollPeer_Memmove/cols:250/rows:150", ""}) &&
    AddBenchRatio(
        {"BM_Scroll/cols:250/rows:150/dx:-5/dy:0", "BM_ScrollPeer_Memmove/cols:250/rows:150", ""}) &&
    AddBenchRatio({"BM_Scroll/cols:250/rows:150/dx:0/dy:1", "BM_ScrollPeer_Memmove/cols:250/rows:150", ""}) &&
    AddBenchRatio(
        {"BM_Scroll/cols:250/rows:150/dx:3/dy:-2", "BM_ScrollPeer_Memmove/cols:250/rows:150", ""}) &&
    AddBenchRatio(
        {"BM_Scroll/cols:1000/rows:1000/dx:1/dy:0", "BM_ScrollPeer_Memmove/cols:1000/rows:1000", ""}) &&
    AddBenchRatio(
        {"BM_Scroll/cols:1000/rows:1000/dx:-5/dy:0", "BM_ScrollPeer_Memmove/cols:1000/rows:1000", ""}) &&
    AddBenchRatio(
        {"BM_Scroll/cols:1000/rows:1000/dx:0/dy:1", "BM_ScrollPeer_Memmove/cols:1000/rows:1000", ""}) &&
    AddBenchRatio(
        {"BM_Scroll/cols:1000/rows:1000/dx:3/dy:-2", "BM_ScrollPeer_Memmove/cols:1000/rows:1000", ""});

} // namespace
