// SPDX-License-Identifier: MIT
// The form previewer's engine: any form description whose classes the platform knows, read into a
// plain form without the program that goes with it, and shown or rendered page by page.
//
// What a preview shows is what the file holds: components, values, pictures, palettes and pages.
// Handlers the file names are left empty (there is no program to run them) and listed; references
// to components of other forms or modules stay empty and are listed too. LED states that a program
// sets in code are not in the file: every array shows state 0.
#pragma once

#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Streaming.h"

namespace formview {

// Form files larger than this are refused before reading (a form with a few large pictures is a few
// MiB; the reader's own limit per binary value is 64 MiB).
constexpr size_t MaxFormFileSize = size_t(256) << 20;

// How the previewer reads a form: leniently unless Strict (TFormReadOptions::Lenient), in the code
// page of TFormReadOptions, with the ancestor forms of AncestorFolders.
struct TPreviewSettings {
    bool Strict = false;
    std::string CodePage;
    std::vector<std::string> AncestorFolders;
};

// The size of a form whose description stores none, as the classic form has it.
constexpr int DefaultFormWidth = 320;
constexpr int DefaultFormHeight = 240;

// A root that holds no control (a data module) shows each of its non-visual components as a small
// labelled box at its design position, this high and as wide as DesignMarkerWidth says.
constexpr int DesignMarkerHeight = 22;
[[nodiscard]] int DesignMarkerWidth(const std::string& Caption);

// A plain TForm that reads the description it was created for, whatever its root class is called.
class TPreviewForm : public vcl::TForm {
  public:
    // Reads Text (Exception "Form description, line N: ..." on errors).
    TPreviewForm(vcl::TComponent* AOwner, const std::string& Text, const TPreviewSettings& Settings = {});
    // For TApplication::CreateForm: reads the text and settings given to Prepare beforehand.
    explicit TPreviewForm(vcl::TComponent* AOwner);
    static void Prepare(std::string Text, TPreviewSettings Settings = {});

    [[nodiscard]] const vcl::TFormReadReport& Report() const { return FReport; }
    // A TForm that answers the root class the file names, so that writing it back keeps the name.
    const vcl::TClassInfo& ClassInfo() const override { return FInfo; }

  private:
    vcl::TFormReadReport FReport;
    vcl::TClassInfo FInfo;
};

// Registers every standard component class and TqxLEDArray.
void RegisterPreviewClasses();

// The form file's bytes; Exception when it cannot be read or is larger than MaxFormFileSize.
std::string ReadFormFile(const std::string& FileName);

// The reader's options for Settings.
[[nodiscard]] vcl::TFormReadOptions PreviewReadOptions(const TPreviewSettings& Settings);

// One line per unbound handler name (each name once, with every place it is used) and one per
// unresolved reference.
std::vector<std::string> DescribeReport(const vcl::TFormReadReport& Report);

// The form's first page control (in creation order), or nullptr.
vcl::TPageControl* FirstPageControl(const vcl::TForm& Form);

// Brings page Page (from 1) of the form's first page control to the front; Exception when the form
// has no such page. Page 1 of a form without a page control is the form itself.
void ShowPage(vcl::TForm& Form, int Page);

// Shows the form and grabs what its window shows.
QImage RenderForm(vcl::TForm& Form);

} // namespace formview
