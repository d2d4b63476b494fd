// SPDX-License-Identifier: MIT
// Replays the stored fuzz corpora (fuzz/corpus/bmp, icon, form) through the very checks the fuzz
// targets run, so every input that once found a fault, or reached new code, is tried again by every
// test run (and by the sanitizer build). A broken invariant ends the run with its name on stderr.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzChecks.h"

namespace {

struct TCorpus {
    const char* Folder;
    bool (*Check)(const uint8_t*, size_t);
};

std::string PrintCorpus(const testing::TestParamInfo<TCorpus>& Info) { return Info.param.Folder; }

void PrintTo(const TCorpus& C, std::ostream* Os) { *Os << C.Folder; }

class FuzzCorpus : public testing::TestWithParam<TCorpus> {};

TEST_P(FuzzCorpus, EveryStoredInputPassesItsCheck) {
    const std::filesystem::path Folder = std::filesystem::path(FUZZ_CORPUS_DIR) / GetParam().Folder;
    std::vector<std::filesystem::path> Files;
    for (const auto& Entry : std::filesystem::directory_iterator(Folder))
        if (Entry.is_regular_file()) Files.push_back(Entry.path());
    std::sort(Files.begin(), Files.end());
    int Accepted = 0;
    for (const auto& File : Files) {
        std::ifstream In(File, std::ios::binary);
        const std::vector<uint8_t> Bytes{std::istreambuf_iterator<char>(In),
                                         std::istreambuf_iterator<char>()};
        SCOPED_TRACE(File.string());
        Accepted += GetParam().Check(Bytes.data(), Bytes.size()) ? 1 : 0;
    }
    // A corpus worth keeping reaches both the accepting and the refusing paths.
    EXPECT_GT(Accepted, 0) << Folder;
    EXPECT_LT(Accepted, int(Files.size())) << Folder;
}

INSTANTIATE_TEST_SUITE_P(Corpora, FuzzCorpus,
                         testing::Values(TCorpus{"bmp", fuzzcheck::CheckBitmapInput},
                                         TCorpus{"icon", fuzzcheck::CheckIconInput},
                                         TCorpus{"form", fuzzcheck::CheckFormInput},
                                         TCorpus{"bdf", fuzzcheck::CheckBDFInput}),
                         PrintCorpus);

} // namespace
