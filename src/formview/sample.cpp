// SPDX-License-Identifier: MIT
// ledarray-formsample: measures the previewer on a sample of form files. For each file it reads the
// form leniently as ledarray-formview does, renders it, and checks that writing it back, reading
// that and writing again gives the same text (the round trip's fixed point). It prints one line per
// file and the totals: how many files give a picture, how many objects are shown as real components,
// and how many files keep the fixed point.
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "FormPreview.h"
#include "vcl/FormParser.h"
#include "vcl/Forms.h"
#include "vcl/SysUtils.h"

namespace {

const char* const Usage =
    "Usage: ledarray-formsample [--strict] [--verbose] [--ancestors DIR]... FILE_OR_FOLDER...\n"
    "Form files are *.dfm and *.lfm, found in folders recursively. Inherited forms\n"
    "find their ancestors in the --ancestors folders.\n";

struct TTotals {
    size_t Files = 0, Pictures = 0, FixedPoints = 0, Objects = 0, Shown = 0, Placeholders = 0, Skipped = 0;
    size_t Inherited = 0, AncestorsFound = 0;
};

bool IsFormFile(const std::filesystem::path& Path) {
    const std::string Ext = vcl::LowerCase(Path.extension().string());
    return Ext == ".dfm" || Ext == ".lfm";
}

void Collect(const std::filesystem::path& Path, std::vector<std::filesystem::path>& Files) {
    if (std::filesystem::is_directory(Path)) {
        std::vector<std::filesystem::path> Found;
        for (const auto& Entry : std::filesystem::recursive_directory_iterator(Path))
            if (Entry.is_regular_file() && IsFormFile(Entry.path())) Found.push_back(Entry.path());
        std::sort(Found.begin(), Found.end());
        Files.insert(Files.end(), Found.begin(), Found.end());
    } else {
        Files.push_back(Path);
    }
}

// Writes the form, reads the text into a new form and writes that: the two texts must be equal.
std::string RoundTripProblem(const formview::TPreviewForm& Form, const formview::TPreviewSettings& Settings) {
    const std::string First = vcl::WriteComponentText(Form);
    formview::TPreviewForm Again(nullptr, First, Settings);
    const std::string Second = vcl::WriteComponentText(Again);
    if (First == Second) return {};
    size_t At = 0;
    while (At < First.size() && At < Second.size() && First[At] == Second[At]) ++At;
    const size_t Line = size_t(std::count(First.begin(), First.begin() + long(At), '\n')) + 1;
    // The two lines where they part, shortened.
    auto LineAt = [&](const std::string& Text) {
        const size_t Start = Text.rfind('\n', At == 0 ? 0 : At - 1);
        const size_t From = Start == std::string::npos || At == 0 ? 0 : Start + 1;
        return Text.substr(From, std::min<size_t>(Text.find('\n', From) - From, 60));
    };
    return "the second writing differs from line " + std::to_string(Line) + ": '" + LineAt(First) +
           "' became '" + LineAt(Second) + "'";
}

void Measure(const std::filesystem::path& File, const formview::TPreviewSettings& Settings, bool Verbose,
             TTotals& Totals) {
    ++Totals.Files;
    std::string Problem;
    bool Picture = false, Fixed = false, Inherited = false;
    vcl::TFormInventory Inventory;
    try {
        const std::string Text = formview::ReadFormFile(File.string());
        formview::TPreviewForm Form(nullptr, Text, Settings);
        Inherited = Form.FormHeader() == uint8_t(vcl::TFormHeader::Inherited);
        Inventory = Form.Report().Inventory;
        const QImage Image = formview::RenderForm(Form);
        Picture = !Image.isNull();
        if (!Picture) Problem = "no picture";
        std::string RoundTrip;
        try {
            RoundTrip = RoundTripProblem(Form, Settings);
            Fixed = RoundTrip.empty();
        } catch (const std::exception& E) {
            RoundTrip = std::string("round trip: ") + E.what();
        }
        Problem += (Problem.empty() || RoundTrip.empty() ? "" : "; ") + RoundTrip;
    } catch (const std::exception& E) {
        Problem = E.what();
    }
    Totals.Pictures += Picture;
    Totals.FixedPoints += Fixed;
    Totals.Objects += Inventory.Objects;
    Totals.Shown += Inventory.Shown;
    Totals.Placeholders += Inventory.Placeholders;
    Totals.Skipped += Inventory.SkippedProperties.size();
    Totals.Inherited += Inherited;
    Totals.AncestorsFound += !Inventory.Ancestors.empty();
    std::string Ancestor;
    if (Inherited && !Settings.AncestorFolders.empty())
        Ancestor = " ancestor: " + (Inventory.Ancestors.empty() ? "not found" : Inventory.Ancestors.front());
    if (Verbose || !Problem.empty())
        std::printf("%s %s objects: %zu shown: %zu%s%s%s\n", Picture && Fixed ? "ok  " : "FAIL",
                    File.string().c_str(), Inventory.Objects, Inventory.Shown, Ancestor.c_str(),
                    Problem.empty() ? "" : " -- ", Problem.c_str());
}

double Percent(size_t Part, size_t Whole) { return Whole ? 100.0 * double(Part) / double(Whole) : 0.0; }

} // namespace

int main(int argc, char** argv) {
    formview::TPreviewSettings Settings;
    bool Verbose = false;
    std::vector<std::filesystem::path> Files;
    for (int I = 1; I < argc; ++I) {
        const std::string Arg = argv[I];
        if (Arg == "--strict")
            Settings.Strict = true;
        else if (Arg == "--ancestors" && I + 1 < argc)
            Settings.AncestorFolders.emplace_back(argv[++I]);
        else if (Arg == "--verbose")
            Verbose = true;
        else if (Arg.starts_with("-")) {
            std::fputs(Usage, stderr);
            return 2;
        } else
            Collect(Arg, Files);
    }
    if (Files.empty()) {
        std::fputs(Usage, stderr);
        return 2;
    }
    int QtArgc = 1;
    vcl::TApplicationSession::UseOffscreen(QtArgc, argv);
    vcl::TApplicationSession Session(QtArgc, argv);
    formview::RegisterPreviewClasses();
    TTotals Totals;
    for (const auto& File : Files) Measure(File, Settings, Verbose, Totals);
    std::printf("files: %zu  pictures: %zu (%.1f %%)  round-trip fixed points: %zu (%.1f %%)\n", Totals.Files,
                Totals.Pictures, Percent(Totals.Pictures, Totals.Files), Totals.FixedPoints,
                Percent(Totals.FixedPoints, Totals.Files));
    std::printf("objects: %zu  shown as real components: %zu (%.1f %%)  placeholders: %zu  skipped "
                "properties: %zu\n",
                Totals.Objects, Totals.Shown, Percent(Totals.Shown, Totals.Objects), Totals.Placeholders,
                Totals.Skipped);
    if (!Settings.AncestorFolders.empty())
        std::printf("inherited forms: %zu  ancestor found: %zu\n", Totals.Inherited, Totals.AncestorsFound);
    return Totals.Pictures == Totals.Files && Totals.FixedPoints == Totals.Files ? 0 : 1;
}
