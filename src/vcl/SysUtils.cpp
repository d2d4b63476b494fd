// SPDX-License-Identifier: MIT
#include "vcl/SysUtils.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace vcl {

// Small helpers working byte by byte on strings and on 64-bit integers, plus the generator. Random
// and Randomize share the global RandSeed, and Randomize seeds it from the clock function kept in
// ClockSlot, which SetTimeOfDayClock replaces.
std::string FormatMessage(const std::string& Format, std::initializer_list<std::string> Args) {
    std::string Result;
    auto Arg = Args.begin();
    for (size_t I = 0; I < Format.size(); ++I) {
        // A "%" not followed by "s", or one met after the arguments ran out, is copied as it is,
        // and surplus arguments are ignored: ("%s of %s", {"1"}) gives "1 of %s".
        if (Format[I] == '%' && I + 1 < Format.size() && Format[I + 1] == 's' && Arg != Args.end()) {
            Result += *Arg++;
            ++I;
        } else {
            Result += Format[I];
        }
    }
    return Result;
}

namespace {

constexpr char LowerChar(char C) { return C >= 'A' && C <= 'Z' ? char(C - 'A' + 'a') : C; }
constexpr char UpperChar(char C) { return C >= 'a' && C <= 'z' ? char(C - 'a' + 'A') : C; }

} // namespace

bool SameText(const std::string& A, const std::string& B) {
    // With both ranges given, strings of different lengths compare unequal without reading past
    // the shorter one.
    return std::equal(A.begin(), A.end(), B.begin(), B.end(),
                      [](char X, char Y) { return LowerChar(X) == LowerChar(Y); });
}

std::string LowerCase(std::string S) {
    std::transform(S.begin(), S.end(), S.begin(), LowerChar);
    return S;
}

std::string UpperCase(std::string S) {
    std::transform(S.begin(), S.end(), S.begin(), UpperChar);
    return S;
}

int MulDiv(int Number, int Numerator, int Denominator) {
    if (Denominator == 0) return -1;
    const int64_t Product = int64_t(Number) * Numerator;
    // Example: MulDiv(5, 1, 2) has product 5, quotient 2 and remainder 1; 2 * 1 >= 2, so it rounds
    // up to 3. MulDiv(-5, 1, 2) truncates to -2 with remainder -1 and, the signs differing, rounds
    // to -3.
    int64_t Quotient = Product / Denominator;
    const int64_t Remainder = Product % Denominator;
    // Round half away from zero: compare twice the remainder with the divisor, in magnitude.
    if (2 * std::abs(Remainder) >= std::abs(int64_t(Denominator)))
        Quotient += ((Product < 0) != (Denominator < 0)) ? -1 : 1;
    if (Quotient > std::numeric_limits<int>::max() || Quotient < std::numeric_limits<int>::min()) return -1;
    return int(Quotient);
}

bool IsValidIdent(const std::string& S) {
    if (S.empty()) return false;
    for (size_t I = 0; I < S.size(); ++I) {
        const char C = S[I];
        const bool Letter = (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_';
        // A digit is refused only in the first position, so "_1a" passes and "1a" fails.
        if (!Letter && !(I > 0 && C >= '0' && C <= '9')) return false;
    }
    return true;
}

uint32_t RandSeed = 0;

namespace {
TTimeOfDayClock& ClockSlot() {
    static TTimeOfDayClock Clock;
    return Clock;
}
} // namespace

uint32_t SystemTimeOfDayMs() {
    using namespace std::chrono;
    const auto Now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // The count since the epoch, taken modulo 86,400,000, the milliseconds in one day.
    return uint32_t(Now % (24LL * 60 * 60 * 1000));
}

void SetTimeOfDayClock(TTimeOfDayClock Clock) { ClockSlot() = std::move(Clock); }

// An empty stored function, the default or one set by SetTimeOfDayClock, falls back to the system
// clock.
void Randomize() { RandSeed = ClockSlot() ? ClockSlot()() : SystemTimeOfDayMs(); }

int Random(int Range) {
    // The seed advances before the range test, so even Random(0) moves the sequence on.
    RandSeed = RandSeed * 134775813u + 1u;
    if (Range <= 0) return 0;
    // The top 32 bits of Range times the seed: with Range 10 and RandSeed 2^31 the result is (10 *
    // 2^31) >> 32 = 5, and it always stays below Range.
    return int((uint64_t(uint32_t(Range)) * RandSeed) >> 32);
}

} // namespace vcl
