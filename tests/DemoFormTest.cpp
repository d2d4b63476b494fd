// SPDX-License-Identifier: MIT
// The demonstration's main form as its description defines it: components, values, pictures,
// bindings, the constructor's initial states, and the description's canonical text.
#include <gtest/gtest.h>

#include <QImage>
#include <QTabWidget>
#include <map>
#include <string>

#include "AppIcon.h"
#include "DemoFixture.h"
#include "Printers.h"
#include "ScreenDensity.h"
#include "vcl/Bitmap.h"
#include "vcl/Icon.h"
#include "vcl/Streaming.h"
#include "vcl/SysUtils.h"
#include "vcl/native/NativeStdCtrls.h"

using namespace vcl;

namespace {

// Where each control is placed, as stored for it.
struct TPlacement {
    const char* Name;
    const char* Class;
    const char* Parent;
    int Left, Top, Width, Height; // Width -1: a label sized to its text
};

// Every control, grouped by parent in creation order.
const TPlacement Placements[] = {
    {"PageControl1", "TPageControl", "Form1", 16, 16, 457, 321},
    {"TabSheet1", "TTabSheet", "PageControl1", 4, 24, 449, 293},
    {"TabSheet2", "TTabSheet", "PageControl1", 4, 24, 449, 293},
    {"TabSheet3", "TTabSheet", "PageControl1", 4, 24, 449, 293},
    {"TabSheet4", "TTabSheet", "PageControl1", 4, 24, 449, 293},
    {"TabSheet5", "TTabSheet", "PageControl1", 4, 24, 449, 293},
    {"Label2", "TLabel", "TabSheet1", 8, 16, 151, 81},
    {"Label3", "TLabel", "TabSheet1", 8, 112, 153, 57},
    {"StandardLED1", "TqxLEDArray", "TabSheet1", 144, 224, 214, 32},
    {"StandardLED2", "TqxLEDArray", "TabSheet1", 128, 168, 248, 48},
    {"StandardLED3", "TqxLEDArray", "TabSheet1", 224, 16, 51, 51},
    {"StandardLED4", "TqxLEDArray", "TabSheet1", 184, 16, 23, 57},
    {"RandomizeBtn", "TButton", "TabSheet1", 360, 8, 75, 25},
    {"StandardLED5", "TqxLEDArray", "TabSheet1", 288, 16, 44, 44},
    {"Label4", "TLabel", "TabSheet2", 184, 48, 233, 65},
    {"ProgressLED", "TqxLEDArray", "TabSheet2", 16, 16, 406, 16},
    {"ProgressLED2", "TqxLEDArray", "TabSheet2", 32, 48, 93, 221},
    {"StartBtn", "TButton", "TabSheet2", 184, 128, 75, 25},
    {"StopBtn", "TButton", "TabSheet2", 264, 128, 75, 25},
    {"ProgressLED3", "TqxLEDArray", "TabSheet2", 216, 168, 98, 98},
    {"Label5", "TLabel", "TabSheet3", 72, 8, 305, 65},
    {"ContourArray", "TqxLEDArray", "TabSheet3", 81, 72, 288, 188},
    {"Label6", "TLabel", "TabSheet4", 69, 16, 310, 57},
    {"Label8", "TLabel", "TabSheet4", 64, 216, 321, 41},
    {"ButtonField", "TqxLEDArray", "TabSheet4", 64, 88, 321, 129},
    {"AddRowBtn", "TButton", "TabSheet4", 67, 256, 75, 25},
    {"DeleteRowBtn", "TButton", "TabSheet4", 147, 256, 75, 25},
    {"AddColumnBtn", "TButton", "TabSheet4", 227, 256, 75, 25},
    {"DeleteColumnBtn", "TButton", "TabSheet4", 307, 256, 75, 25},
    {"Label1", "TLabel", "TabSheet5", 16, 24, 417, 41},
    {"Image1", "TImage", "TabSheet5", 232, 112, 185, 121},
    {"Label7", "TLabel", "TabSheet5", 16, 256, -1, -1},
    {"PictureLED", "TqxLEDArray", "TabSheet5", 16, 72, 166, 166},
    {"LoadBmpBtn", "TButton", "TabSheet5", 208, 72, 75, 25},
};

// The values each LED array shows after construction, with Margin as UpdateMargin computes it.
struct TArraySettings {
    const char* Name;
    int Columns, Rows, LEDWidth, LEDHeight, Spacing, BorderWidth;
    TqxBevelType Bevel;
    int BevelWidth, Margin;
    TqxShapeType Shape;
    TColor Background;
    bool UsePalette, AutoSize;
    std::vector<TColor> Palette;
};

// In every row Margin equals BorderWidth plus BevelWidth, for example 18 + 1 = 19 for
// ContourArray. ButtonField is the only entry with AutoSize off.
const TArraySettings Arrays[] = {
    {"StandardLED1", 8, 1, 24, 24, 2, 3, btLowered, 1, 4, stRectangle, clBtnFace, false, true, {}},
    {"StandardLED2", 24, 4, 8, 8, 2, 3, btRaised, 2, 5, stRoundRect, clBtnFace, false, true, {}},
    {"StandardLED3",
     4,
     4,
     7,
     7,
     3,
     6,
     btLowered,
     1,
     7,
     stEllipse,
     clNavy,
     true,
     true,
     {clBlack, clBlue, 0xFFAAAA}},
    {"StandardLED4",
     1,
     3,
     15,
     15,
     2,
     3,
     btRaised,
     1,
     4,
     stEllipse,
     clBtnFace,
     true,
     true,
     {clRed, clYellow, clLime, clBlack}},
    {"StandardLED5",
     8,
     8,
     3,
     3,
     2,
     1,
     btRaised,
     2,
     3,
     stRectangle,
     clBtnFace,
     true,
     true,
     {clBlack, clRed, clLime}},
    {"ProgressLED",
     40,
     1,
     8,
     8,
     2,
     2,
     btRaised,
     2,
     4,
     stRoundRect,
     clBtnFace,
     true,
     true,
     {clGreen, clLime, clRed}},
    {"ProgressLED2",
     4,
     12,
     17,
     13,
     5,
     3,
     btLowered,
     2,
     5,
     stEllipse,
     clBlack,
     true,
     true,
     {clBlack, clRed, 0x8484FF, 0xAAAAFF, 0xCECEFF}},
    {"ProgressLED3", 9, 9, 8, 8, 1, 8, btRaised, 1, 9, stRectangle, clBtnFace, true, true, {clBlack, clBlue}},
    {"ContourArray",
     250,
     150,
     1,
     1,
     0,
     18,
     btLowered,
     1,
     19,
     stRoundRect,
     clSilver,
     true,
     true,
     {clBlack, 0x34218D, 0x4B30CB, clRed, 0x04BED9, 0x00ECEC, clYellow, 0x9DFFFF}},
    {"ButtonField",
     11,
     6,
     24,
     12,
     2,
     3,
     btRaised,
     2,
     5,
     stRectangle,
     clBtnFace,
     true,
     false,
     {clSilver, clGray, clBlack}},
    {"PictureLED", 32, 32, 3, 3, 2, 3, btLowered, 1, 4, stRectangle, clBtnFace, false, true, {}},
};

using DemoForm = DemoFormFixture;

} // namespace

TEST_F(DemoForm, EveryControlHasItsClassParentOrderAndBounds) {
    std::map<std::string, int> Position; // next expected child index per parent
    for (const TPlacement& P : Placements) {
        SCOPED_TRACE(P.Name);
        // FindComponent searches the form's owned components by name, and the cast fails for
        // anything that is not a control.
        auto* Control = dynamic_cast<TControl*>(Form->FindComponent(P.Name));
        ASSERT_NE(Control, nullptr);
        EXPECT_EQ(Control->ClassName(), P.Class);
        EXPECT_EQ(Control->Owner(), Form.get());
        ASSERT_NE(Control->Parent(), nullptr);
        EXPECT_EQ(Control->Parent()->Name(), P.Parent);
        // The child index for this parent counts up as entries are met, so the table's order must
        // match the parent's Controls order.
        EXPECT_EQ(Control->Parent()->Controls(Position[P.Parent]++), Control) << "creation order";
        int Width = P.Width, Height = P.Height;
        if (Width < 0) {
            // A label that keeps AutoSize on takes the size of its text in the form's font.
            const auto Extent = native::TextExtent(Form->Font(), static_cast<TLabel*>(Control)->Caption(), 0);
            ASSERT_TRUE(Extent);
            Width = Extent->X;
            Height = Extent->Y;
            EXPECT_EQ(Height, Form->TextHeight());
        }
        EXPECT_EQ(Control->BoundsRect(), Bounds(P.Left, P.Top, Width, Height));
    }
    // A parent with more children than the table lists fails here. "Form1" names the form itself,
    // which FindComponent does not return.
    for (const auto& [Parent, Count] : Position) {
        auto* Container =
            dynamic_cast<TWinControl*>(Parent == "Form1" ? Form.get() : Form->FindComponent(Parent));
        ASSERT_NE(Container, nullptr);
        EXPECT_EQ(Container->ControlCount(), Count) << Parent;
    }
}

TEST_F(DemoForm, FormHasItsStoredValues) {
    EXPECT_EQ(Form->Name(), "Form1");
    EXPECT_EQ(Form->Caption(), "TqxLEDArray Demo");
    EXPECT_EQ(Form->Left(), 243);
    EXPECT_EQ(Form->Top(), 136);
    EXPECT_EQ(Form->ClientWidth(), 491);
    EXPECT_EQ(Form->ClientHeight(), 353);
    EXPECT_EQ(Form->BorderStyle(), bsSingle);
    // BorderIcons is a bit set with one bit per icon. Only the system menu and minimise bits are
    // set, so maximise is off.
    EXPECT_EQ(Form->BorderIcons(), (1 << biSystemMenu) | (1 << biMinimize));
    EXPECT_EQ(Form->Color(), clBtnFace);
    EXPECT_EQ(Form->Font().Charset(), DEFAULT_CHARSET);
    EXPECT_EQ(Form->Font().Color(), clWindowText);
    EXPECT_EQ(Form->Font().Height(), -11);
    EXPECT_EQ(Form->Font().Name(), "MS Sans Serif");
    EXPECT_EQ(Form->Font().Style(), 0);
    EXPECT_FALSE(Form->OldCreateOrder());
    EXPECT_EQ(Form->PixelsPerInch(), 96);
    EXPECT_EQ(Form->TextHeight(), 13);
    EXPECT_FALSE(Form->Visible()) << "a form is shown by Run, not by reading";

    // The window: fixed client size at the designed place, minimise and close but no maximise.
    Form->Show();
    QWidget* Window = WidgetOf(*Form);
    EXPECT_EQ(Window->size(), QSize(491, 353));
    // Equal minimum and maximum sizes keep the window from being resized, in line with bsSingle.
    EXPECT_EQ(Window->minimumSize(), Window->maximumSize());
    EXPECT_EQ(Window->pos(), QPoint(243, 136));
    EXPECT_EQ(Window->windowTitle(), "TqxLEDArray Demo");
    EXPECT_TRUE(Window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(Window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(Window->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(DemoForm, PagesTimersAndDialogHaveTheirStoredValues) {
    const char* Captions[] = {"Standard", "Scrolling", "Contour Plot", "Button Array", "Loading"};
    ASSERT_EQ(Form->PageControl1->PageCount(), 5);
    for (int I = 0; I < 5; ++I) {
        EXPECT_EQ(Form->PageControl1->Pages(I)->Caption(), Captions[I]);
        // Each page's image index equals its position, 0 through 4.
        EXPECT_EQ(Form->PageControl1->Pages(I)->ImageIndex(), I);
        EXPECT_EQ(Form->PageControl1->Pages(I)->PageIndex(), I);
    }
    EXPECT_EQ(Form->PageControl1->TabIndex(), 0);
    EXPECT_EQ(Form->PageControl1->TabOrder(), 0);

    struct TTimerValues {
        TTimer* Timer;
        int Interval, DesignLeft;
        const char* Handler;
    };
    for (const TTimerValues& T : {TTimerValues{Form->Timer1, 500, 328, "Timer1Timer"},
                                  TTimerValues{Form->Timer2, 1000, 396, "Timer2Timer"},
                                  TTimerValues{Form->Timer3, 100, 364, "Timer3Timer"}}) {
        SCOPED_TRACE(T.Handler);
        EXPECT_EQ(T.Timer->Interval(), T.Interval);
        EXPECT_TRUE(T.Timer->Enabled());
        EXPECT_TRUE(T.Timer->Running());
        EXPECT_EQ(T.Timer->EventHandlerName("OnTimer"), T.Handler);
        // DesignInfo packs the designed top (8) into the upper 16 bits and the left into the lower
        // 16.
        EXPECT_EQ(T.Timer->DesignInfo(), (8 << 16) | T.DesignLeft);
        EXPECT_EQ(T.Timer->Owner(), Form.get());
    }
    EXPECT_EQ(Form->OpenDialog1->Filter(), "Bitmap files|*.bmp");
    // The filter "Bitmap files|*.bmp" becomes a single name filter with its pattern in
    // parentheses.
    EXPECT_EQ(Form->OpenDialog1->NameFilters(), std::vector<std::string>{"Bitmap files (*.bmp)"});
    EXPECT_EQ(Form->OpenDialog1->Options(),
              OpenOption(ofHideReadOnly) | OpenOption(ofFileMustExist) | OpenOption(ofEnableSizing));
    EXPECT_EQ(Form->OpenDialog1->Title(), "Select a bitmap");
    EXPECT_EQ(Form->OpenDialog1->FileName(), "");
    EXPECT_EQ(Form->OpenDialog1->DesignInfo(), (8 << 16) | 432);

    // Text of the labels and buttons.
    EXPECT_EQ(Form->Label7->Caption(), "(TqxLEDArray can also save to a bitmap to persist the states) ");
    EXPECT_TRUE(Form->Label7->AutoSize());
    EXPECT_FALSE(Form->Label7->WordWrap());
    for (TLabel* L :
         {Form->Label1, Form->Label2, Form->Label3, Form->Label4, Form->Label5, Form->Label6, Form->Label8}) {
        EXPECT_FALSE(L->AutoSize()) << L->Name();
        EXPECT_TRUE(L->WordWrap()) << L->Name();
    }
    // Offset 136 shows that both blanks in "a  different" survive reading.
    EXPECT_EQ(Form->Label5->Caption().find("a  different"), size_t(136)) << "two blanks kept";
    const std::pair<TButton*, const char*> Buttons[] = {{Form->RandomizeBtn, "Randomize"},
                                                        {Form->StartBtn, "Start"},
                                                        {Form->StopBtn, "Stop"},
                                                        {Form->AddRowBtn, "Add Row"},
                                                        {Form->DeleteRowBtn, "Delete Row"},
                                                        {Form->AddColumnBtn, "Add column"},
                                                        {Form->DeleteColumnBtn, "Delete Column"},
                                                        {Form->LoadBmpBtn, "Load"}};
    for (const auto& [Button, Caption] : Buttons) EXPECT_EQ(Button->Caption(), Caption);
}

TEST_F(DemoForm, HandlersAreBoundByName) {
    const std::pair<TComponent*, const char*> Bindings[] = {{Form->RandomizeBtn, "RandomizeBtnClick"},
                                                            {Form->StartBtn, "StartBtnClick"},
                                                            {Form->StopBtn, "StopBtnClick"},
                                                            {Form->AddRowBtn, "AddRowBtnClick"},
                                                            {Form->DeleteRowBtn, "DeleteRowBtnClick"},
                                                            {Form->AddColumnBtn, "AddColumnBtnClick"},
                                                            {Form->DeleteColumnBtn, "DeleteColumnBtnClick"},
                                                            {Form->LoadBmpBtn, "LoadBmpBtnClick"},
                                                            {Form->ButtonField, "ButtonFieldClick"}};
    for (const auto& [Component, Handler] : Bindings)
        EXPECT_EQ(Component->EventHandlerName("OnClick"), Handler);
    EXPECT_EQ(Form->TabSheet4->EventHandlerName("OnShow"), "TabSheet4Show");
    // ButtonField and TabSheet4 have live handlers assigned, not only the stored names.
    EXPECT_TRUE(Form->ButtonField->OnClick());
    EXPECT_TRUE(Form->TabSheet4->OnShow());
    for (TqxLEDArray* Other : {Form->StandardLED1, Form->ProgressLED, Form->ContourArray, Form->PictureLED})
        EXPECT_FALSE(Other->OnClick()) << Other->Name();
    for (TTabSheet* Other : {Form->TabSheet1, Form->TabSheet2, Form->TabSheet3, Form->TabSheet5})
        EXPECT_FALSE(Other->OnShow()) << Other->Name();
    // An unknown method name gives null.
    EXPECT_EQ(Form->FindMethod("NoSuchHandler"), nullptr);
}

TEST_F(DemoForm, ArraysHaveTheirEffectiveSettings) {
    for (const TArraySettings& A : Arrays) {
        SCOPED_TRACE(A.Name);
        auto* LED = dynamic_cast<TqxLEDArray*>(Form->FindComponent(A.Name));
        ASSERT_NE(LED, nullptr);
        EXPECT_EQ(LED->NumColumns(), A.Columns);
        EXPECT_EQ(LED->NumRows(), A.Rows);
        EXPECT_EQ(LED->LEDWidth(), A.LEDWidth);
        EXPECT_EQ(LED->LEDHeight(), A.LEDHeight);
        EXPECT_EQ(LED->Spacing(), A.Spacing);
        EXPECT_EQ(LED->BorderWidth(), A.BorderWidth);
        EXPECT_EQ(LED->BevelType(), A.Bevel);
        EXPECT_EQ(LED->BevelWidth(), A.BevelWidth);
        // The margin is computed before it is read, so the check sees its derived value.
        LED->UpdateMargin();
        EXPECT_EQ(LED->Margin(), A.Margin);
        EXPECT_EQ(LED->Shape(), A.Shape);
        EXPECT_EQ(LED->BackgroundColor(), A.Background);
        EXPECT_EQ(LED->UsePalette(), A.UsePalette);
        EXPECT_EQ(LED->AutoSize(), A.AutoSize);
        // These three settings are the same for all eleven arrays.
        EXPECT_EQ(LED->DisabledColor(), clBtnFace);
        EXPECT_EQ(LED->OutlineColor(), clBlack);
        EXPECT_TRUE(LED->ShowHighlight());
        std::vector<TColor> Palette;
        for (int K = 0; K < LED->Palette()->Count(); ++K)
            Palette.push_back(LED->Palette()->Items(K)->Value());
        EXPECT_EQ(Palette, A.Palette);
        // Auto-sized arrays were stored at their natural size and keep it.
        int W = 0, H = 0;
        // GetUpdateSize gives the size the array's own settings call for.
        LED->GetUpdateSize(W, H);
        if (A.AutoSize) {
            EXPECT_EQ(std::pair(LED->Width(), LED->Height()), std::pair(W, H));
        }
    }
    int W = 0, H = 0;
    Form->ButtonField->GetUpdateSize(W, H);
    // For 11 x 6 LEDs of 24 x 12 with spacing 2 and margin 5, the natural size is 11*24 + 10*2 +
    // 10 = 294 by 6*12 + 5*2 + 10 = 92. That is smaller than the fixed 321 x 129, so rows and
    // columns can be added.
    EXPECT_EQ(std::pair(W, H), std::pair(294, 92)) << "the field has room to grow";
}

TEST_F(DemoForm, PicturesAreEmbeddedUnscaled) {
    const TBitmap* A = Form->ProgressLED2->BackgroundBitmap();
    const TBitmap* B = Form->ProgressLED3->BackgroundBitmap();
    // The background bitmaps keep their own pixel sizes, not those of the arrays they sit in.
    EXPECT_EQ(std::pair(A->Width(), A->Height()), std::pair(89, 216));
    EXPECT_EQ(std::pair(B->Width(), B->Height()), std::pair(92, 91));
    EXPECT_TRUE(Form->StandardLED1->BackgroundBitmap()->Empty());
    auto* C = dynamic_cast<TBitmap*>(Form->Image1->Picture()->Graphic());
    ASSERT_NE(C, nullptr);
    EXPECT_EQ(std::pair(C->Width(), C->Height()), std::pair(32, 32));
    EXPECT_FALSE(Form->Image1->Stretch());
    EXPECT_FALSE(Form->Image1->Center());
    // The same pixels as the project's asset files.
    for (auto [Picture, File] : {std::pair{A, "gradient-89x216.bmp"}, std::pair{B, "marble-92x91.bmp"},
                                 std::pair<const TBitmap*, const char*>{C, "portrait-32x32.bmp"}}) {
        TBitmap Asset;
        Asset.LoadFromFile(std::string(ASSETS_DIR) + "/" + File);
        ASSERT_EQ(Asset.Height(), Picture->Height());
        for (int Y = 0; Y < Asset.Height(); ++Y)
            for (int X = 0; X < Asset.Width(); ++X)
                ASSERT_EQ(Picture->PixelRGB(X, Y), Asset.PixelRGB(X, Y)) << File << " at " << X << "," << Y;
    }
}

TEST_F(DemoForm, StartsOnTheFirstPageWithAnEmptyNotification) {
    EXPECT_EQ(Form->PageControl1->ActivePage(), Form->TabSheet1);
    // Only the active page is visible, and the other four are hidden.
    EXPECT_TRUE(Form->TabSheet1->Visible());
    for (TTabSheet* Hidden : {Form->TabSheet2, Form->TabSheet3, Form->TabSheet4, Form->TabSheet5})
        EXPECT_FALSE(Hidden->Visible()) << Hidden->Name();
    EXPECT_EQ(Form->Label8->Caption(), "");
    Form->Show();
    auto* Tabs = qobject_cast<QTabWidget*>(WidgetOf(*Form->PageControl1));
    ASSERT_NE(Tabs, nullptr);
    EXPECT_EQ(Tabs->currentWidget(), WidgetOf(*Form->TabSheet1));
    EXPECT_EQ(Tabs->count(), 5);
    EXPECT_EQ(Tabs->tabText(3), "Button Array");
}

TEST_F(DemoForm, ConstructorGivesTheInitialStates) {
    std::vector<int> Progress(40, 0);
    // ProgressLED's constructor lights columns 0 .. 2 with state 1 and 8 .. 10 with state 2.
    for (int C : {0, 1, 2}) Progress[size_t(C)] = 1;
    for (int C : {8, 9, 10}) Progress[size_t(C)] = 2;
    EXPECT_EQ(States(*Form->ProgressLED), Progress);

    std::vector<int> Progress2(48, 0);
    // ProgressLED2 has 4 x 12 = 48 LEDs. Only row 0 is set, with states 1 .. 4 from left to right.
    for (int C = 0; C < 4; ++C) Progress2[size_t(C)] = C + 1;
    EXPECT_EQ(States(*Form->ProgressLED2), Progress2);

    std::vector<int> Chevron(81, 0);
    // The chevron runs diagonally from (0, 0) to (4, 4) and back to (0, 8), at row-major index I +
    // J*9.
    for (auto [I, J] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {3, 5}, {2, 6}, {1, 7}, {0, 8}})
        Chevron[size_t(I + J * 9)] = 1;
    EXPECT_EQ(States(*Form->ProgressLED3), Chevron);

    // All 250 x 150 = 37500 contour LEDs start at 0, before any tick of Timer2.
    EXPECT_EQ(States(*Form->ContourArray), std::vector<int>(37500, 0));
    const auto InRange = [](const TqxLEDArray& LED, int Low, int High) {
        for (int S : States(LED))
            if (S < Low || S > High) return false;
        return true;
    };
    // Arrays with a palette must hold states that index it, for example 0 .. 2 for three colours.
    // StandardLED1 and StandardLED2 have no palette and get the wider bound.
    EXPECT_TRUE(InRange(*Form->ButtonField, 0, 2));
    EXPECT_TRUE(InRange(*Form->StandardLED3, 0, 2));
    EXPECT_TRUE(InRange(*Form->StandardLED4, 0, 3));
    EXPECT_TRUE(InRange(*Form->StandardLED5, 0, 2));
    EXPECT_TRUE(InRange(*Form->StandardLED1, 0, 0xFFFFFE));
    EXPECT_TRUE(InRange(*Form->StandardLED2, 0, 0xFFFFFE));

    // The portrait, one LED per pixel.
    const TBitmap* Picture = Form->Image1->Picture()->Bitmap();
    for (int J = 0; J < 32; ++J)
        for (int I = 0; I < 32; ++I) ASSERT_EQ(Form->PictureLED->GetState(I, J), Picture->PixelRGB(I, J));
}

TEST_F(DemoForm, PageAndFormBackgroundsAreTheButtonFace) {
    Form->Show();
    const QImage Shot = WidgetOf(*Form)->grab().toImage();
    const TColor Face = ColorToRGB(clBtnFace);
    const QRgb Expected = qRgb(GetRValue(Face), GetGValue(Face), GetBValue(Face));
    EXPECT_EQ(Shot.pixel(5, 5), Expected) << "form";
    EXPECT_EQ(Shot.pixel(485, 345), Expected) << "form";
    // Inside the first page, left of StandardLED1 and below Label3.
    EXPECT_EQ(Shot.pixel(16 + 4 + 20, 16 + 24 + 240), Expected) << "page";
    // The page around the image: the picture at its top left, the rest the page's colour.
    ShowPage(Form->TabSheet5);
    const QImage Loading = WidgetOf(*Form)->grab().toImage();
    const QPoint ImageAt = WidgetOf(*Form->Image1)->mapTo(WidgetOf(*Form), QPoint(0, 0));
    // Point (100, 100) of the 185 x 121 image lies outside its 32 x 32 picture, where the page
    // colour shows through.
    EXPECT_EQ(Loading.pixel(ImageAt + QPoint(100, 100)), Expected);
    const TColor Corner = Form->Image1->Picture()->Bitmap()->PixelRGB(0, 0);
    EXPECT_EQ(Loading.pixel(ImageAt), qRgb(GetRValue(Corner), GetGValue(Corner), GetBValue(Corner)));
}

TEST_F(DemoForm, DescriptionTextIsCanonical) {
    const std::string Committed(Unit1FormText());
    const std::string Written = WriteComponentText(*Form);
    // Label7 keeps AutoSize on, so its width is its text's width in this font, whatever was stored.
    std::string Expected = Committed;
    const size_t Label7 = Expected.find("object Label7: TLabel");
    ASSERT_NE(Label7, std::string::npos);
    // The stored text holds Width = 287 for Label7. Its 20 characters (8 spaces, 11 characters of
    // text and a newline) are replaced with the width measured at run time.
    const size_t WidthLine = Expected.find("        Width = 287\n", Label7);
    ASSERT_NE(WidthLine, std::string::npos);
    Expected.replace(WidthLine, 20, "        Width = " + std::to_string(Form->Label7->Width()) + "\n");
    // The comparison uses == so that a failure reports only the first byte that differs, not both
    // long texts.
    EXPECT_TRUE(Written == Expected)
        << "first difference at byte "
        << std::mismatch(Written.begin(), Written.end(), Expected.begin(), Expected.end()).first -
               Written.begin();
    // Reading what was written and writing again changes nothing.
    TForm1 Again(nullptr);
    // A second form read from the same description must write out the same text again.
    EXPECT_EQ(WriteComponentText(Again), Written);
}

TEST(DemoIcon, IsOne32x32ImageWith4BitsPerPixel) {
    const std::span<const uint8_t> File = ApplicationIconFile();
    // A 6-byte header and one 16-byte directory entry make 22 bytes, followed by the image's
    // 40-byte bitmap header.
    ASSERT_GE(File.size(), size_t(22 + 40));
    // Bytes 4 and 5 hold the image count as a little-endian number. Bytes 6 and 7 hold the width
    // and height.
    EXPECT_EQ(File[4] | File[5] << 8, 1) << "one image";
    EXPECT_EQ(File[6], 32);
    EXPECT_EQ(File[7], 32);
    // The bit count sits at offset 14 of the bitmap header, so at file offset 22 + 14.
    EXPECT_EQ(File[22 + 14] | File[22 + 15] << 8, 4) << "bits per pixel of the image";
    TIcon Icon;
    Icon.LoadFromBytes(std::vector<uint8_t>(File.begin(), File.end()));
    EXPECT_EQ(std::pair(Icon.Width(), Icon.Height()), std::pair(32, 32));
}

// At 120 dpi the form's font grows to -14, whose text line is 17 pixels high for the stored 13 (in
// DejaVu Sans, the face the classic family maps to): every stored coordinate scales by 17/13 except the sizes
// of the auto-sized arrays and of the label sized to its text; LED sizes stay; the window keeps its designed
// place.
TEST(DemoScaling, AtAnotherDensityEveryStoredBoundScalesByTheTextHeights) {
    std::unique_ptr<TForm1> Form;
    {
        // The pretended density is in force only inside this block, which covers exactly the
        // form's construction.
        const PretendScreenDensity Screen(120);
        Form = std::make_unique<TForm1>(nullptr);
    }
    ASSERT_EQ(Form->TextHeight(), 17);
    EXPECT_EQ(Form->PixelsPerInch(), 120);
    EXPECT_EQ(Form->Font().Height(), -14);
    // Scaling by 17/13 turns 13 into 17 and 26 into 34.
    const auto Scaled = [](int V) { return MulDiv(V, 17, 13); };
    // Left and top stay where they were designed. Only the client width and height scale.
    EXPECT_EQ(Form->BoundsRect(), Bounds(243, 136, Scaled(491), Scaled(353)));
    for (const TPlacement& P : Placements) {
        SCOPED_TRACE(P.Name);
        auto* Control = dynamic_cast<TControl*>(Form->FindComponent(P.Name));
        ASSERT_NE(Control, nullptr);
        TRect Expected = Bounds(Scaled(P.Left), Scaled(P.Top), Scaled(P.Width), Scaled(P.Height));
        if (dynamic_cast<TTabSheet*>(Control)) {
            // A page takes its page control's display area, whatever its own stored bounds say.
            Expected = Form->PageControl1->DisplayRect(); // a page follows its page control
        } else if (auto* LED = dynamic_cast<TqxLEDArray*>(Control); LED && LED->AutoSize()) {
            // Auto-sized arrays keep their stored size, because their LED sizes do not scale. Only
            // their position moves.
            Expected = Bounds(Scaled(P.Left), Scaled(P.Top), P.Width, P.Height);
        } else if (P.Width < 0) {
            const auto Extent = native::TextExtent(Form->Font(), static_cast<TLabel*>(Control)->Caption(), 0);
            ASSERT_TRUE(Extent);
            // The label sized to its text takes the extent of its caption in the grown font.
            Expected = Bounds(Scaled(P.Left), Scaled(P.Top), Extent->X, Extent->Y);
        }
        EXPECT_EQ(Control->BoundsRect(), Expected);
        // No scaling step remains pending on any control after construction.
        EXPECT_EQ(Control->ScalingFlags(), 0);
    }
    // ButtonField is not auto-sized, so its bounds scale, but its LEDs keep their designed 24 x
    // 12.
    EXPECT_EQ(Form->ButtonField->LEDWidth(), 24);
    EXPECT_EQ(Form->ButtonField->LEDHeight(), 12);
}
