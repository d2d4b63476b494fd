// SPDX-License-Identifier: MIT
// TqxMarquee: scrolling text on a TqxLEDArray, a non-visual component.
//
// The marquee runs its text as an endless strip: the glyphs of Text with their one-column gaps, then
// Gap blank columns, then the text again. Every tick (every Interval ms while Active) scrolls the whole
// array left by Step columns with the array's Scroll, so whatever else the array shows moves along and
// wraps round, and then draws the next Step columns of the strip into the columns that entered on the
// right. There the text band (Font.Height rows, centred vertically; from row 0 when the font is taller
// than the array) is cleared to state 0 (dark: palette entry 0, or black) and the lit pixels get State;
// rows outside the band keep what wrapped round. One tick makes one LED repaint, or none inside an
// update bracket the caller holds open. OnCycle follows the tick in which the strip's last column (the
// end of the gap) entered, at most once per tick.
//
// Starting and stopping (Active) pause and resume: the array and the position in the strip stay as
// they are. A new Text, Font or target starts the strip from its first column at the next tick; what
// the array shows already scrolls on. A target that is destroyed is dropped (the marquee is told by
// free notification); ticks without a target do nothing. Ticks come from a TTimer, so they need a
// running application; Tick() runs one at once.
#pragma once

#include <memory>
#include <string>

#include "qxLEDFont.h"
#include "vcl/Classes.h"

class TqxLEDArray;
namespace vcl {
class TTimer;
}

class TqxMarquee : public vcl::TComponent {
  public:
    static const vcl::TClassInfo& StaticClassInfo();
    const vcl::TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    explicit TqxMarquee(vcl::TComponent* AOwner);
    ~TqxMarquee() override;

    void Loaded() override;

    // The array the text runs on; none by default.
    [[nodiscard]] TqxLEDArray* LEDArray() const { return FLEDArray; }
    void SetLEDArray(TqxLEDArray* Value);
    // UTF-8; empty by default (the strip is then Gap blank columns).
    [[nodiscard]] const std::string& Text() const { return FText; }
    void SetText(const std::string& Value);
    // The state of lit pixels (a palette index or an RGB colour); clRed (255).
    [[nodiscard]] int State() const { return FState; }
    void SetState(int Value) { FState = Value; }
    // The owned font, the built-in 5 x 7 one by default; the setter copies (null: the 5 x 7 font).
    [[nodiscard]] TqxLEDFont* Font() const { return FFont.get(); }
    void SetFont(const TqxLEDFont* Value);
    // Milliseconds between ticks; 50. Values <= 0 are ignored.
    [[nodiscard]] int Interval() const { return FInterval; }
    void SetInterval(int Value);
    // Columns per tick; 1. Values <= 0 are ignored.
    [[nodiscard]] int Step() const { return FStep; }
    void SetStep(int Value);
    // Blank columns between the end of the text and its next repeat; 8. Negative values are ignored.
    [[nodiscard]] int Gap() const { return FGap; }
    void SetGap(int Value);
    // Ticking; false. Never ticks in the form designer or while loading.
    [[nodiscard]] bool Active() const { return FActive; }
    void SetActive(bool Value);
    // After each full pass of the strip.
    [[nodiscard]] const vcl::TNotifyEvent& OnCycle() const { return FOnCycle; }
    void SetOnCycle(vcl::TNotifyEvent Value) { FOnCycle = std::move(Value); }

    // One tick now.
    void Tick();
    // Columns of the current pass that have entered so far (0 .. PassWidth-1).
    [[nodiscard]] int64_t Position() const { return FPosition; }
    // Columns of one pass: the text's width plus Gap.
    [[nodiscard]] int64_t PassWidth() const { return FPassWidth; }
    // Whether the timer is delivering ticks now.
    [[nodiscard]] bool Running() const;

  private:
    struct TColumn {
        const TqxGlyph* Glyph; // null: a blank column
        int Column;
    };
    [[nodiscard]] int64_t ItemWidth(const TqxGlyph& Glyph, bool Last) const;
    void SkipColumns(int64_t Count, bool& Cycled);
    TColumn NextColumn(bool& Cycled);
    void DrawColumn(int X, int Row, TColumn Column);
    void Restart();
    void UpdateTimer();
    vcl::TPersistent* FontObject() { return FFont.get(); }

    TqxLEDArray* FLEDArray = nullptr;
    std::string FText;
    int FState = 0x0000FF;
    std::unique_ptr<TqxLEDFont> FFont;
    int FInterval = 50;
    int FStep = 1;
    int FGap = 8;
    bool FActive = false;
    vcl::TNotifyEvent FOnCycle;
    std::unique_ptr<vcl::TTimer> FTimer;
    // Where the strip stands: the glyph starting at byte FByte, FInto columns into it (its separator
    // included), FPosition columns into the pass.
    size_t FByte = 0;
    int64_t FInto = 0;
    int64_t FPosition = 0;
    int64_t FPassWidth = 0;
};
