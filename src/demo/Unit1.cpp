// SPDX-License-Identifier: MIT
#include "Unit1.h"

#include <cmath>
#include <cstdint>

#include "vcl/Bitmap.h"
#include "vcl/StandardClasses.h"
#include "vcl/SysUtils.h"
#include "vcl/VectorState.h"

using namespace vcl;

TForm1* Form1 = nullptr;

// The bytes of Unit1.dfm, generated at build time (EmbedFile.cmake).
extern const unsigned char Unit1DfmBytes[];
extern const size_t Unit1DfmSize;

// Views the embedded bytes without copying them. The length comes from Unit1DfmSize, so the bytes
// need no terminating zero.
std::string_view Unit1FormText() { return {reinterpret_cast<const char*>(Unit1DfmBytes), Unit1DfmSize}; }

namespace {

// The divisor of the contour animation. It belongs to the program, not to a form: it survives any
// form and only Timer2Timer changes it.
double ContourDivisor = 10.0;

// The classes the description names, known to the reader before it runs.
void RegisterFormClasses() {
    // Must run before ReadFormDescription, because the reader can create only classes registered
    // by then. It runs again for every TForm1 that is constructed.
    RegisterStandardClasses();
    RegisterClass(TqxLEDArray::StaticClassInfo());
    RegisterClass(TForm1::StaticClassInfo());
}

// dynamic_cast gives null both when the name is missing and when the component has another class.
// Either case throws, with the component name and the expected class in the message.
template <class T> void Bind(const TComponent& Root, T*& Field, const char* Name) {
    Field = dynamic_cast<T*>(Root.FindComponent(Name));
    if (!Field)
        throw Exception(FormatMessage("The form description has no component %s of class %s",
                                      {Name, T::StaticClassInfo().Name}));
}

} // namespace

const TClassInfo& TForm1::StaticClassInfo() {
    // The factory lets a component be created from its class name; PublishedPropertiesTable lists
    // only classes that have one.
    static const TClassInfo Info{"TForm1",
                                 &TForm::StaticClassInfo(),
                                 [](TComponent* Owner) -> TComponent* { return new TForm1(Owner); },
                                 {},
                                 {}};
    return Info;
}

// FMethods is filled in the initializer list so that it already exists when ReadFormDescription
// binds handlers by name through FindMethod. Each lambda captures this, and ButtonFieldClick alone
// also receives the cell's column and row.
TForm1::TForm1(TComponent* AOwner)
    : TForm(AOwner), FMethods{
                         {"Timer2Timer", TNotifyEvent([this](TObject* S) { Timer2Timer(S); })},
                         {"Timer3Timer", TNotifyEvent([this](TObject* S) { Timer3Timer(S); })},
                         {"StartBtnClick", TNotifyEvent([this](TObject* S) { StartBtnClick(S); })},
                         {"StopBtnClick", TNotifyEvent([this](TObject* S) { StopBtnClick(S); })},
                         {"LoadBmpBtnClick", TNotifyEvent([this](TObject* S) { LoadBmpBtnClick(S); })},
                         {"RandomizeBtnClick", TNotifyEvent([this](TObject* S) { RandomizeBtnClick(S); })},
                         {"ButtonFieldClick",
                          TClickEvent([this](TObject* S, int I, int J) { ButtonFieldClick(S, I, J); })},
                         {"AddRowBtnClick", TNotifyEvent([this](TObject* S) { AddRowBtnClick(S); })},
                         {"DeleteRowBtnClick", TNotifyEvent([this](TObject* S) { DeleteRowBtnClick(S); })},
                         {"AddColumnBtnClick", TNotifyEvent([this](TObject* S) { AddColumnBtnClick(S); })},
                         {"DeleteColumnBtnClick",
                          TNotifyEvent([this](TObject* S) { DeleteColumnBtnClick(S); })},
                         {"TabSheet4Show", TNotifyEvent([this](TObject* S) { TabSheet4Show(S); })},
                         {"Timer1Timer", TNotifyEvent([this](TObject* S) { Timer1Timer(S); })},
                     } {
    // Order matters: the description creates the components, FindComponents points the fields at
    // them, and only then can the initial states below be set.
    RegisterFormClasses();
    ReadFormDescription(std::string(Unit1FormText()));
    FindComponents();

    RandomizeBtnClick(this);
    // Lights columns 0 to 2 of row 0 with state 1 and columns 8 to 10 with state 2; Timer3 later
    // scrolls this pattern left by 5 per tick.
    for (const auto& [Column, State] : {std::pair{0, 1}, {1, 1}, {2, 1}, {8, 2}, {9, 2}, {10, 2}})
        ProgressLED->SetState(Column, 0, State);
    // Columns 0 to 3 of row 0 get states 1 to 4.
    for (int C = 0; C <= 3; ++C) ProgressLED2->SetState(C, 0, C + 1);
    for (int I = 0; I <= 4; ++I) ProgressLED3->SetState(I, I, 1);
    // Together with the line above, lights (0,0) to (4,4) and then (3,5), (2,6), (1,7), (0,8): a
    // chevron whose tip is at column 4, row 4.
    for (int I = 0; I <= 3; ++I) ProgressLED3->SetState(3 - I, I + 5, 1);
    ButtonField->Randomize();
    // PictureLED starts from the picture that the description gives Image1.
    PictureLED->LoadFromBitmap(Image1->Picture()->Bitmap());
}

// Each name must match a component in Unit1.dfm; the first one that is missing or has another
// class throws, and construction fails.
void TForm1::FindComponents() {
    Bind(*this, PageControl1, "PageControl1");
    Bind(*this, TabSheet1, "TabSheet1");
    Bind(*this, TabSheet2, "TabSheet2");
    Bind(*this, TabSheet3, "TabSheet3");
    Bind(*this, ContourArray, "ContourArray");
    Bind(*this, Timer2, "Timer2");
    Bind(*this, StandardLED1, "StandardLED1");
    Bind(*this, ProgressLED, "ProgressLED");
    Bind(*this, Timer3, "Timer3");
    Bind(*this, ProgressLED2, "ProgressLED2");
    Bind(*this, StartBtn, "StartBtn");
    Bind(*this, StopBtn, "StopBtn");
    Bind(*this, TabSheet4, "TabSheet4");
    Bind(*this, TabSheet5, "TabSheet5");
    Bind(*this, Label1, "Label1");
    Bind(*this, PictureLED, "PictureLED");
    Bind(*this, LoadBmpBtn, "LoadBmpBtn");
    Bind(*this, Image1, "Image1");
    Bind(*this, OpenDialog1, "OpenDialog1");
    Bind(*this, StandardLED2, "StandardLED2");
    Bind(*this, StandardLED3, "StandardLED3");
    Bind(*this, StandardLED4, "StandardLED4");
    Bind(*this, RandomizeBtn, "RandomizeBtn");
    Bind(*this, Label2, "Label2");
    Bind(*this, Label3, "Label3");
    Bind(*this, Label4, "Label4");
    Bind(*this, ProgressLED3, "ProgressLED3");
    Bind(*this, Label5, "Label5");
    Bind(*this, ButtonField, "ButtonField");
    Bind(*this, Label6, "Label6");
    Bind(*this, AddRowBtn, "AddRowBtn");
    Bind(*this, DeleteRowBtn, "DeleteRowBtn");
    Bind(*this, AddColumnBtn, "AddColumnBtn");
    Bind(*this, DeleteColumnBtn, "DeleteColumnBtn");
    Bind(*this, StandardLED5, "StandardLED5");
    Bind(*this, Label7, "Label7");
    Bind(*this, Label8, "Label8");
    Bind(*this, Timer1, "Timer1");
}

// Exact, linear name match; unknown names give null. The returned pointer points into FMethods,
// which the shown code fills only in the constructor.
const TMethodBinding* TForm1::FindMethod(const std::string& MethodName) const {
    for (const TMethodBinding& M : FMethods)
        if (M.Name == MethodName) return &M;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Page "Standard"

void TForm1::Timer1Timer(TObject*) {
    // The timers keep firing while their pages are hidden; this check limits changes to the page
    // that is shown.
    if (!TabSheet1->Visible()) return;
    StandardLED2->Randomize();
}

// The constructor also calls this to give the Standard page its first pattern.
void TForm1::RandomizeBtnClick(TObject*) {
    StandardLED1->Randomize();
    StandardLED2->Randomize();
    StandardLED3->Randomize();
    StandardLED4->Randomize();
    StandardLED5->Randomize();
}

// ---------------------------------------------------------------------------------------------------
// Page "Scrolling"

void TForm1::Timer3Timer(TObject*) {
    if (!TabSheet2->Visible()) return;
    // Each tick moves ProgressLED 5 columns left, ProgressLED2 one row down and ProgressLED3 2
    // columns left.
    ProgressLED->Scroll(-5, 0);
    ProgressLED2->Scroll(0, 1);
    ProgressLED3->Scroll(-2, 0);
}

void TForm1::StartBtnClick(TObject*) { Timer3->SetEnabled(true); }

void TForm1::StopBtnClick(TObject*) { Timer3->SetEnabled(false); }

// ---------------------------------------------------------------------------------------------------
// Page "Contour Plot"

void TForm1::Timer2Timer(TObject*) {
    if (!TabSheet3->Visible()) return;
    ContourArray->BeginUpdate();
    const int C = ContourArray->NumColumns();
    const int R = ContourArray->NumRows();
    // The divisor steps 10, 11, ..., 20 and then, since 21 exceeds 20, returns to 10: a cycle of
    // 11 ticks.
    ContourDivisor += 1.0;
    if (ContourDivisor > 20.0) ContourDivisor = 10.0;
    ClearUpperVectorState(); // the sines are SSE code: see VectorState.h
    for (int I = 0; I < C; ++I)
        for (int J = 0; J < R; ++J) {
            // I * J is an integer product. Since J < R, |V| < 7, so the state after floor and abs
            // lies between 0 and 7. Example: I=5, J=4, R=10, divisor 10 gives sin(2.0)*28/10 ≈
            // 2.55, which is state 2; a V of -0.3 floors to -1 and gives state 1.
            const double V = std::sin(I * J / ContourDivisor) * (7 * J) / R;
            ContourArray->SetState(I, J, int(std::abs(std::floor(V))));
        }
    ContourArray->EndUpdate();
}

// ---------------------------------------------------------------------------------------------------
// Page "Button Array"

void TForm1::ButtonFieldClick(TObject*, int I, int J) {
    // States cycle 0, 1, 2, 0; the label then reports the cell and both states.
    const int Old = ButtonField->GetState(I, J);
    const int New = (Old + 1) % 3;
    ButtonField->SetState(I, J, New);
    Label8->SetCaption("Notification from button: " + std::to_string(I) + "/" + std::to_string(J) +
                       ". Its state has changed from " + std::to_string(Old) + " to " + std::to_string(New));
}

void TForm1::AddRowBtnClick(TObject*) {
    const TqxLEDArray& F = *ButtonField;
    // 64-bit sums: the test must not overflow whatever the field's values are.
    if ((int64_t(F.LEDHeight()) + F.Spacing()) * F.NumRows() +
            2 * (int64_t(F.BorderWidth()) + F.BevelWidth()) <
        F.Height())
        ButtonField->SetNumRows(F.NumRows() + 1);
}

void TForm1::DeleteRowBtnClick(TObject*) { ButtonField->SetNumRows(ButtonField->NumRows() - 1); }

void TForm1::AddColumnBtnClick(TObject*) {
    const TqxLEDArray& F = *ButtonField;
    // The same fit test as AddRowBtnClick, applied to widths and columns.
    if ((int64_t(F.LEDWidth()) + F.Spacing()) * F.NumColumns() +
            2 * (int64_t(F.BorderWidth()) + F.BevelWidth()) <
        F.Width())
        ButtonField->SetNumColumns(F.NumColumns() + 1);
}

void TForm1::DeleteColumnBtnClick(TObject*) { ButtonField->SetNumColumns(ButtonField->NumColumns() - 1); }

// When the Button Array page is shown again, the last click report is cleared.
void TForm1::TabSheet4Show(TObject*) { Label8->SetCaption(""); }

// ---------------------------------------------------------------------------------------------------
// Page "Loading"

void TForm1::LoadBmpBtnClick(TObject*) {
    // Cancelling the dialog leaves both Image1 and PictureLED unchanged.
    if (!OpenDialog1->Execute()) return;
    Image1->Picture()->LoadFromFile(OpenDialog1->FileName());
    // The LED array is refilled from Image1's bitmap, so it follows whatever file was loaded.
    PictureLED->LoadFromBitmap(Image1->Picture()->Bitmap());
}
