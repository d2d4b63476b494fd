// SPDX-License-Identifier: MIT
// What a lenient form reading met that the platform could not take as it is: the inventory a porter
// starts from. Every object of the file is counted once, either as shown (created as a component of
// a known class) or as a placeholder (a stand-in for an unknown class, or an object kept as text
// inside one or inside a parent that could not hold it): Objects == Shown + Placeholders.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

struct TFormUnknownClass {
    std::string ClassName;
    size_t Count = 0;
    int FirstLine = 0;
};

// A property that was not applied: the class does not publish it (Refused false), or it refused the
// value (Refused true, Message says why). The property's text is kept on its component.
//
// A lenient reading of a large form meets tens of thousands of these: their names are appended to
// one text that the skipped properties of a reading share (no allocation each), and their texts are
// made only when they are asked for.
class TFormSkippedProperty {
  public:
    TFormSkippedProperty() = default;
    // Property Relative ("Font.Quality") of Component ("Button1", or "" for a path that is only
    // Relative), of class ClassName; the names are appended to Names. Message empty: the class does
    // not publish the property (the message is made from the names when asked for).
    TFormSkippedProperty(int ALine, const std::shared_ptr<std::string>& Names, std::string_view Component,
                         std::string_view Relative, std::string_view ClassName, std::string_view AMessage,
                         bool ARefused);

    int Line = 0;
    bool Refused = false;

    [[nodiscard]] std::string Path() const;     // "Form1.Button1.Font.Quality"
    [[nodiscard]] std::string Property() const; // by class, for grouping: "TButton.Font.Quality"
    [[nodiscard]] std::string Message() const;  // the reader's message, without "Form description, line N: "

  private:
    [[nodiscard]] std::string_view Names(size_t From, size_t To) const;

    std::shared_ptr<const std::string> FNames; // the path, the class name and any message, in a row
    size_t FStart = 0;
    size_t FRelativeStart = 0; // where the path below the component starts
    size_t FPathEnd = 0;
    size_t FClassEnd = 0;
    size_t FMessageEnd = 0; // FClassEnd: the message is made from the names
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
