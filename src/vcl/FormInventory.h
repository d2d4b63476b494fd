// SPDX-License-Identifier: MIT
// What a lenient form reading met that the platform could not take as it is: the inventory a porter
// starts from. Every object of the file is counted once, either as shown (created as a component of
// a known class) or as a placeholder (a stand-in for an unknown class, or an object kept as text
// inside one or inside a parent that could not hold it): Objects == Shown + Placeholders.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vcl {

struct TFormUnknownClass {
    std::string ClassName;
    size_t Count = 0;
    int FirstLine = 0;
};

// A property that was not applied: the class does not publish it (Refused false), or it refused the
// value (Refused true, Message says why). The property's text is kept on its component.
struct TFormSkippedProperty {
    int Line = 0;
    std::string Path;     // "Form1.Button1.Font.Quality"
    std::string Property; // by class, for grouping: "TButton.Font.Quality"
    std::string Message;  // the reader's message, without "Form description, line N: "
    bool Refused = false;
};

// An object that could not be created where the file puts it, or whose ancestor was not found.
struct TFormObjectNote {
    int Line = 0;
    std::string Path;    // "Form1.Panel1.Grid1"
    std::string Message; // why
};

struct TFormInventory {
    std::string RootClass; // the root object's class as the file names it
    size_t Objects = 0;
    size_t Shown = 0;
    size_t Placeholders = 0;
    std::vector<TFormUnknownClass> UnknownClasses; // in the order first met
    std::vector<TFormSkippedProperty> SkippedProperties;
    std::vector<TFormObjectNote> KeptObjects;      // known classes kept as text (their parent refused them)
    std::vector<TFormObjectNote> MissingAncestors; // inherited or inline objects read as plain objects
    // The ancestor form files read before the form, the nearest first. The lines of what they hold
    // (unknown classes, skipped properties) are their own files' lines.
    std::vector<std::string> Ancestors;
    // The inline frames read from their frame's form file (Message: the file, the nearest when the
    // frame's file is itself inherited), frames inside frames after theirs.
    std::vector<TFormObjectNote> Frames;
};

} // namespace vcl
