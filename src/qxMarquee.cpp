// SPDX-License-Identifier: MIT
#include "qxMarquee.h"

#include <algorithm>

#include "qxLEDArray1_3.h"
#include "vcl/ExtCtrls.h"
#include "vcl/ScopeGuard.h"
#include "vcl/SysUtils.h"

using namespace vcl;

const TClassInfo& TqxMarquee::StaticClassInfo() {
    // The class info is built once, on the first call, inside a function-local static, so it does
    // not depend on the order in which globals are initialised.
    static const TClassInfo Info = [] {
        using M = TqxMarquee;
        TClassInfo I{"TqxMarquee",
                     &TComponent::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TqxMarquee(Owner); },
                     {},
                     {}};
        TPropInfo Target = ComponentProp("LEDArray", &M::LEDArray, &M::SetLEDArray);
        I.Properties = {
            Target,
            StringProp("Text", &M::Text, &M::SetText, std::string()),
            OrdProp("State", TPropKind::Integer, &M::State, &M::SetState, 0x0000FF),
            ObjectProp("Font", &M::FontObject),
            OrdProp("Interval", TPropKind::Integer, &M::Interval, &M::SetInterval, 50),
            OrdProp("Step", TPropKind::Integer, &M::Step, &M::SetStep, 1),
            OrdProp("Gap", TPropKind::Integer, &M::Gap, &M::SetGap, 8),
            OrdProp("Active", TPropKind::Boolean, &M::Active, &M::SetActive, 0),
            EventProp("OnCycle", &M::SetOnCycle, TEventSignature::Notify),
        };
        I.DefinedProperties = DesignPositionProperties();
        return I;
    }();
    return Info;
}

TqxMarquee::TqxMarquee(TComponent* AOwner)
    : TComponent(AOwner), FFont(std::make_unique<TqxLEDFont>()), FTimer(std::make_unique<TTimer>(nullptr)) {
    // The timer starts disabled. Only UpdateTimer turns it on, and only once Active and a target
    // are both set and the component is neither loading nor designing.
    FTimer->SetEnabled(false);
    FTimer->SetInterval(FInterval);
    FTimer->SetOnTimer([this](TObject*) { Tick(); });
    // Any change to the owned font restarts the strip, including the Assign that SetFont does,
    // because glyph widths and so FPassWidth may change.
    FFont->SetOnChange([this](TObject*) { Restart(); });
    // This computes FPassWidth for the empty text: with the default Gap of 8, a pass is 8 blank
    // columns.
    Restart();
}

TqxMarquee::~TqxMarquee() {
    FTimer.reset(); // no tick reaches a half-destroyed marquee
}

void TqxMarquee::Loaded() {
    TComponent::Loaded();
    // UpdateTimer runs after the base Loaded, so an Active value read from the stream can start
    // the timer once loading is over and not during it.
    UpdateTimer();
}

// ---------------------------------------------------------------------------------------------------
// Properties

void TqxMarquee::SetLEDArray(TqxLEDArray* Value) {
    if (Value == FLEDArray) return;
    // Free notification ties the marquee to its target, so Notification can drop the pointer when
    // the array is destroyed.
    if (FLEDArray) RemoveFreeNotification(FLEDArray);
    FLEDArray = Value;
    if (FLEDArray) FreeNotification(FLEDArray);
    Restart();
    UpdateTimer();
}

void TqxMarquee::SetText(const std::string& Value) {
    if (Value == FText) return;
    FText = Value;
    Restart();
}

void TqxMarquee::SetFont(const TqxLEDFont* Value) {
    FFont->Assign(Value ? Value : &TqxLEDFont::Font5x7()); // its OnChange restarts the strip
}

void TqxMarquee::SetInterval(int Value) {
    // A value of zero or below leaves both the field and the timer's interval as they were.
    if (Value <= 0 || Value == FInterval) return;
    FInterval = Value;
    FTimer->SetInterval(Value);
}

void TqxMarquee::SetStep(int Value) {
    if (Value > 0) FStep = Value;
}

void TqxMarquee::SetGap(int Value) {
    if (Value < 0 || Value == FGap) return;
    FGap = Value;
    // Only the pass width is recomputed and the position is kept. For example, with text width 20
    // and Gap 8 the pass is 28 columns; at position 25 a new Gap of 3 gives a pass of 23, and
    // since 25 >= 23 the strip restarts.
    FPassWidth = FFont->TextWidth(FText) + FGap;
    // Inside the text nothing moves; inside a gap that became shorter the pass ends at once.
    if (FPosition >= FPassWidth) Restart();
}

void TqxMarquee::SetActive(bool Value) {
    if (Value == FActive) return;
    FActive = Value;
    UpdateTimer();
}

bool TqxMarquee::Running() const { return FTimer->Running(); }

void TqxMarquee::UpdateTimer() {
    // All three conditions are needed: Active, a target, and neither csLoading nor csDesigning.
    const bool Run = FActive && FLEDArray && !(ComponentState() & (csLoading | csDesigning));
    FTimer->SetEnabled(Run);
}

void TqxMarquee::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    // Only the removal of the current target matters here; every other notification stops after
    // the base class has handled it.
    if (Operation != opRemove || AComponent != FLEDArray) return;
    FLEDArray = nullptr;
    UpdateTimer();
}

// ---------------------------------------------------------------------------------------------------
// The strip

void TqxMarquee::Restart() {
    // The strip goes back to the first byte of Text, column 0 of its first glyph, and position 0
    // of the pass.
    FByte = 0;
    FInto = 0;
    FPosition = 0;
    FPassWidth = FFont->TextWidth(FText) + FGap;
}

// The strip's next column; Cycled is set when it was the last one of a pass.
TqxMarquee::TColumn TqxMarquee::NextColumn(bool& Cycled) {
    // With empty text the strip is FPassWidth blank columns. With Gap 0 the pass width is 0, so
    // the position stays 0 and Cycled is never set by this branch.
    if (FText.empty()) {
        if (++FPosition >= FPassWidth) FPosition = 0, Cycled = Cycled || FPassWidth > 0;
        return {nullptr, 0};
    }
    // Next ends past the decoded code point, which is how Last tells that this glyph is the final
    // one in Text.
    size_t Next = FByte;
    const TqxGlyph& Glyph = FFont->GlyphFor(NextCodePoint(FText, Next));
    const bool Last = Next >= FText.size();
    // Each glyph takes its width plus a separator: the font's glyph gap, or the marquee's Gap
    // after the last glyph. For example, width 5 and glyph gap 1 give an item of 6 columns, with
    // columns 0 to 4 from the glyph and column 5 blank.
    const int64_t Item = Glyph.Width + (Last ? FGap : FFont->GlyphGap());
    // Columns past the glyph's width belong to the separator and are drawn blank.
    const TColumn Column{FInto < Glyph.Width ? &Glyph : nullptr, int(FInto)};
    ++FPosition;
    if (++FInto >= Item) {
        FInto = 0;
        FByte = Last ? 0 : Next;
        // The pass ends after the last glyph's trailing Gap, so the position wraps to 0 and the
        // cycle is reported.
        if (Last) FPosition = 0, Cycled = true;
    }
    return Column;
}

void TqxMarquee::DrawColumn(int X, int Row, TColumn Column) {
    TqxLEDArray& Array = *FLEDArray;
    const int Top = std::max(Row, 0);
    const int Bottom = std::min(Row + FFont->Height(), Array.NumRows());
    // The whole band is set to 0 first, so a blank column or an unlit pixel erases whatever
    // wrapped in from the left.
    for (int J = Top; J < Bottom; ++J) Array.SetState(X, J, 0);
    if (!Column.Glyph) return;
    for (const TqxGlyph::TRun& Run : Column.Glyph->Runs) {
        const int J = Row + Run.Row;
        // A run lights columns from Left up to but not including Right in glyph row Run.Row, and
        // only when that row falls inside the clipped band.
        if (Column.Column >= Run.Left && Column.Column < Run.Right && J < Bottom)
            Array.SetState(X, J, FState);
    }
}

namespace {

// EndUpdate clears the bracket before it asks for the repaint, so a refused request leaves it closed.
void CloseBracket(TqxLEDArray& Array) {
    // This runs while another exception is already propagating, so an Exception from EndUpdate is
    // swallowed here instead of replacing it.
    try {
        Array.EndUpdate();
    } catch (const Exception&) {
    }
}

} // namespace

void TqxMarquee::Tick() {
    if (!FLEDArray) return;
    TqxLEDArray& Array = *FLEDArray;
    const int Columns = Array.NumColumns();
    // No more columns can enter than the array has. For example, Step 10 on 8 columns gives
    // Entering 8 and Skip 2.
    const int Entering = std::min(FStep, Columns);
    bool Cycled = false;
    // A step wider than the array scrolls columns past unseen: only the last ones are drawn.
    int64_t Skip = int64_t(FStep) - Entering;
    if (FPassWidth == 0) Skip = 0; // an empty strip: every column is blank
    // Skipping a whole pass or more counts as a cycle, and only the remainder is walked. For
    // example, a pass of 28 and Skip 60 sets Cycled and leaves Skip 4.
    if (FPassWidth > 0 && Skip >= FPassWidth) {
        Cycled = true;
        Skip %= FPassWidth;
    }
    for (; Skip > 0; --Skip) NextColumn(Cycled);
    // The band is centred. For example, 16 rows and a font height of 7 give row 4; a font taller
    // than the array gives row 0.
    const int Row = std::max(0, (Array.NumRows() - FFont->Height()) / 2);
    // A bracket is opened only when the caller has none open, so a caller's bracket gets the
    // single repaint when it closes.
    const bool Bracket = !Array.Updating();
    if (Bracket) Array.BeginUpdate();
    {
        // An array without a window refuses the repaint request: the bracket must not stay open.
        const auto Close = ScopeFail([&] {
            if (Bracket) CloseBracket(Array);
        });
        // The array scrolls by the full Step even when only Entering columns are drawn, so content
        // wraps round by the same amount that the strip advances.
        Array.Scroll(FStep, 0);
        for (int K = 0; K < Entering; ++K) DrawColumn(Columns - Entering + K, Row, NextColumn(Cycled));
    }
    // The normal close happens here, outside the guard, which acts only when the block above
    // throws.
    if (Bracket) Array.EndUpdate();
    if (Cycled && FOnCycle) FOnCycle(this); // last: the handler may change or free anything
}
