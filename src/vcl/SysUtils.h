// SPDX-License-Identifier: MIT
// Run-time basics: the one exception class, integer helpers and the classic random generator.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace vcl {

// The general error of the platform. Every failure the library reports is one of these, carrying a
// fixed English message; there are no error codes.
class Exception : public std::exception {
  public:
    explicit Exception(std::string Message) : FMessage(std::move(Message)) {}
    [[nodiscard]] const char* what() const noexcept override { return FMessage.c_str(); }
    [[nodiscard]] const std::string& Message() const { return FMessage; }

  private:
    std::string FMessage;
};

// Replaces each "%s" in Format by the next argument (a tiny Format for the fixed messages).
std::string FormatMessage(const std::string& Format, std::initializer_list<std::string> Args);

// (Number * Numerator) / Denominator with a 64-bit product, rounded to nearest with halves away from
// zero; -1 when Denominator is 0 or the result does not fit in 32 bits.
int MulDiv(int Number, int Numerator, int Denominator);

// Whether A and B are equal, ignoring ASCII case (names of properties, classes, components, events).
[[nodiscard]] bool SameText(const std::string& A, const std::string& B);
// S with its ASCII letters in lower (upper) case; other bytes, UTF-8 included, unchanged.
[[nodiscard]] std::string LowerCase(std::string S);
[[nodiscard]] std::string UpperCase(std::string S);

// Whether S is an identifier: a letter or '_' first, then letters, digits or '_' (ASCII only).
[[nodiscard]] bool IsValidIdent(const std::string& S);

// The classic linear congruential generator. RandSeed is global state, as on the platform; the
// control re-seeds it from the clock at every Randomize.
extern uint32_t RandSeed;

// Sets RandSeed to the UTC time of day in milliseconds, read through TimeOfDayClock.
void Randomize();

// A uniform draw in 0 .. Range-1: RandSeed = RandSeed * 134775813 + 1 (mod 2^32), then
// (Range * RandSeed) >> 32. Range <= 0 gives 0 (and still advances the seed).
int Random(int Range);

// Milliseconds since UTC midnight. Replaceable so tests can freeze the clock.
using TTimeOfDayClock = std::function<uint32_t()>;
uint32_t SystemTimeOfDayMs();
void SetTimeOfDayClock(TTimeOfDayClock Clock); // an empty function restores the system clock

} // namespace vcl
