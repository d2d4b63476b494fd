// SPDX-License-Identifier: MIT
// Shared pieces of the LED-array model tests: the array on a form (LEDArrayFixture.h), an array whose
// window counts every repaint request, a frozen clock, and the reference of the random generator's draws.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "LEDArrayFixture.h"
#include "qxLEDArray1_3.h"
#include "vcl/SysUtils.h"

namespace model_test {

// Counts the repaint requests that reach a window (each one schedules a repaint on its peer).
struct TRequestLog {
    int Requests = 0;
};

class TCountingPeer : public vcl::TWindowPeer {
  public:
    explicit TCountingPeer(std::shared_ptr<TRequestLog> Log) : FLog(std::move(Log)) {}
    void SetBounds(const vcl::TRect&) override {}
    void SetVisible(bool) override {}
    void ScheduleRepaint() override { ++FLog->Requests; }
    void Present(const vcl::TRect&) override {}
    [[nodiscard]] void* NativeContainer() const override { return nullptr; }

  private:
    std::shared_ptr<TRequestLog> FLog;
};

// An array whose window reports its repaint requests to a log that outlives the array.
class TCountedLEDArray : public TqxLEDArray {
  public:
    TCountedLEDArray(vcl::TComponent* AOwner, std::shared_ptr<TRequestLog> Log)
        : TqxLEDArray(AOwner), FLog(std::move(Log)) {}

  protected:
    std::unique_ptr<vcl::TWindowPeer> CreatePeer() override { return std::make_unique<TCountingPeer>(FLog); }

  private:
    std::shared_ptr<TRequestLog> FLog;
};

// Freezes the time of day for the lifetime of the object, so Randomize seeds predictably.
class TFrozenClock {
  public:
    explicit TFrozenClock(uint32_t Milliseconds) {
        vcl::SetTimeOfDayClock([Milliseconds] { return Milliseconds; });
    }
    ~TFrozenClock() { vcl::SetTimeOfDayClock({}); }
    TFrozenClock(const TFrozenClock&) = delete;
    TFrozenClock& operator=(const TFrozenClock&) = delete;
};

// The generator's draws written out independently: seed = seed * 134775813 + 1 (mod 2^32), then
// (Range * seed) >> 32, starting from Seed.
inline std::vector<int> ReferenceDraws(uint32_t Seed, int Range, size_t Count) {
    std::vector<int> Draws;
    for (size_t K = 0; K < Count; ++K) {
        Seed = Seed * 134775813u + 1u;
        Draws.push_back(Range <= 0 ? 0 : int((uint64_t(uint32_t(Range)) * Seed) >> 32));
    }
    return Draws;
}

} // namespace model_test
