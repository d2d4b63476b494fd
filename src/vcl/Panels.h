// SPDX-License-Identifier: MIT
// Containers and frames: TPanel, TGroupBox, TRadioGroup and TBevel.
//
// Children of a panel or a group box sit in its bounds as in a form (client coordinates from its top
// left corner); aligned children share what is left inside the border and bevels (AdjustClientRect).
// Each is drawn by a Qt widget of its own (src/vcl/qt/PanelPeers.cpp).
#pragma once

#include <memory>
#include <string>

#include "vcl/Forms.h"
#include "vcl/StandardControl.h"
#include "vcl/StdCtrls.h"
#include "vcl/StringList.h"

namespace vcl {

enum TBevelCut : uint8_t { bvNone, bvLowered, bvRaised, bvSpace };
extern const TTypeInfo BevelCutTypeInfo;
// The classic TBorderStyle is the part bsNone .. bsSingle of the form's border styles.
using TBorderStyle = TFormBorderStyle;
extern const TTypeInfo BorderStyleTypeInfo;

class TPanel : public TStandardControl {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TPanel(TComponent* AOwner);

    // The caption, drawn by Alignment (taCenter) in the middle of the panel's height; "".
    [[nodiscard]] const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    [[nodiscard]] TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    // bvRaised outside, bvNone inside, each BevelWidth (1; 1 .. 255) pixels; BorderWidth (0 .. 255)
    // pixels of Color between them; BorderStyle bsSingle adds a one-pixel line around it all.
    [[nodiscard]] TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut Value);
    [[nodiscard]] TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut Value);
    [[nodiscard]] int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int Value);
    [[nodiscard]] int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int Value);
    [[nodiscard]] TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    // Kept for the writer; the panel always draws its own Color (true).
    [[nodiscard]] bool ParentBackground() const { return FParentBackground; }
    void SetParentBackground(bool Value) { FParentBackground = Value; }

    // The width of the frame on each side: border line, bevels and border.
    [[nodiscard]] int FrameWidth() const;

  protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;
    void AdjustClientRect(TRect& Rect) const override;

  private:
    void Changed();

    std::string FCaption;
    TAlignment FAlignment = taCenter;
    TBevelCut FBevelOuter = bvRaised;
    TBevelCut FBevelInner = bvNone;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
    TBorderStyle FBorderStyle = bsNone;
    bool FParentBackground = true;
};

// A frame with a caption in its top edge.
class TGroupBox : public TStandardControl {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TGroupBox(TComponent* AOwner);

    [[nodiscard]] const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    [[nodiscard]] bool ParentBackground() const { return FParentBackground; }
    void SetParentBackground(bool Value) { FParentBackground = Value; }

  protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;
    void AdjustClientRect(TRect& Rect) const override;
    void CreateWnd() override;

    std::string FCaption;

  private:
    bool FParentBackground = true;
};

// A group box of radio buttons, one for each of Items, in Columns columns (1; 1 .. 16). ItemIndex
// follows the rule of the list controls (InputCtrls.h); choosing a button sets it and calls OnClick.
class TRadioGroup : public TGroupBox {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TRadioGroup(TComponent* AOwner);
    ~TRadioGroup() override;

    [[nodiscard]] TStringList& Items() { return *FItems; }
    [[nodiscard]] const TStringList& Items() const { return *FItems; }
    [[nodiscard]] int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int Value);
    [[nodiscard]] int Columns() const { return FColumns; }
    void SetColumns(int Value);

    void Loaded() override;
    void ItemChosenByUser(int Index);

  protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;
    void CreateWnd() override;

  private:
    void Apply();
    TPersistent* ItemsObject() { return FItems.get(); }

    std::unique_ptr<TStringList> FItems;
    int FItemIndex = -1;
    int FColumns = 1;
};

enum TBevelShape : uint8_t { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
extern const TTypeInfo BevelShapeTypeInfo;
enum TBevelStyle : uint8_t { bsLowered, bsRaised };
extern const TTypeInfo BevelStyleTypeInfo;

// A sunken or raised box, frame or line; it takes no input.
class TBevel : public TWinControl {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TBevel(TComponent* AOwner);

    // bsBox; bsLowered.
    [[nodiscard]] TBevelShape Shape() const { return FShape; }
    void SetShape(TBevelShape Value);
    [[nodiscard]] TBevelStyle Style() const { return FStyle; }
    void SetStyle(TBevelStyle Value);

  protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;

  private:
    TBevelShape FShape = bsBox;
    TBevelStyle FStyle = bsLowered;
};

} // namespace vcl
