// SPDX-License-Identifier: MIT
// Text form descriptions: reading one into a root component, and writing a root component as one.
//
// Both sides work only from the class registry (FindClass), each class's published and defined
// property tables (TClassInfo) and the streaming hooks of TComponent; they know no concrete class.
// FormParser.h describes the syntax; FormReader.cpp and FormWriter.cpp implement the two functions.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "vcl/Classes.h"
#include "vcl/FormAncestors.h"
#include "vcl/FormInventory.h"

namespace vcl {

// How a form description meets the program that reads it.
struct TFormReadOptions {
    // Handlers by name (case-insensitive), looked up before Root.FindMethod: a program binds
    // "OnClick = LedsClick" without a form subclass. Each handler's type is checked against the event.
    std::vector<TMethodBinding> Handlers;
    // A handler name nobody publishes leaves its event empty and is listed in the report, instead of
    // being an error (the previewer). A handler of the wrong type is always an error.
    bool LeaveUnknownHandlersEmpty = false;
    // Read any root class name into Root (a previewer reads every form into a plain TForm);
    // otherwise the root object must name Root's class.
    bool AnyRootClass = false;
    // Finds a component of another form or module for a dotted reference ("DataModule1.Table1");
    // may be empty, or answer nullptr.
    std::function<TComponent*(const std::string& Name)> FindGlobalComponent;
    // Lenient reading (a previewer, a porter's first look): what the platform cannot take is kept
    // instead of refusing the form. An object of an unknown class becomes a placeholder
    // (FormPlaceholders.h); a property the class does not publish, or a value it refuses, is skipped
    // and the object still created; an object its parent cannot hold is kept as text; a reference
    // that names no fitting component stays empty. An "inherited" root whose ancestor is not found
    // (AncestorFolders) is read as a plain object and listed, and so is an inherited object its
    // ancestor does not hold; an inline frame whose frame file is not found (AncestorFolders; its
    // objects are named in its own scope) becomes a placeholder that keeps them as text. The header
    // keyword is kept for the writer (TComponent::FormHeader). Everything skipped or kept is given
    // back by the writer as it was read, and listed in the report's inventory. A damaged text (a syntax
    // error, nesting, sizes or counts beyond the limits, duplicate names) is refused all the same.
    bool Lenient = false;
    // The code page of a text that is not UTF-8 ("windows-1251", "Shift_JIS", "CP1250" ...): the text
    // is converted to UTF-8 before reading. Empty: UTF-8, or Windows-1252 when not valid UTF-8.
    std::string CodePage;
    // Folders (searched with their subfolders) that hold the ancestor forms of inherited forms
    // (FormAncestors.h). A form whose root is "inherited" is read on top of its ancestor's tree, which
    // is read first; each component the ancestor made remembers what it gave, so that the writer
    // writes the form back as the descendant it is. Without an ancestor an inherited root is refused
    // (strict) or read as a plain object and listed (lenient). An "inline" frame is read from the
    // file whose root class is the frame's (Frames.h); without one it is refused or a placeholder.
    std::vector<std::string> AncestorFolders;
    // The objects that inline frames may add to one reading (counted in their frames' files): frames
    // holding uses of frames multiply, and a hostile set of files must not make a reading grow without
    // bound. Uses beyond it are refused (strict) or kept as placeholders (lenient), with the reason.
    size_t MaxFrameObjects = MaxFormFrameObjects;
};

// Something the reader left open: where (line, property path) and which name.
struct TFormReadNote {
    int Line = 0;
    std::string Path; // "Leds.OnClick", "Grid1.DataSource"
    std::string Name; // the handler or the referenced component
};

struct TFormReadReport {
    std::vector<TFormReadNote> UnboundHandlers;      // with LeaveUnknownHandlersEmpty
    std::vector<TFormReadNote> UnresolvedReferences; // dotted references nobody could resolve
    TFormInventory Inventory;                        // the counts always; the lists with Lenient
};

// Reads a form description whose root object is of Root's class ("object Form1: TForm1 ... end").
//
// The whole text is parsed and its objects checked (classes known and creatable, names unique, only
// "object" headers: "inline" unless its frame's file, and "inherited" unless the ancestor form, was
// found in TFormReadOptions::AncestorFolders) before anything changes. An inherited form's ancestors are read
// first, the outermost first, each text on top of the one before: an "inherited" object takes its
// values and objects into the ancestor's object of the same name, which must exist. Then:
//  - Root is marked loading and takes the root object's name and values;
//  - each nested object is created by its registered class with Root as owner, marked loading, named,
//    given the enclosing component through SetParentComponent, then takes its values; its own nested
//    objects follow;
//  - values are applied in file order through the property setters; a dotted path descends through
//    sub-objects; a collection is cleared and refilled inside one BeginUpdate/EndUpdate bracket;
//    events are bound to Root.FindMethod(handler name) after checking the handler's signature;
//  - component references are resolved by name, among Root's components and Root itself, once every
//    object exists; a target of the wrong class (TPropInfo::ReferenceClass) is an error. A dotted
//    reference "Other.Name" names Root's own component when Other is Root's name, else a component
//    of another form or module: FindGlobalComponent is asked, and when it has no answer the property
//    stays nil, the name is kept on the component (ExternalReference) for the writer and the report
//    lists it;
//  - an order index "[N]" after a class name is kept on the component (FormOrderIndex);
//  - finally Root.ReadStateDone(), then Loaded() on Root and on each created component in creation
//    order (the order they were read).
// Any error raises Exception "Form description, line N: ..." naming what was expected or what is
// wrong, with the property path. The components this call created are then destroyed again, so Root
// owns no half-read component; values already applied to Root remain and Root stays marked loading
// (a form whose description fails to read is destroyed by its creator).
void ReadComponentText(const std::string& Text, TComponent& Root);
TFormReadReport ReadComponentText(const std::string& Text, TComponent& Root, const TFormReadOptions& Options);

// Writes Root and every component its GetChildren hooks list, recursively, in canonical form:
//  - "object Name: TClass" ("object TClass" when unnamed; " [N]" after it when the component keeps an
//    order index) ... "end", two spaces of indent per level;
//  - per object its published properties in declared order, ancestors first, then its defined ones;
//    the component's Name goes in the header only;
//  - a property is written when its Stored predicate (if any) holds and: ordinal, float and string
//    values when they differ from the declared default (none declared: always); sub-objects as their
//    own properties under "Prop.Sub"; collections always, as "< item ... end >" or "<>"; references
//    and events when set, by name (an unresolved external reference by the dotted name it was read
//    with); binary data when not empty, 32 bytes (64 uppercase hex digits) a
//    line, the closing brace after the last digit;
//  - colours by constant name when one exists, else in decimal; Booleans as True/False; sets as
//    [a, b]; floats in the shortest form that reads back exactly;
//  - strings in single quotes with '' for a quote and #nn for control characters (UTF-8 sequences
//    are copied as they are; a byte outside any valid sequence is written as #nnn, the code of its
//    Windows-1252 character, so the text is always valid UTF-8); a string longer than 64 bytes is
//    split into 64-byte pieces (never inside a UTF-8 sequence), one a line after "Prop =", joined
//    by " +".
// A component an ancestor form made (an inherited form read with its ancestors) is written as
// "inherited Name: TClass" with only the values (compared as written, defaults included), kept text
// and objects that differ from what the ancestor gave it, and left out when nothing does.
// Reading the result back and writing again gives the same text. Raises Exception when a value has
// no form (an enumeration ordinal outside its names, a non-finite float, an unnamed referenced
// component) or nesting exceeds the reader's limit.
[[nodiscard]] std::string WriteComponentText(const TComponent& Root);

} // namespace vcl
