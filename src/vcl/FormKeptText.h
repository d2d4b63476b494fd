// SPDX-License-Identifier: MIT
// Form text kept as it was read: what a lenient reading could not apply (a property the class does
// not publish, a value it refuses) or create (an object of an unknown class inside a placeholder, a
// control its parent cannot hold), stored on the component it belongs to so that writing the form
// back loses nothing.
//
// A piece is the text of one property ("Prop = value", a string joined over several lines, a
// collection, binary data) or one object ("object X: TY ... end"). Its first line starts at the
// name; later lines keep their indent relative to the first one, and line ends are "\n". Reading the
// written piece again and keeping it gives the same piece.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

struct TFormAncestorState;

struct TFormKeptText {
    std::vector<std::string> Properties; // written after the component's own properties
    std::vector<std::string> Objects;    // written after the component's children
    // Set when an ancestor form made the component (FormAncestors.h): the writer writes it as
    // "inherited", with only what differs from this.
    std::shared_ptr<const TFormAncestorState> Ancestor;
    // The form's own text names the component as inherited: written back as such even when it
    // changes nothing, so the written form names the same inherited objects (which find its ancestor).
    bool NamedInOwnText = false;
};

// The piece Text[Offset, End) as it is kept. Text is the form after any byte-order mark; when its raw
// bytes are not UTF-8 they are taken as Windows-1252 characters, as the lexer takes them, so a kept
// piece is always UTF-8.
[[nodiscard]] std::string KeepFormText(std::string_view Text, size_t Offset, size_t End,
                                       bool RawBytesAreUtf8);

// The lines of a kept piece, for the writer.
[[nodiscard]] std::vector<std::string_view> KeptFormTextLines(std::string_view Piece);

} // namespace vcl
