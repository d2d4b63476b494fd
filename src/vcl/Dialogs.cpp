// SPDX-License-Identifier: MIT
#include "vcl/Dialogs.h"

#include "vcl/ExtCtrls.h"
#include "vcl/native/NativeDialogs.h"

namespace vcl {

// Registers TOpenDialog and TSaveDialog with the class-info system, so a form file can create them
// and stream their properties, and runs the dialog. Execute asks a process-wide responder first
// and falls back to the native dialog when that function is empty. SetOpenDialogResponder replaces
// the responder at any time. NameFilters turns the '|'-separated Filter string into the entries
// the native dialog shows. The option names are listed in enum order, so name i stands for bit i
// of TOpenOptions and any reordering breaks the form files.
const TTypeInfo OpenOptionsTypeInfo{
    "TOpenOptions",
    {"ofReadOnly",         "ofOverwritePrompt",    "ofHideReadOnly",        "ofNoChangeDir",
     "ofShowHelp",         "ofNoValidate",         "ofAllowMultiSelect",    "ofExtensionDifferent",
     "ofPathMustExist",    "ofFileMustExist",      "ofCreatePrompt",        "ofShareAware",
     "ofNoReadOnlyReturn", "ofNoTestFileCreate",   "ofNoNetworkButton",     "ofNoLongNames",
     "ofOldStyleDialog",   "ofNoDereferenceLinks", "ofEnableIncludeNotify", "ofEnableSizing",
     "ofDontAddToRecent",  "ofForceShowHidden"}};

namespace {

// The function-local static is built on first use, so the responder exists before any caller can
// set or query it.
TOpenDialogResponder& Responder() {
    static TOpenDialogResponder Instance;
    return Instance;
}

// Keeps empty parts: "a||b" gives "a", "", "b"; an empty text gives one empty part; a trailing
// separator gives a trailing empty part.
std::vector<std::string> Split(const std::string& Text, char Separator) {
    std::vector<std::string> Parts;
    size_t Start = 0;
    for (;;) {
        const size_t End = Text.find(Separator, Start);
        // With End at npos the rest of the text is taken; otherwise End - Start characters, so
        // "a|b" yields "a" and then "b".
        Parts.push_back(Text.substr(Start, End == std::string::npos ? std::string::npos : End - Start));
        if (End == std::string::npos) return Parts;
        Start = End + 1;
    }
}

} // namespace

void SetOpenDialogResponder(TOpenDialogResponder Value) { Responder() = std::move(Value); }

const TClassInfo& TOpenDialog::StaticClassInfo() {
    // Built once, on first call; the defaults given here (FilterIndex 1, ofHideReadOnly plus
    // ofEnableSizing) match the field initializers in the header.
    static const TClassInfo Info = [] {
        using D = TOpenDialog;
        TClassInfo I{"TOpenDialog",
                     &TComponent::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TOpenDialog(Owner); },
                     {},
                     {}};
        I.Properties = {
            StringProp("DefaultExt", &D::DefaultExt, &D::SetDefaultExt),
            StringProp("FileName", &D::FileName, &D::SetFileName),
            StringProp("Filter", &D::Filter, &D::SetFilter),
            OrdProp("FilterIndex", TPropKind::Integer, &D::FilterIndex, &D::SetFilterIndex, 1),
            StringProp("InitialDir", &D::InitialDir, &D::SetInitialDir),
            OrdProp("Options", TPropKind::Set, &D::Options, &D::SetOptions,
                    OpenOption(ofHideReadOnly) | OpenOption(ofEnableSizing), &OpenOptionsTypeInfo),
            StringProp("Title", &D::Title, &D::SetTitle),
        };
        I.DefinedProperties = DesignPositionProperties();
        return I;
    }();
    return Info;
}

TOpenDialog::TOpenDialog(TComponent* AOwner) : TComponent(AOwner) {}

const TClassInfo& TSaveDialog::StaticClassInfo() {
    // Lists no properties of its own; its parent is TOpenDialog's class info.
    static const TClassInfo Info{"TSaveDialog",
                                 &TOpenDialog::StaticClassInfo(),
                                 [](TComponent* Owner) -> TComponent* { return new TSaveDialog(Owner); },
                                 {},
                                 DesignPositionProperties()};
    return Info;
}

bool TOpenDialog::Execute() {
    // std::function converts to false when empty, so only an installed responder bypasses the
    // native dialog.
    const std::optional<std::string> Chosen =
        Responder() ? Responder()(*this) : native::ExecuteOpenDialog(*this);
    // A cancel returns before FFileName is written, so the previous name stays.
    if (!Chosen) return false;
    FFileName = *Chosen;
    return true;
}

std::vector<std::string> TOpenDialog::NameFilters() const {
    std::vector<std::string> Result;
    if (FFilter.empty()) return Result;
    const std::vector<std::string> Parts = Split(FFilter, '|');
    // Walks description/pattern pairs; I + 1 < size drops an unpaired last description.
    // "Text|*.txt;*.log|All" splits into 3 parts and gives only "Text (*.txt *.log)".
    for (size_t I = 0; I + 1 < Parts.size(); I += 2) {
        std::string Patterns = Parts[I + 1];
        for (char& C : Patterns)
            if (C == ';') C = ' ';
        Result.push_back(Parts[I] + " (" + Patterns + ")");
    }
    return Result;
}

} // namespace vcl
