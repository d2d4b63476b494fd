// SPDX-License-Identifier: MIT
// Form inheritance: the ancestor forms of an inherited form, found as form files in folders.
//
// A descendant's text holds only what differs from its ancestor: "inherited Name: TClass" objects
// that change objects of the ancestor, and "object" ones it adds. Reading it reads the ancestor's
// tree first and applies the descendant's text on top, by name (FormReader.cpp); each component the
// ancestor made keeps the state the ancestor gave it (TFormAncestorState), and writing the form back
// writes only what differs from that state (FormWriter.cpp), so a descendant stays a descendant.
//
// Finding the ancestor. A root "inherited Form2: TForm2" names the form's own class: its ancestor's
// class is declared in the program's source, not in the form. The ancestor is the form file of the
// folders that defines (with "object") most of the objects the descendant marks "inherited", the
// smallest such file when several do as well; a file that defines none of them is no ancestor.
// Inline frames. "inline Frame11: TFrame1" on a form is a frame whose ancestor is the file of the
// folders whose root class is TFrame1 itself (a frame's file names its own class; Frames.h).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "vcl/FormParser.h"

namespace vcl {

class TComponent;

// What an ancestor's text made of one component: each property's text as the writer writes it (at no
// indent, values equal to their defaults included) by its dotted path, the text kept for it, and its
// order index. Properties are the values the ancestor's text gives, which a descendant's reading
// starts from; Settled the values the ancestor form has once loaded alone (an auto-sized label has
// taken its size, an aligned panel its place). The writer writes the properties whose text differs
// from Properties, unless each of them only differs as loading settles it in the ancestor alone
// (its text equals Settled): then the component is unchanged and written with none of them.
struct TFormAncestorState {
    std::unordered_map<std::string, std::string> Properties;
    std::unordered_map<std::string, std::string> Settled;
    std::vector<std::string> KeptProperties;
    std::vector<std::string> KeptObjects;
    int OrderIndex = -1;
};

// Component's state now, for its descendants to differ from (FormWriter.cpp). Root is the form it
// belongs to (references to its other components are by plain name).
[[nodiscard]] TFormAncestorState CaptureFormAncestorState(const TComponent& Component,
                                                          const TComponent& Root);

// Ancestors nested deeper than this (A inherits B inherits C ...) are refused: a chain that long is a
// loop the names did not show.
constexpr int MaxFormAncestors = 16;
// Ancestor files larger than this are not read.
constexpr size_t MaxAncestorFileSize = size_t(64) << 20;
// The objects that the inline frames of one reading may add (counted in their frames' files): frames
// holding uses of frames multiply, and a hostile set of files must not make a reading grow beyond it.
constexpr size_t MaxFormFrameObjects = 50000;
// Folders holding more form files than this are indexed up to this many.
constexpr size_t MaxAncestorFiles = 100000;

// One text of an inheritance chain, checked by ParseFormText.
struct TFormLayer {
    std::string File;      // empty for the form being read
    std::string Bytes;     // the text of an ancestor, read from File
    std::string_view Text; // the layer's text: Bytes, or the form's own text (UTF-8)
    TFormObject Tree;
};

// The form files (*.dfm, *.lfm) of some folders and their subfolders, indexed once by the first line
// of each: its root class. A file whose first line is no object header is left out; a file is read
// whole, and checked, only when it is a candidate ancestor. Files that cannot be read or parsed are
// no ancestors.
class TFormAncestorFolders {
  public:
    // CodePage: as TFormReadOptions::CodePage, for every file.
    TFormAncestorFolders(const std::vector<std::string>& Folders, std::string CodePage);

    // The ancestor of Node (an inherited root), or nullptr when none is found. Descendant is the
    // text Node was read from: a file with the same text is not its own ancestor.
    [[nodiscard]] std::shared_ptr<const TFormLayer> Find(const TFormObject& Node,
                                                         std::string_view Descendant);

    // The form file whose root class is FrameClass (the first such file that reads), or nullptr.
    [[nodiscard]] std::shared_ptr<const TFormLayer> FindFrame(const std::string& FrameClass);

    [[nodiscard]] size_t FileCount() const { return FFiles.size(); }

  private:
    struct TFile {
        std::string Path;
        std::string RootClass;
        bool Loaded = false;
        bool Failed = false;
        std::shared_ptr<const TFormLayer> Layer;
        // LowerCase names of the objects the file defines with "object".
        std::vector<std::string> Defined;
        size_t Objects = 0;
    };

    void Index(const std::string& Folder);
    bool Load(TFile& File);

    std::string FCodePage;
    std::vector<TFile> FFiles;
};

// The ancestor chain of the form Tree (read from Text), outermost ancestor first, Tree's own layer
// last. Problem is empty when every inherited root found its ancestor; else it says why the chain
// stops there (no ancestor found, a loop, too deep).
struct TFormChain {
    std::vector<std::shared_ptr<const TFormLayer>> Layers;
    std::string Problem;
};
// Text must outlive the chain.
[[nodiscard]] TFormChain FindFormAncestors(std::string_view Text, TFormObject Tree,
                                           const std::vector<std::string>& Folders,
                                           const std::string& CodePage);
// The same for a text of the folders Index holds (an inline frame's file).
[[nodiscard]] TFormChain FindFormAncestors(std::shared_ptr<const TFormLayer> Own,
                                           TFormAncestorFolders& Index);

} // namespace vcl
