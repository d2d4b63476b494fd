// Text form descriptions: reading one into a root component, and writing a root component as one.
//
// Both sides work only from the class registry (FindClass), each class's published and defined
// property tables (TClassInfo) and the streaming hooks of TComponent; they know no concrete class.
// FormParser.h describes the syntax; FormReader.cpp and FormWriter.cpp implement the two functions.
#pragma once

#include <string>

namespace vcl {

class TComponent;

// Reads a form description whose root object is of Root's class ("object Form1: TForm1 ... end").
//
// The whole text is parsed and its objects checked (classes known and creatable, names unique, only
// "object" headers: "inherited" and "inline" are refused) before anything changes. Then:
//  - Root is marked loading and takes the root object's name and values;
//  - each nested object is created by its registered class with Root as owner, marked loading, named,
//    given the enclosing component through SetParentComponent, then takes its values; its own nested
//    objects follow;
//  - values are applied in file order through the property setters; a dotted path descends through
//    sub-objects; a collection is cleared and refilled inside one BeginUpdate/EndUpdate bracket;
//    events are bound to Root.FindMethod(handler name) after checking the handler's signature;
//  - component references are resolved by name, among Root's components and Root itself, once every
//    object exists;
//  - finally Root.ReadStateDone(), then Loaded() on Root and on each created component in creation
//    order (the order they were read).
// Any error raises Exception "Form description, line N: ..." naming what was expected or what is
// wrong, with the property path. The components this call created are then destroyed again, so Root
// owns no half-read component; values already applied to Root remain and Root stays marked loading
// (a form whose description fails to read is destroyed by its creator).
void ReadComponentText(const std::string& Text, TComponent& Root);

// Writes Root and every component its GetChildren hooks list, recursively, in canonical form:
//  - "object Name: TClass" ("object TClass" when unnamed) ... "end", two spaces of indent per level;
//  - per object its published properties in declared order, ancestors first, then its defined ones;
//    the component's Name goes in the header only;
//  - a property is written when its Stored predicate (if any) holds and: ordinal, float and string
//    values when they differ from the declared default (none declared: always); sub-objects as their
//    own properties under "Prop.Sub"; collections always, as "< item ... end >" or "<>"; references
//    and events when set, by name; binary data when not empty, 32 bytes (64 uppercase hex digits) a
//    line, the closing brace after the last digit;
//  - colours by constant name when one exists, else in decimal; Booleans as True/False; sets as
//    [a, b]; floats in the shortest form that reads back exactly;
//  - strings in single quotes with '' for a quote and #nn for control characters (bytes from 128 up
//    are copied as they are: the text is UTF-8); a string longer than 64 bytes is split into 64-byte
//    pieces (never inside a UTF-8 sequence), one a line after "Prop =", joined by " +".
// Reading the result back and writing again gives the same text. Raises Exception when a value has
// no form (an enumeration ordinal outside its names, a non-finite float, an unnamed referenced
// component) or nesting exceeds the reader's limit.
[[nodiscard]] std::string WriteComponentText(const TComponent& Root);

} // namespace vcl
