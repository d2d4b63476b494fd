// SPDX-License-Identifier: MIT
// Buttons with pictures: TBitBtn (a push button with a glyph and a kind) and TSpeedButton (a flat
// tool button that can stay down), and the glyph bitmap they share.
#pragma once

#include <memory>
#include <string>

#include "vcl/Bitmap.h"
#include "vcl/StandardControl.h"
#include "vcl/StdCtrls.h"

namespace vcl {

// A button's picture: a bitmap streamed as "Glyph.Data = { ... }" (the layout of GraphicData.h).
// Data that is not a bitmap is refused and the glyph keeps its picture. NumGlyphs images side by
// side (up, disabled, down, held) share it; the button shows the first. The bottom-left pixel's
// colour is transparent, as in the classic glyphs.
class TGlyph : public TPersistent {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    [[nodiscard]] TBitmap& Bitmap() { return FBitmap; }
    [[nodiscard]] const TBitmap& Bitmap() const { return FBitmap; }
    void Changed();
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

  private:
    TBitmap FBitmap;
    TNotifyEvent FOnChange;
};

enum TButtonLayout : uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
extern const TTypeInfo ButtonLayoutTypeInfo;

enum TBitBtnKind : uint8_t {
    bkCustom,
    bkOK,
    bkCancel,
    bkHelp,
    bkYes,
    bkNo,
    bkClose,
    bkAbort,
    bkRetry,
    bkIgnore,
    bkAll
};
extern const TTypeInfo BitBtnKindTypeInfo;

class TBitBtn : public TButton {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TBitBtn(TComponent* AOwner);
    ~TBitBtn() override;

    [[nodiscard]] TGlyph& Glyph() { return *FGlyph; }
    // bkCustom. Another kind sets Default (bkOK, bkYes), Cancel (bkCancel, bkNo), ModalResult and,
    // unless loading gave the button a caption of its own, Caption. bkClose closes the form on a click.
    // While Glyph is empty, the window shows the kind's stock picture (the style's icon for it).
    [[nodiscard]] TBitBtnKind Kind() const { return FKind; }
    void SetKind(TBitBtnKind Value);
    // blGlyphLeft; the glyph left or right of the caption (above and below show it left).
    [[nodiscard]] TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout Value);
    // 1; 1 .. 4.
    [[nodiscard]] int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int Value);
    // -1 (centred) and 4: kept for the writer.
    [[nodiscard]] int Margin() const { return FMargin; }
    void SetMargin(int Value) { FMargin = Value < -1 ? -1 : Value; }
    [[nodiscard]] int Spacing() const { return FSpacing; }
    void SetSpacing(int Value) { FSpacing = Value; }

    void Click() override;

  protected:
    void CreateWnd() override;

  private:
    void Apply();
    TPersistent* GlyphObject() { return FGlyph.get(); }

    std::unique_ptr<TGlyph> FGlyph;
    TBitBtnKind FKind = bkCustom;
    TButtonLayout FLayout = blGlyphLeft;
    int FNumGlyphs = 1;
    int FMargin = -1;
    int FSpacing = 4;
};

// A tool button. With GroupIndex 0 it is a plain button; above 0 it stays down when clicked and
// releases the other buttons of its parent with the same GroupIndex (AllowAllUp: a click on the down
// one releases it too).
class TSpeedButton : public TStandardControl, public TActionClient {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TSpeedButton(TComponent* AOwner);
    ~TSpeedButton() override;

    [[nodiscard]] const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    [[nodiscard]] TGlyph& Glyph() { return *FGlyph; }
    // 0; 0 .. 255.
    [[nodiscard]] int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int Value);
    // false; only with a GroupIndex (while loading it is kept until Loaded checks that).
    [[nodiscard]] bool Down() const { return FDown; }
    void SetDown(bool Value);
    [[nodiscard]] bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool Value) { FAllowAllUp = Value; }
    // false: a raised face; true: the face shows only under the mouse.
    [[nodiscard]] bool Flat() const { return FFlat; }
    void SetFlat(bool Value);
    [[nodiscard]] int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int Value);
    [[nodiscard]] TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout Value);

    // The action whose Caption, Hint, Enabled and Visible the button shows; a click without an
    // OnClick executes it. None.
    [[nodiscard]] TAction* Action() const { return FAction; }
    void SetAction(TAction* Value);
    void ActionChanged(const TAction& Action) override;

    // A click: the group's rule for Down, then OnClick (or the action).
    void Click() override;
    // Down read before GroupIndex waits until loading ends.
    void Loaded() override;

  protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;
    void CreateWnd() override;

  private:
    void Apply();
    TPersistent* GlyphObject() { return FGlyph.get(); }

    std::string FCaption;
    std::unique_ptr<TGlyph> FGlyph;
    int FGroupIndex = 0;
    bool FDown = false;
    bool FAllowAllUp = false;
    bool FFlat = false;
    int FNumGlyphs = 1;
    TButtonLayout FLayout = blGlyphLeft;
    TAction* FAction = nullptr;
};

} // namespace vcl
