// SPDX-License-Identifier: MIT
#include "TickerForm.h"

#include <ctime>

using namespace vcl;

namespace {

constexpr const char* Message = "+++ Welcome to the LED ticker +++ Text in a 5 x 7 font, "
                                "\xC3\xA0 la fa\xC3\xA7on des enseignes: \xC3\xA4\xC3\xB6\xC3\xBC \xC3\x9F "
                                "\xC3\xA9 \xC3\xB1, 21\xC2\xB0"
                                "C, 9,99 \xE2\x82\xAC";
// The arrays use a palette: state 0 is a dark LED, state 1 a lit one.
constexpr TColor DarkAmber = 0x10203A; // 0x00BBGGRR
constexpr TColor Amber = 0x00A0FF;
constexpr int Lit = 1;

} // namespace

TTickerForm::TTickerForm(TComponent* AOwner) : TForm(AOwner) {
    SetName("TickerForm");
    SetCaption("LED ticker");
    SetBorderStyle(bsSingle);
    SetColor(clBlack);
    Ticker = MakeArray("Ticker", 120, 9, 8);
    Clock = MakeArray("Clock", 29, 7, Ticker->Top() + Ticker->Height() + 8);
    Clock->SetLeft(Ticker->Left() + (Ticker->Width() - Clock->Width()) / 2);
    SetClientWidth(Ticker->Width() + 16);
    SetClientHeight(Clock->Top() + Clock->Height() + 8);

    Marquee = new TqxMarquee(this);
    Marquee->SetName("Marquee");
    Marquee->SetLEDArray(Ticker);
    Marquee->SetText(Message);
    Marquee->SetState(Lit);
    Marquee->SetGap(24);
    Marquee->SetInterval(40);
    Marquee->SetActive(true);

    ClockTimer = new TTimer(this);
    ClockTimer->SetName("ClockTimer");
    ClockTimer->SetInterval(250);
    ClockTimer->SetOnTimer([this](TObject*) { ShowTime(Now()); });
    ShowTime(Now());
}

TqxLEDArray* TTickerForm::MakeArray(const char* Name, int Columns, int Rows, int Top) {
    auto* Array = new TqxLEDArray(this);
    Array->SetName(Name);
    Array->SetParent(this);
    Array->SetLeft(8);
    Array->SetTop(Top);
    Array->SetShape(stEllipse);
    Array->SetLEDWidth(7);
    Array->SetLEDHeight(7);
    Array->SetSpacing(1);
    Array->SetShowHighlight(false);
    Array->SetBackgroundColor(clBlack);
    Array->SetOutlineColor(clBlack);
    Array->SetBevelType(btNone);
    Array->SetNumColumns(Columns);
    Array->SetNumRows(Rows);
    Array->Palette()->Add()->SetValue(DarkAmber);
    Array->Palette()->Add()->SetValue(Amber);
    Array->SetUsePalette(true); // every LED dark
    return Array;
}

void TTickerForm::ShowTime(const std::string& Time) {
    const TqxLEDFont& Small = TqxLEDFont::Font3x5();
    Clock->BeginUpdate();
    for (int J = 0; J < Clock->NumRows(); ++J)
        for (int I = 0; I < Clock->NumColumns(); ++I) Clock->SetState(I, J, 0);
    const int Left = (Clock->NumColumns() - TqxLEDArray::TextWidth(Time, &Small)) / 2;
    Clock->DrawText(Left, (Clock->NumRows() - Small.Height()) / 2, Time, Lit, &Small);
    Clock->EndUpdate();
}

std::string TTickerForm::Now() {
    const std::time_t T = std::time(nullptr);
    std::tm Local{};
    localtime_r(&T, &Local);
    char Text[16];
    std::strftime(Text, sizeof Text, "%H:%M:%S", &Local);
    return Text;
}
