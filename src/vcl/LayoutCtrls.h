// SPDX-License-Identifier: MIT
// Controls that divide a form: TStatusBar (panels of text at the bottom), TSplitter (a bar the user
// drags to resize the control beside it) and TScrollBox (a container that scrolls its children).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vcl/Panels.h"
#include "vcl/StandardControl.h"

namespace vcl {

class TStatusBar;

enum TStatusPanelBevel : uint8_t { pbNone, pbLowered, pbRaised };
extern const TTypeInfo StatusPanelBevelTypeInfo;

class TStatusPanel : public TCollectionItem {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TStatusPanel(TCollection* ACollection) : TCollectionItem(ACollection) {}

    [[nodiscard]] const std::string& Text() const { return FText; }
    void SetText(const std::string& Value);
    // 50 pixels; the last panel takes the rest of the bar. Negative values are ignored.
    [[nodiscard]] int Width() const { return FWidth; }
    void SetWidth(int Value);
    [[nodiscard]] TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    [[nodiscard]] TStatusPanelBevel Bevel() const { return FBevel; }
    void SetBevel(TStatusPanelBevel Value);

  private:
    std::string FText;
    int FWidth = 50;
    TAlignment FAlignment = taLeftJustify;
    TStatusPanelBevel FBevel = pbLowered;
};

class TStatusPanels : public TCollection {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TStatusPanels(TStatusBar* AOwner);

    // Index outside 0 .. Count-1: Exception "List index out of bounds (%d)".
    [[nodiscard]] TStatusPanel* Items(int Index) const { return static_cast<TStatusPanel*>(GetItem(Index)); }
    TStatusPanel* Add() { return static_cast<TStatusPanel*>(TCollection::Add()); }
    [[nodiscard]] TPersistent* GetOwner() const override;

  protected:
    void Update(TCollectionItem* Item) override;

  private:
    TStatusBar* FOwner;
};

// Aligned to the bottom by default. SimplePanel shows SimpleText across the whole bar instead of the
// panels.
class TStatusBar : public TStandardControl {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TStatusBar(TComponent* AOwner);
    ~TStatusBar() override;

    [[nodiscard]] TStatusPanels& Panels() { return *FPanels; }
    [[nodiscard]] const TStatusPanels& Panels() const { return *FPanels; }
    [[nodiscard]] bool SimplePanel() const { return FSimplePanel; }
    void SetSimplePanel(bool Value);
    [[nodiscard]] const std::string& SimpleText() const { return FSimpleText; }
    void SetSimpleText(const std::string& Value);

    // The panels' rectangles in the bar, in order (the last one reaches the right edge).
    [[nodiscard]] std::vector<TRect> PanelRects() const;
    void PanelsChanged();

  protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;

  private:
    TPersistent* PanelsObject() { return FPanels.get(); }

    std::unique_ptr<TStatusPanels> FPanels;
    bool FSimplePanel = false;
    std::string FSimpleText;
};

// A bar aligned to an edge (alLeft by default) that the user drags with the mouse: the control aligned
// just before it at that edge takes the new size, never below MinSize (30) pixels, and never leaving
// less than MinSize for the rest. OnMoved follows each completed drag.
class TSplitter : public TWinControl {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TSplitter(TComponent* AOwner);

    [[nodiscard]] int MinSize() const { return FMinSize; }
    void SetMinSize(int Value);
    [[nodiscard]] bool Beveled() const { return FBeveled; }
    void SetBeveled(bool Value) { FBeveled = Value; }
    void SetOnMoved(TNotifyEvent Value) { FOnMoved = std::move(Value); }
    // The control the splitter resizes, or nullptr.
    [[nodiscard]] TControl* ResizedControl() const;

  protected:
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    std::unique_ptr<TWindowPeer> CreatePeer() override;

  private:
    int FMinSize = 30;
    bool FBeveled = false;
    bool FDragging = false;
    int FStart = 0;     // the mouse position in the parent when the drag began
    int FStartSize = 0; // the resized control's size then
    TNotifyEvent FOnMoved;
};

// A container whose children may lie beyond its bounds: scroll bars appear (AutoScroll, true) as soon
// as they do.
class TScrollBox : public TStandardControl {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TScrollBox(TComponent* AOwner);

    [[nodiscard]] bool AutoScroll() const { return FAutoScroll; }
    void SetAutoScroll(bool Value);
    [[nodiscard]] TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    // The size the children need: the furthest right and bottom edge among them.
    [[nodiscard]] TPoint ContentSize() const;

  protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;

  private:
    bool FAutoScroll = true;
    TBorderStyle FBorderStyle = bsSingle;
};

// What a scroll box publishes, with the border style's default (a frame's is none).
std::vector<TPropInfo> ScrollBoxProperties(TBorderStyle DefaultBorderStyle);

} // namespace vcl
