// SPDX-License-Identifier: MIT
// Form text kept as it was read: what a lenient reading could not apply (a property the class does
// not publish, a value it refuses) or create (an object of an unknown class inside a placeholder, a
// control its parent cannot hold), stored on the component it belongs to so that writing the form
// back loses nothing.
//
// A piece is the text of one property ("Prop = value", a string joined over several lines, a
// collection, binary data) or one object ("object X: TY ... end"). As the writer takes it, its first
// line starts at the name; later lines keep their indent relative to the first one, and line ends
// are "\n". Reading the written piece again and keeping it gives the same piece.
//
// A reading keeps thousands of pieces of one text: they are copied as they stand into one text that
// the components share (TFormKeptSource), and each is made into the writer's form when asked for.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vcl {

struct TFormAncestorState;

// The pieces a reading kept of one form text, as they stand there (AppendKeptPiece), its raw bytes
// read as the lexer reads them.
struct TFormKeptSource {
    std::string Text;
    bool RawBytesAreUtf8 = true;
};

// Appends Text[Offset, End) to Kept, where KeepFormText takes it as it would in Text (its first
// line's indent counts as far as a later line of it has blanks to lose), and returns where it is.
std::pair<size_t, size_t> AppendKeptPiece(std::string& Kept, std::string_view Text, size_t Offset,
                                          size_t End);

class TFormKeptText {
  public:
    // Keeps Source->Text[Offset, End) after the component's properties (objects) kept so far.
    void KeepProperty(const std::shared_ptr<const TFormKeptSource>& Source, size_t Offset, size_t End) {
        Keep(FProperties, Source, Offset, End);
    }
    void KeepObject(const std::shared_ptr<const TFormKeptSource>& Source, size_t Offset, size_t End) {
        Keep(FObjects, Source, Offset, End);
    }
    void ReserveProperties(size_t Count) { FProperties.reserve(Count); }

    // The pieces in the order kept, as the writer writes them: properties after the component's own,
    // objects after its children.
    [[nodiscard]] std::vector<std::string> Properties() const { return Pieces(FProperties); }
    [[nodiscard]] std::vector<std::string> Objects() const { return Pieces(FObjects); }
    [[nodiscard]] size_t PropertyCount() const { return FProperties.size(); }
    [[nodiscard]] size_t ObjectCount() const { return FObjects.size(); }

    // Set when an ancestor form made the component (FormAncestors.h): the writer writes it as
    // "inherited", with only what differs from this.
    std::shared_ptr<const TFormAncestorState> Ancestor;
    // The form's own text names the component as inherited: written back as such even when it
    // changes nothing, so the written form names the same inherited objects (which find its ancestor).
    bool NamedInOwnText = false;

  private:
    struct TPiece {
        size_t Offset;
        size_t End;
    };

    void Keep(std::vector<TPiece>& List, const std::shared_ptr<const TFormKeptSource>& Source, size_t Offset,
              size_t End);
    [[nodiscard]] std::vector<std::string> Pieces(const std::vector<TPiece>& List) const;
    // Pieces of more than one text (an ancestor's and the form's own): all of them copied as the
    // writer takes them into a text of the component's own, one piece a line.
    void MoveToOwnSource();
    void AppendToOwnSource(std::vector<TPiece>& List, std::string_view Piece);

    std::shared_ptr<const TFormKeptSource> FSource; // where the pieces lie
    std::shared_ptr<TFormKeptSource> FOwnSource;    // FSource when it is the component's own
    std::vector<TPiece> FProperties;
    std::vector<TPiece> FObjects;
};

// The piece Text[Offset, End) as the writer takes it. Text is the form after any byte-order mark;
// when its raw bytes are not UTF-8 they are taken as Windows-1252 characters, as the lexer takes
// them, so a kept piece is always UTF-8.
[[nodiscard]] std::string KeepFormText(std::string_view Text, size_t Offset, size_t End,
                                       bool RawBytesAreUtf8);

// The lines of a kept piece, for the writer.
[[nodiscard]] std::vector<std::string_view> KeptFormTextLines(std::string_view Piece);

} // namespace vcl
