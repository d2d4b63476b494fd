// SPDX-License-Identifier: MIT
#include "vcl/FormAncestors.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <unordered_set>

#include "vcl/RegularFile.h"
#include "vcl/SysUtils.h"
#include "vcl/native/NativeText.h"

namespace vcl {

namespace {

bool IsFormFileName(const std::filesystem::path& Path) {
    // The extension is lowercased before the comparison, so "Main.DFM" counts as a form file.
    const std::string Ext = LowerCase(Path.extension().string());
    return Ext == ".dfm" || Ext == ".lfm";
}

// The file's bytes, up to Limit; nullopt when it cannot be read.
std::optional<std::string> ReadAncestorBytes(const std::string& Path, size_t Limit) {
    TRegularFile File(Path);
    if (!File.IsOpen()) return std::nullopt;
    // The buffer is sized to the smaller of the file size and Limit, capped before the cast to
    // size_t. It is then shrunk to the count actually read.
    std::string Bytes(size_t(std::min<uint64_t>(File.Size(), Limit)), '\0');
    const int64_t Got = File.ReadFromStart(Bytes.data(), Bytes.size());
    if (Got < 0) return std::nullopt;
    Bytes.resize(size_t(Got));
    return Bytes;
}

bool IsNameChar(char C) {
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '_';
}

// From a line "object Name: TClass [N]", "inherited Name: TClass" or "object TClass": the keyword,
// the name and the class; false when the line is no object header.
bool SplitHeaderLine(std::string_view Line, std::string& Keyword, std::string& Name, std::string& Class) {
    size_t I = Line.find_first_not_of(" \t");
    if (I == std::string_view::npos) return false;
    auto Word = [&] {
        const size_t Start = I;
        while (I < Line.size() && IsNameChar(Line[I])) ++I;
        std::string W(Line.substr(Start, I - Start));
        while (I < Line.size() && (Line[I] == ' ' || Line[I] == '\t')) ++I;
        return W;
    };
    Keyword = LowerCase(Word());
    if (Keyword != "object" && Keyword != "inherited" && Keyword != "inline") return false;
    std::string First = Word();
    if (First.empty()) return false;
    // "inherited Form2: TForm2" gives Name Form2 and Class TForm2. "object TClass", which has no
    // colon, gives an empty Name and Class TClass. Any text after the class, such as "[N]", is
    // ignored.
    if (I < Line.size() && Line[I] == ':') {
        ++I;
        while (I < Line.size() && (Line[I] == ' ' || Line[I] == '\t')) ++I;
        Name = std::move(First);
        Class = Word();
        return !Class.empty();
    }
    Name.clear();
    Class = std::move(First);
    return true;
}

void CollectDefined(const TFormObject& Node, std::vector<std::string>& Defined, size_t& Objects) {
    // Objects counts every node, the root and inherited ones included, and serves as the file's
    // size when breaking ties. Defined receives only named "object" nodes.
    ++Objects;
    if (Node.Header == TFormHeader::Object && !Node.Name.empty()) Defined.push_back(LowerCase(Node.Name));
    for (const TFormObject& Child : Node.Children) CollectDefined(Child, Defined, Objects);
}

// The names a descendant marks "inherited" (its root left out), LowerCase.
void CollectInherited(const TFormObject& Node, std::unordered_set<std::string>& Names) {
    // The root itself is not examined, only its children at any depth.
    for (const TFormObject& Child : Node.Children) {
        if (Child.Header == TFormHeader::Inherited && !Child.Name.empty())
            Names.insert(LowerCase(Child.Name));
        CollectInherited(Child, Names);
    }
}

} // namespace

TFormAncestorFolders::TFormAncestorFolders(const std::vector<std::string>& Folders, std::string CodePage)
    : FCodePage(std::move(CodePage)) {
    for (const std::string& Folder : Folders) Index(Folder);
}

void TFormAncestorFolders::Index(const std::string& Folder) {
    namespace fs = std::filesystem;
    std::error_code Error;
    std::vector<fs::path> Paths;
    // An iterator error, such as a missing or unreadable folder, ends this folder's walk and keeps
    // what was found so far. The file cap counts files from earlier folders too.
    for (fs::recursive_directory_iterator It(Folder, fs::directory_options::skip_permission_denied, Error),
         End;
         !Error && It != End; It.increment(Error)) {
        std::error_code Ignored;
        if (It->is_regular_file(Ignored) && IsFormFileName(It->path())) Paths.push_back(It->path());
        if (Paths.size() + FFiles.size() >= MaxAncestorFiles) break;
    }
    // The sorted order fixes which file wins a tie in Find and which comes first in FindFrame.
    std::sort(Paths.begin(), Paths.end()); // the same choice on every machine
    for (const fs::path& Path : Paths) {
        // The first line only: a header is short, whatever follows it.
        const std::optional<std::string> Head = ReadAncestorBytes(Path.string(), 4096);
        if (!Head) continue;
        std::string_view Text = *Head;
        // A UTF-8 byte order mark and any leading blank lines are skipped before the header line.
        if (Text.starts_with("\xEF\xBB\xBF")) Text.remove_prefix(3);
        const size_t Start = Text.find_first_not_of(" \t\r\n");
        if (Start == std::string_view::npos) continue;
        Text.remove_prefix(Start);
        const std::string_view Line = Text.substr(0, Text.find_first_of("\r\n"));
        std::string Keyword, Name, Class;
        if (!SplitHeaderLine(Line, Keyword, Name, Class)) continue;
        TFile File;
        File.Path = Path.string();
        File.RootClass = Class;
        FFiles.push_back(std::move(File));
    }
}

// Reads and checks the whole file once; false when it cannot be read or is no form description.
bool TFormAncestorFolders::Load(TFile& File) {
    // Failed is set before any check, so every early return below leaves the file marked as no
    // ancestor. Loaded keeps the file from being read again.
    if (File.Loaded) return !File.Failed;
    File.Loaded = true;
    File.Failed = true;
    // One byte beyond the limit is read, so a file that is too large is recognised by its size
    // instead of being cut short.
    std::optional<std::string> Bytes = ReadAncestorBytes(File.Path, MaxAncestorFileSize + 1);
    if (!Bytes || Bytes->size() > MaxAncestorFileSize) return false;
    auto Layer = std::make_shared<TFormLayer>();
    Layer->File = File.Path;
    if (!FCodePage.empty()) {
        bool Invalid = false;
        std::optional<std::string> Utf8 = native::DecodeCodePage(FCodePage, *Bytes, Invalid);
        if (!Utf8 || Invalid) return false;
        Layer->Bytes = std::move(*Utf8);
    } else {
        Layer->Bytes = std::move(*Bytes);
    }
    // Text views the Bytes held by the same shared layer, so it stays valid as long as the layer
    // does.
    Layer->Text = Layer->Bytes;
    try {
        Layer->Tree = ParseFormText(Layer->Text);
    } catch (const Exception&) {
        return false;
    }
    CollectDefined(Layer->Tree, File.Defined, File.Objects);
    std::sort(File.Defined.begin(), File.Defined.end());
    File.Layer = std::move(Layer);
    File.Failed = false;
    return true;
}

std::shared_ptr<const TFormLayer> TFormAncestorFolders::Find(const TFormObject& Node,
                                                             std::string_view Descendant) {
    std::unordered_set<std::string> Wanted;
    CollectInherited(Node, Wanted);
    // A descendant that marks nothing "inherited" gets no ancestor.
    if (Wanted.empty()) return nullptr;
    TFile* Best = nullptr;
    size_t BestScore = 0;
    for (TFile& File : FFiles) {
        // The form's own file, or another one of its class, is no ancestor of it.
        if (SameText(File.RootClass, Node.ClassName) || !Load(File) || File.Layer->Text == Descendant)
            continue;
        size_t Score = 0;
        // The score is the number of defined names the descendant wants. For example, with wanted
        // {button1, panel1}, a file defining both scores 2 and beats one defining only button1.
        for (const std::string& Name : File.Defined) Score += Wanted.count(Name);
        // Equal scores go to the file with fewer objects; with equal object counts too, the
        // earlier path is kept. A score of 0 never selects a file.
        if (Score > BestScore || (Score == BestScore && Best && Score > 0 && File.Objects < Best->Objects)) {
            Best = &File;
            BestScore = Score;
        }
    }
    return Best ? Best->Layer : nullptr;
}

std::shared_ptr<const TFormLayer> TFormAncestorFolders::FindFrame(const std::string& FrameClass) {
    // The first file in path order whose indexed root class matches FrameClass and whose parsed
    // root also has that class.
    for (TFile& File : FFiles)
        if (SameText(File.RootClass, FrameClass) && Load(File) &&
            SameText(File.Layer->Tree.ClassName, FrameClass))
            return File.Layer;
    return nullptr;
}

TFormChain FindFormAncestors(std::string_view Text, TFormObject Tree, const std::vector<std::string>& Folders,
                             const std::string& CodePage) {
    auto Own = std::make_shared<TFormLayer>();
    Own->Text = Text;
    Own->Tree = std::move(Tree);
    // A root that is not inherited, or an empty folder list, gives a one-layer chain without
    // indexing any folder.
    if (Own->Tree.Header != TFormHeader::Inherited || Folders.empty()) return TFormChain{{Own}, ""};
    TFormAncestorFolders Index(Folders, CodePage);
    return FindFormAncestors(Own, Index);
}

TFormChain FindFormAncestors(std::shared_ptr<const TFormLayer> Own, TFormAncestorFolders& Index) {
    TFormChain Chain;
    Chain.Layers.push_back(Own);
    std::string Names = Own->Tree.ClassName;
    // The walk goes outward from the descendant; each found ancestor becomes the next layer for as
    // long as it is itself inherited.
    for (std::shared_ptr<const TFormLayer> Layer = Own; Layer->Tree.Header == TFormHeader::Inherited;) {
        std::shared_ptr<const TFormLayer> Ancestor = Index.Find(Layer->Tree, Layer->Text);
        if (!Ancestor) {
            Chain.Problem = "no ancestor form of " + Layer->Tree.ClassName +
                            " found in the ancestor folders (" + std::to_string(Index.FileCount()) +
                            " form files)";
            break;
        }
        Names += " <- " + Ancestor->Tree.ClassName + " (" + Ancestor->File + ")";
        // Loops are found by equal text, not by class names or paths.
        const bool Loop = std::any_of(Chain.Layers.begin(), Chain.Layers.end(),
                                      [&](const auto& L) { return L->Text == Ancestor->Text; });
        // A loop, or a chain too long to be one, is no chain: the form is read alone.
        if (Loop || Chain.Layers.size() > size_t(MaxFormAncestors)) {
            Chain.Problem = Loop ? "the ancestors form a loop: " + Names
                                 : "more than " + std::to_string(MaxFormAncestors) + " ancestors: " + Names;
            // Only the form's own layer is kept.
            Chain.Layers.resize(1);
            break;
        }
        Chain.Layers.push_back(Ancestor);
        Layer = Ancestor;
    }
    // The chain is built descendant-first and is returned outermost ancestor first.
    std::reverse(Chain.Layers.begin(), Chain.Layers.end());
    return Chain;
}

} // namespace vcl
