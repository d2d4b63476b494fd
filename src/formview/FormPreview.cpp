// SPDX-License-Identifier: MIT
#include "FormPreview.h"

#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <map>

#include "qxLEDArray1_3.h"
#include "vcl/ComCtrls.h"
#include "vcl/FormPlaceholders.h"
#include "vcl/RegularFile.h"
#include "vcl/StandardClasses.h"
#include "vcl/SysUtils.h"
#include "vcl/native/NativePlaceholders.h"

namespace formview {

namespace {

std::string& PreparedText() {
    static std::string Text;
    return Text;
}

TPreviewSettings& PreparedSettings() {
    static TPreviewSettings Settings;
    return Settings;
}

std::string Places(const std::vector<const vcl::TFormReadNote*>& Notes) {
    std::string Text;
    for (const vcl::TFormReadNote* Note : Notes)
        Text += (Text.empty() ? "" : "; ") + std::string("line ") + std::to_string(Note->Line) + ": " +
                Note->Path;
    return Text;
}

// A data module's non-visual component where the designer shows it: a small labelled box. Owned by
// no one (never written back); the form it stands on frees it.
class TDesignMarker : public vcl::TWinControl {
  public:
    TDesignMarker(vcl::TForm& Form, const vcl::TComponent& Marked)
        : TWinControl(nullptr), FCaption(vcl::PlaceholderCaption(Marked)) {
        const int32_t Design = Marked.DesignInfo();
        const int Left = int16_t(Design & 0xFFFF);
        const int Top = int16_t(uint32_t(Design) >> 16);
        SetBounds(Left, Top, DesignMarkerWidth(FCaption), DesignMarkerHeight);
        SetParent(&Form);
    }

  protected:
    std::unique_ptr<vcl::TWindowPeer> CreatePeer() override {
        return vcl::native::CreatePlaceholderPeer(*this, FCaption);
    }

  private:
    std::string FCaption;
};

// A data module (or any root holding only non-visual components) shows them as markers.
void ShowDesignMarkers(vcl::TForm& Form) {
    if (Form.ControlCount() > 0) return;
    std::vector<const vcl::TComponent*> Marked;
    for (int I = 0; I < Form.ComponentCount(); ++I)
        if (!Form.Components(I)->HasParent()) Marked.push_back(Form.Components(I));
    for (const vcl::TComponent* C : Marked) new TDesignMarker(Form, *C);
}

} // namespace

int DesignMarkerWidth(const std::string& Caption) {
    return 8 + 7 * int(std::min<size_t>(Caption.size(), 40));
}

vcl::TFormReadOptions PreviewReadOptions(const TPreviewSettings& Settings) {
    vcl::TFormReadOptions Options;
    Options.AnyRootClass = true;
    Options.LeaveUnknownHandlersEmpty = true;
    Options.Lenient = !Settings.Strict;
    Options.CodePage = Settings.CodePage;
    Options.AncestorFolders = Settings.AncestorFolders;
    return Options;
}

TPreviewForm::TPreviewForm(vcl::TComponent* AOwner, const std::string& Text, const TPreviewSettings& Settings)
    : TForm(AOwner), FInfo(TForm::StaticClassInfo()) {
    // A root that stores no size (a frame or a form that inherits it) has the classic defaults.
    SetBounds(Left(), Top(), DefaultFormWidth, DefaultFormHeight);
    FReport = vcl::ReadComponentText(Text, *this, PreviewReadOptions(Settings));
    if (vcl::IsValidIdent(FReport.Inventory.RootClass))
        FInfo = vcl::TClassInfo{FReport.Inventory.RootClass, &TForm::StaticClassInfo(), nullptr, {}, {}};
    ShowDesignMarkers(*this);
}

TPreviewForm::TPreviewForm(vcl::TComponent* AOwner)
    : TPreviewForm(AOwner, PreparedText(), PreparedSettings()) {}

void TPreviewForm::Prepare(std::string Text, TPreviewSettings Settings) {
    PreparedText() = std::move(Text);
    PreparedSettings() = std::move(Settings);
}

void RegisterPreviewClasses() {
    vcl::RegisterStandardClasses();
    Register();
}

std::string ReadFormFile(const std::string& FileName) {
    vcl::TRegularFile File(FileName);
    if (!File.IsOpen()) throw vcl::Exception("Cannot open the form file " + FileName + ": " + File.Problem());
    if (File.Size() > MaxFormFileSize)
        throw vcl::Exception("The form file " + FileName + " is larger than " +
                             std::to_string(MaxFormFileSize >> 20) + " MiB");
    std::string Text(size_t(File.Size()), '\0');
    const int64_t Got = File.ReadFromStart(Text.data(), Text.size());
    if (Got < 0) throw vcl::Exception("Cannot read the form file " + FileName + ": " + File.Problem());
    Text.resize(size_t(Got));
    return Text;
}

std::vector<std::string> DescribeReport(const vcl::TFormReadReport& Report) {
    std::vector<std::string> Lines;
    // Each handler name once, in the order of first use.
    std::vector<std::string> Order;
    std::map<std::string, std::vector<const vcl::TFormReadNote*>> Uses;
    for (const vcl::TFormReadNote& Note : Report.UnboundHandlers) {
        auto& Places = Uses[Note.Name];
        if (Places.empty()) Order.push_back(Note.Name);
        Places.push_back(&Note);
    }
    for (const std::string& Name : Order)
        Lines.push_back("handler " + Name + " is not bound, its events stay empty (" + Places(Uses[Name]) +
                        ")");
    for (const vcl::TFormReadNote& Note : Report.UnresolvedReferences)
        Lines.push_back("reference " + Note.Name + " to another form or module is left empty (" +
                        Places({&Note}) + ")");
    return Lines;
}

vcl::TPageControl* FirstPageControl(const vcl::TForm& Form) {
    for (int I = 0; I < Form.ComponentCount(); ++I)
        if (auto* Pages = dynamic_cast<vcl::TPageControl*>(Form.Components(I))) return Pages;
    return nullptr;
}

void ShowPage(vcl::TForm& Form, int Page) {
    vcl::TPageControl* Pages = FirstPageControl(Form);
    if ((!Pages || Pages->PageCount() == 0) && Page == 1) return;
    if (!Pages) throw vcl::Exception("The form has no page control, so it has only page 1");
    if (Page < 1 || Page > Pages->PageCount())
        throw vcl::Exception("The form's page control " + Pages->Name() + " has pages 1 to " +
                             std::to_string(Pages->PageCount()) + ", not " + std::to_string(Page));
    Pages->SetActivePage(Pages->Pages(Page - 1));
}

QImage RenderForm(vcl::TForm& Form) {
    Form.Show();
    Form.HandleNeeded();
    vcl::TWindowPeer* Peer = Form.Peer();
    auto* Window = Peer ? static_cast<QWidget*>(Peer->NativeContainer()) : nullptr;
    if (!Window) throw vcl::Exception("The form has no window to render (no GUI is running)");
    return Window->grab().toImage();
}

} // namespace formview
