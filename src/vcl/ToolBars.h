// SPDX-License-Identifier: MIT
// TToolBar (a row of tool buttons along the top of a form) and TToolButton.
//
// The bar places its controls itself, in rows from its top left corner: tool buttons take the bar's
// ButtonWidth x ButtonHeight (separators and dividers their own Width), other controls (a combo box
// on the bar) their own size; a row ends where the next control would cross the right edge (with
// Wrapable) or after a button with Wrap. The order is the controls' order on the bar: by Top, then
// by Left, as designed. Each is drawn by a Qt widget (src/vcl/qt/ToolBarPeers.cpp).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vcl/ActionClient.h"
#include "vcl/StandardControl.h"

namespace vcl {

class TAction;
class TImageList;
class TPopupMenu;
class TToolBar;

enum TToolButtonStyle : uint8_t { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };
extern const TTypeInfo ToolButtonStyleTypeInfo;

// A button on a tool bar. tbsCheck stays down when clicked and up on the next click; adjacent check
// buttons with Grouped form a group of which one at most is down (AllowAllUp: none). A separator or
// divider only keeps space (a divider draws a line in it) and takes no clicks.
class TToolButton : public TStandardControl, public TActionClient {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TToolButton(TComponent* AOwner);
    ~TToolButton() override;

    [[nodiscard]] const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    // tbsButton.
    [[nodiscard]] TToolButtonStyle Style() const { return FStyle; }
    void SetStyle(TToolButtonStyle Value);
    // -1 (none); the image of the bar's Images shown on the button. Below -1 is ignored.
    [[nodiscard]] int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);
    // false. Only a check button stays down (while loading the value is kept until Loaded).
    [[nodiscard]] bool Down() const { return FDown; }
    void SetDown(bool Value);
    [[nodiscard]] bool Grouped() const { return FGrouped; }
    void SetGrouped(bool Value) { FGrouped = Value; }
    [[nodiscard]] bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool Value) { FAllowAllUp = Value; }
    // false: a new row begins after this button.
    [[nodiscard]] bool Wrap() const { return FWrap; }
    void SetWrap(bool Value);
    // true: the caption shows when the bar shows captions (the other designer's per-button switch).
    [[nodiscard]] bool ShowCaption() const { return FShowCaption; }
    void SetShowCaption(bool Value);
    [[nodiscard]] bool Indeterminate() const { return FIndeterminate; }
    void SetIndeterminate(bool Value) { FIndeterminate = Value; }
    [[nodiscard]] bool Marked() const { return FMarked; }
    void SetMarked(bool Value) { FMarked = Value; }
    // The menu a drop-down button offers; none.
    [[nodiscard]] TPopupMenu* DropdownMenu() const { return FDropdownMenu; }
    void SetDropdownMenu(TPopupMenu* Value);

    // The action whose Caption, Hint, Enabled, Visible, Checked and ImageIndex the button shows (an
    // ImageIndex read with the button stays); a click without an OnClick executes it. None.
    [[nodiscard]] TAction* Action() const { return FAction; }
    void SetAction(TAction* Value);
    void ActionChanged(const TAction& Action) override;

    // The tool bar the button is on, or nullptr.
    [[nodiscard]] TToolBar* ToolBar() const;
    // Separators and dividers keep space only.
    [[nodiscard]] bool IsSpacer() const { return FStyle == tbsSeparator || FStyle == tbsDivider; }
    // A click: the check rule for Down, then OnClick (or the action). Spacers ignore clicks.
    void Click() override;
    void Loaded() override;
    void SetParent(TWinControl* Value) override;

  protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;
    void CreateWnd() override;

  private:
    void Apply();
    void Relayout();
    // The buttons of this button's group (itself included): the run of adjacent grouped check
    // buttons on the bar around it.
    [[nodiscard]] std::vector<TToolButton*> Group() const;

    std::string FCaption;
    TToolButtonStyle FStyle = tbsButton;
    int FImageIndex = -1;
    bool FDown = false;
    bool FGrouped = false;
    bool FAllowAllUp = false;
    bool FWrap = false;
    bool FShowCaption = true;
    bool FIndeterminate = false;
    bool FMarked = false;
    TPopupMenu* FDropdownMenu = nullptr;
    TAction* FAction = nullptr;
};

enum TEdgeBorder : uint8_t { ebLeft = 1, ebTop = 2, ebRight = 4, ebBottom = 8 };
using TEdgeBorders = uint8_t;
extern const TTypeInfo EdgeBordersTypeInfo;
enum TEdgeStyle : uint8_t { esNone, esRaised, esLowered };
extern const TTypeInfo EdgeStyleTypeInfo;

// Aligned to the top by default. ButtonWidth (23) and ButtonHeight (22) give every tool button its
// size (1 .. 1024; other values are ignored); Indent (0) keeps space before the first one. Each edge
// in EdgeBorders ([ebTop]) takes one pixel for EdgeOuter (esLowered) and one for EdgeInner (esRaised)
// unless that style is esNone.
class TToolBar : public TStandardControl {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TToolBar(TComponent* AOwner);

    [[nodiscard]] int ButtonWidth() const { return FButtonWidth; }
    void SetButtonWidth(int Value);
    [[nodiscard]] int ButtonHeight() const { return FButtonHeight; }
    void SetButtonHeight(int Value);
    [[nodiscard]] int Indent() const { return FIndent; }
    void SetIndent(int Value);
    [[nodiscard]] const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value) { FCaption = Value; }
    [[nodiscard]] TEdgeBorders EdgeBorders() const { return FEdgeBorders; }
    void SetEdgeBorders(TEdgeBorders Value);
    [[nodiscard]] TEdgeStyle EdgeInner() const { return FEdgeInner; }
    void SetEdgeInner(TEdgeStyle Value);
    [[nodiscard]] TEdgeStyle EdgeOuter() const { return FEdgeOuter; }
    void SetEdgeOuter(TEdgeStyle Value);
    // true: buttons show their face only under the mouse.
    [[nodiscard]] bool Flat() const { return FFlat; }
    void SetFlat(bool Value);
    // false: buttons show their image only; true: the caption below it (beside it with List).
    [[nodiscard]] bool ShowCaptions() const { return FShowCaptions; }
    void SetShowCaptions(bool Value);
    [[nodiscard]] bool List() const { return FList; }
    void SetList(bool Value);
    // true: rows wrap at the right edge.
    [[nodiscard]] bool Wrapable() const { return FWrapable; }
    void SetWrapable(bool Value);
    [[nodiscard]] bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value) { FTransparent = Value; }
    // The images the buttons' ImageIndex chooses from; none (also HotImages, DisabledImages: kept).
    [[nodiscard]] TImageList* Images() const { return FImages; }
    void SetImages(TImageList* Value);
    [[nodiscard]] TImageList* HotImages() const { return FHotImages; }
    void SetHotImages(TImageList* Value);
    [[nodiscard]] TImageList* DisabledImages() const { return FDisabledImages; }
    void SetDisabledImages(TImageList* Value);

    // The controls in the bar's order (by Top, then Left), and the edge widths.
    [[nodiscard]] std::vector<TControl*> OrderedControls() const;
    [[nodiscard]] int EdgeWidth(TEdgeBorder Edge) const;
    // The height the rows of buttons need with the bar's current width.
    [[nodiscard]] int RowsHeight() const;

  protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;
    void AdjustClientRect(TRect& Rect) const override;
    [[nodiscard]] bool PlacesChildren() const override { return true; }
    void AlignControls(TRect& Rect) override;

  private:
    // Where each control of OrderedControls goes in Rect; the bottom of the last row.
    int Arrange(const TRect& Rect, std::vector<TRect>* Places) const;
    void Changed();

    int FButtonWidth = 23;
    int FButtonHeight = 22;
    int FIndent = 0;
    std::string FCaption;
    TEdgeBorders FEdgeBorders = ebTop;
    TEdgeStyle FEdgeInner = esRaised;
    TEdgeStyle FEdgeOuter = esLowered;
    bool FFlat = true;
    bool FShowCaptions = false;
    bool FList = false;
    bool FWrapable = true;
    bool FTransparent = false;
    TImageList* FImages = nullptr;
    TImageList* FHotImages = nullptr;
    TImageList* FDisabledImages = nullptr;
};

} // namespace vcl
