// SPDX-License-Identifier: MIT
// ledarray-formview: shows a form description in a window, or writes it as a PNG without one.
#include <QBuffer>
#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FormInventoryReport.h"
#include "FormPreview.h"
#include "vcl/AtomicFile.h"
#include "vcl/SysUtils.h"

namespace {

const char* const Usage =
    "Usage: ledarray-formview FILE [--png OUT] [--page N] [--strict] [--codepage NAME] [--ancestors DIR]...\n"
    "Shows the form description FILE (text form format, .dfm or .lfm) with every standard component\n"
    "and TqxLEDArray, without the program behind it: handlers stay empty and are listed on stderr.\n"
    "Objects of classes the platform does not know are shown as labelled boxes (placeholders), and\n"
    "properties it cannot take are skipped; stderr lists them, grouped and the commonest first, and\n"
    "ends with the line \"objects: N shown: K placeholders: P skipped properties: S\".\n"
    "\n"
    "  --png OUT        write the form's window to the PNG file OUT instead of showing it (no display\n"
    "                   needed)\n"
    "  --page N         bring page N (from 1) of the form's first page control to the front\n"
    "  --strict         refuse the form at its first unknown class, property or value\n"
    "  --codepage NAME  the code page of a file that is not UTF-8 (windows-1251, Shift_JIS ...)\n"
    "  --ancestors DIR  a folder (searched with its subfolders) holding the ancestor forms of an\n"
    "                   inherited form; may be given more than once\n"
    "  --help           this text\n"
    "\n"
    "Exit status: 0 when the form was shown or its picture written, 1 when the file cannot be read or\n"
    "shown (the message names the line), 2 for a wrong command line.\n";

struct TOptions {
    std::string File;
    std::string Png;
    int Page = 1;
    bool Help = false;
    formview::TPreviewSettings Settings;
    std::string Error;
};

std::optional<int> ParsePage(const std::string& Text) {
    char* End = nullptr;
    const long Value = std::strtol(Text.c_str(), &End, 10);
    if (Text.empty() || *End != '\0' || Value < 1 || Value > 10000) return std::nullopt;
    return int(Value);
}

TOptions ParseOptions(int Argc, char** Argv) {
    TOptions Options;
    for (int I = 1; I < Argc; ++I) {
        const std::string_view Arg = Argv[I];
        if (Arg == "--help" || Arg == "-h") {
            Options.Help = true;
        } else if (Arg == "--strict") {
            Options.Settings.Strict = true;
        } else if (Arg == "--codepage" || Arg == "--ancestors") {
            if (I + 1 >= Argc || std::string_view(Argv[I + 1]).empty()) {
                Options.Error = std::string(Arg) + " needs a value";
                return Options;
            }
            if (Arg == "--codepage")
                Options.Settings.CodePage = Argv[++I];
            else
                Options.Settings.AncestorFolders.emplace_back(Argv[++I]);
        } else if (Arg == "--png" || Arg == "--page") {
            if (I + 1 >= Argc) {
                Options.Error = std::string(Arg) + " needs a value";
                return Options;
            }
            const std::string Value = Argv[++I];
            if (Arg == "--png") {
                Options.Png = Value;
                if (Value.empty()) Options.Error = "--png needs a file name";
            } else if (const std::optional<int> Page = ParsePage(Value)) {
                Options.Page = *Page;
            } else {
                Options.Error = "--page needs a page number from 1, not '" + Value + "'";
            }
        } else if (Arg.starts_with("-") && Arg.size() > 1) {
            Options.Error = "unknown option " + std::string(Arg);
        } else if (Options.File.empty()) {
            Options.File = Arg;
        } else {
            Options.Error = "only one form file, not also " + std::string(Arg);
        }
        if (!Options.Error.empty()) return Options;
    }
    if (!Options.Help && Options.File.empty()) Options.Error = "no form file given";
    return Options;
}

// The unbound handlers and references, then (lenient reading) the inventory, its counts last.
void ReportOpenEnds(const formview::TPreviewForm& Form, const TOptions& Options) {
    std::vector<std::string> Lines = formview::DescribeReport(Form.Report());
    if (!Options.Settings.Strict)
        for (std::string& Line : formview::DescribeInventory(Form.Report().Inventory))
            Lines.push_back(std::move(Line));
    for (const std::string& Line : Lines) std::fprintf(stderr, "ledarray-formview: %s\n", Line.c_str());
}

int WritePng(const std::string& Text, const TOptions& Options) {
    formview::TPreviewForm Form(nullptr, Text, Options.Settings);
    ReportOpenEnds(Form, Options);
    formview::ShowPage(Form, Options.Page);
    const QImage Picture = formview::RenderForm(Form);
    if (Picture.isNull())
        throw vcl::Exception("The form is " + std::to_string(Form.Width()) + " x " +
                             std::to_string(Form.Height()) + " pixels: there is no picture to write to " +
                             Options.Png);
    QByteArray Png;
    QBuffer Buffer(&Png);
    if (!Buffer.open(QIODevice::WriteOnly) || !Picture.save(&Buffer, "PNG"))
        throw vcl::Exception("Cannot encode the form as PNG");
    // A failed write leaves no partial file: it goes beside the target and then takes its name.
    if (const std::string Problem =
            vcl::WriteFileAtomically(Options.Png, Png.constData(), size_t(Png.size()));
        !Problem.empty())
        throw vcl::Exception("Cannot write the picture " + Options.Png + ": " + Problem);
    return 0;
}

int ShowWindow(const std::string& Text, const TOptions& Options) {
    vcl::Application->Initialize();
    vcl::Application->SetTitle("ledarray-formview");
    formview::TPreviewForm::Prepare(Text, Options.Settings);
    formview::TPreviewForm* Form = nullptr;
    vcl::Application->CreateForm(Form);
    ReportOpenEnds(*Form, Options);
    formview::ShowPage(*Form, Options.Page);
    vcl::Application->Run();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const TOptions Options = ParseOptions(argc, argv);
    if (!Options.Error.empty()) {
        std::fprintf(stderr, "ledarray-formview: %s\n\n%s", Options.Error.c_str(), Usage);
        return 2;
    }
    if (Options.Help) {
        std::fputs(Usage, stdout);
        return 0;
    }
    // Qt sees only the program's name: the form file and our options are not its business.
    int QtArgc = 1;
    const bool Headless = !Options.Png.empty();
    if (Headless) {
        // The same pixels on every machine: Qt's offscreen platform at 96 dots per inch.
        vcl::TApplicationSession::UseOffscreen(QtArgc, argv);
    } else if (const std::string Problem = vcl::TApplicationSession::StartProblem(QtArgc, argv);
               !Problem.empty()) {
        // Qt would abort: say why, and how to see the form all the same.
        std::fprintf(stderr, "ledarray-formview: %s; use --png OUT to write the form as a picture\n",
                     Problem.c_str());
        return 1;
    }
    vcl::TApplicationSession Session(QtArgc, argv);
    try {
        formview::RegisterPreviewClasses();
        const std::string Text = formview::ReadFormFile(Options.File);
        return Headless ? WritePng(Text, Options) : ShowWindow(Text, Options);
    } catch (const std::exception& E) {
        std::fprintf(stderr, "ledarray-formview: %s: %s\n", Options.File.c_str(), E.what());
        return 1;
    }
}
