// SPDX-License-Identifier: MIT
#include "TickerForm.h"

#include <ctime>

using namespace vcl;

namespace {

constexpr const char* Message = "+++ Welcome to the LED ticker +++ Text in a 5 x 7 font, "
                                "\xC3\xA0 la fa\xC3\xA7on des enseignes: \xC3\xA4\xC3\xB6\xC3\xBC \xC3\x9F "
                                "\xC3\xA9 \xC3\xB1, 21\xC2\xB0"
                                "C, 9,99 \xE2\x82\xAC";
// The array uses a palette: state 0 is a dark LED, state 1 a lit one, state 2 the clock box's edge.
constexpr TColor DarkAmber = 0x10203A; // 0x00BBGGRR
constexpr TColor Amber = 0x00A0FF;
constexpr TColor Edge = 0x004A80;
constexpr int Lit = 1, EdgeState = 2;
// The clock box: "00:00:00" in the 3 x 5 font is 27 columns; one blank column on each side and an edge.
constexpr int ClockColumns = 30;

} // namespace

TTickerForm::TTickerForm(TComponent* AOwner) : TForm(AOwner) {
    SetName("TickerForm");
    SetCaption("LED ticker");
    SetBorderStyle(bsSingle);
    SetColor(clBlack);

    Ticker = new TqxLEDArray(this);
    Ticker->SetName("Ticker");
    Ticker->SetParent(this);
    Ticker->SetLeft(8);
    Ticker->SetTop(8);
    Ticker->SetShape(stEllipse);
    Ticker->SetLEDWidth(7);
    Ticker->SetLEDHeight(7);
    Ticker->SetSpacing(1);
    Ticker->SetShowHighlight(false);
    Ticker->SetBackgroundColor(clBlack);
    Ticker->SetOutlineColor(clBlack);
    Ticker->SetBevelType(btNone);
    Ticker->SetNumColumns(120);
    Ticker->SetNumRows(9);
    for (const TColor C : {DarkAmber, Amber, Edge}) Ticker->Palette()->Add()->SetValue(C);
    Ticker->SetUsePalette(true); // every LED dark
    SetClientWidth(Ticker->Width() + 16);
    SetClientHeight(Ticker->Height() + 16);

    Marquee = new TqxMarquee(this);
    Marquee->SetName("Marquee");
    Marquee->SetLEDArray(Ticker);
    Marquee->SetText(Message);
    Marquee->SetState(Lit);
    Marquee->SetGap(24);
    // The marquee's own timer stays off: the clock must be drawn again after every tick, so the form's
    // timer runs the ticks.
    TickTimer = new TTimer(this);
    TickTimer->SetName("TickTimer");
    TickTimer->SetInterval(40);
    TickTimer->SetOnTimer([this](TObject*) { Step(); });
    DrawClock(Now());
}

void TTickerForm::Step() {
    Ticker->BeginUpdate();
    Marquee->Tick();
    DrawClock(Now());
    Ticker->EndUpdate();
}

void TTickerForm::DrawClock(const std::string& Time) {
    const bool Bracket = !Ticker->Updating();
    if (Bracket) Ticker->BeginUpdate();
    for (int J = 0; J < Ticker->NumRows(); ++J) {
        for (int I = 0; I < ClockColumns - 1; ++I) Ticker->SetState(I, J, 0);
        Ticker->SetState(ClockColumns - 1, J, EdgeState);
    }
    const TqxLEDFont& Small = TqxLEDFont::Font3x5();
    Ticker->DrawText(1, (Ticker->NumRows() - Small.Height()) / 2, Time, Lit, &Small);
    if (Bracket) Ticker->EndUpdate();
}

std::string TTickerForm::Now() {
    const std::time_t T = std::time(nullptr);
    std::tm Local{};
    localtime_r(&T, &Local);
    char Text[16];
    std::strftime(Text, sizeof Text, "%H:%M:%S", &Local);
    return Text;
}
