// SPDX-License-Identifier: MIT
// TOpenDialog: the file-open dialog.
//
// Execute runs the windowing system's modal file dialog, unless a responder is installed: then the
// responder answers instead (tests, and programs that script the dialog). Either way a chosen file
// ends up in FileName and Execute returns true; a cancel returns false and changes nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "vcl/Classes.h"

namespace vcl {

// The classic options, in their declared order (a form file names them).
enum TOpenOption : uint8_t {
    ofReadOnly,
    ofOverwritePrompt,
    ofHideReadOnly,
    ofNoChangeDir,
    ofShowHelp,
    ofNoValidate,
    ofAllowMultiSelect,
    ofExtensionDifferent,
    ofPathMustExist,
    ofFileMustExist,
    ofCreatePrompt,
    ofShareAware,
    ofNoReadOnlyReturn,
    ofNoTestFileCreate,
    ofNoNetworkButton,
    ofNoLongNames,
    ofOldStyleDialog,
    ofNoDereferenceLinks,
    ofEnableIncludeNotify,
    ofEnableSizing,
    ofDontAddToRecent,
    ofForceShowHidden,
};
using TOpenOptions = uint32_t; // bit i = TOpenOption i
constexpr TOpenOptions OpenOption(TOpenOption Option) { return TOpenOptions(1) << Option; }
extern const TTypeInfo OpenOptionsTypeInfo;

class TOpenDialog : public TComponent {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    explicit TOpenDialog(TComponent* AOwner);

    // Extension added to a typed name without one; "".
    [[nodiscard]] const std::string& DefaultExt() const { return FDefaultExt; }
    void SetDefaultExt(const std::string& Value) { FDefaultExt = Value; }
    // The chosen file (and the one preselected when the dialog opens); "".
    [[nodiscard]] const std::string& FileName() const { return FFileName; }
    void SetFileName(const std::string& Value) { FFileName = Value; }
    // "desc|pattern|desc|pattern..."; patterns may list several masks separated by ';'. "".
    [[nodiscard]] const std::string& Filter() const { return FFilter; }
    void SetFilter(const std::string& Value) { FFilter = Value; }
    // The filter shown first, counting from 1; 1.
    [[nodiscard]] int FilterIndex() const { return FFilterIndex; }
    void SetFilterIndex(int Value) { FFilterIndex = Value; }
    // The folder the dialog opens in; "" (the current folder).
    [[nodiscard]] const std::string& InitialDir() const { return FInitialDir; }
    void SetInitialDir(const std::string& Value) { FInitialDir = Value; }
    // [ofHideReadOnly, ofEnableSizing]. Honoured: ofFileMustExist (only existing files can be
    // confirmed), ofAllowMultiSelect, ofForceShowHidden. The dialog never has a read-only box and can
    // always be resized, so ofHideReadOnly and ofEnableSizing hold by themselves; the rest are kept
    // for the form file only.
    [[nodiscard]] TOpenOptions Options() const { return FOptions; }
    void SetOptions(TOpenOptions Value) { FOptions = Value; }
    // The dialog's caption; "" (the windowing system's default).
    [[nodiscard]] const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& Value) { FTitle = Value; }

    // Runs the dialog; true when a file was chosen (FileName holds it).
    bool Execute();

    // Filter converted to the windowing system's form: "desc (pattern)" per entry. A trailing
    // description without a pattern is dropped; ';' between masks becomes a blank.
    [[nodiscard]] std::vector<std::string> NameFilters() const;

  private:
    std::string FDefaultExt;
    std::string FFileName;
    std::string FFilter;
    int FFilterIndex = 1;
    std::string FInitialDir;
    TOpenOptions FOptions = OpenOption(ofHideReadOnly) | OpenOption(ofEnableSizing);
    std::string FTitle;
};

// The dialog that asks for a file to save to: the same members, a dialog in save mode (a new name may
// be typed; ofOverwritePrompt asks before an existing file is chosen).
class TSaveDialog : public TOpenDialog {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TSaveDialog(TComponent* AOwner) : TOpenDialog(AOwner) {}
};

// Answers every TOpenDialog::Execute in place of the real dialog: a file name, or nullopt for a
// cancel. An empty function restores the real dialog.
using TOpenDialogResponder = std::function<std::optional<std::string>(TOpenDialog& Dialog)>;
void SetOpenDialogResponder(TOpenDialogResponder Responder);

} // namespace vcl
