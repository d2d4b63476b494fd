// SPDX-License-Identifier: MIT
// TPageControl and its pages, TTabSheet.
//
// A page control shows one page at a time, the active page, with a row of tabs to choose it. The
// active page is the only sheet whose own Visible flag is true; every other sheet is kept invisible,
// whether or not the window is on the screen. A sheet's OnShow runs when it becomes the active page
// (outside loading). The sheets' bounds follow the page control: its area below the tabs.
#pragma once

#include <string>
#include <vector>

#include "vcl/Controls.h"

namespace vcl {

class TTabSheet;

class TPageControl : public TWinControl {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    explicit TPageControl(TComponent* AOwner);
    ~TPageControl() override;

    [[nodiscard]] int PageCount() const { return int(FPages.size()); }
    // Index outside 0 .. PageCount-1: Exception "List index out of bounds (%d)".
    [[nodiscard]] TTabSheet* Pages(int Index) const;

    // The shown page; nullptr (none). A sheet of another page control is ignored.
    [[nodiscard]] TTabSheet* ActivePage() const { return FActivePage; }
    void SetActivePage(TTabSheet* Page);
    // The active page's index; -1 without one. Out-of-range values are ignored, except while loading,
    // when the pages may not exist yet: the value then applies in Loaded unless ActivePage was read.
    [[nodiscard]] int TabIndex() const;
    void SetTabIndex(int Value);
    // As designed; -1 (see TButton::TabOrder).
    [[nodiscard]] int TabOrder() const override { return FTabOrder; }
    void SetTabOrder(int Value) { FTabOrder = Value; }

    // The area the sheets take, in the page control's client coordinates: below the tabs, inside the
    // frame (the classic metrics: 4 pixels of frame, 24 for the tabs and the frame above the page).
    [[nodiscard]] TRect DisplayRect() const;

    void Loaded() override;

    // From the windowing side: the user chose a tab. Ignored while loading or being destroyed.
    void PageSelected(TTabSheet* Page);

  protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;
    void CreateWnd() override;
    void BoundsChanged(bool SizeChanged) override;

  private:
    friend class TTabSheet;
    void InsertPage(TTabSheet* Page);
    void RemovePage(TTabSheet* Page);
    void MovePage(TTabSheet* Page, int NewIndex);
    // The page's position among the pages that have windows (its tab's index).
    [[nodiscard]] int TabPosition(const TTabSheet* Page) const;
    void ShowActivePage();
    TComponent* ActivePageComponent() const;
    void SetActivePageComponent(TComponent* Value);

    std::vector<TTabSheet*> FPages;
    TTabSheet* FActivePage = nullptr;
    int FPendingTabIndex = -1;
    int FTabOrder = -1;
    bool FDestroying = false;
};

class TTabSheet : public TWinControl {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    explicit TTabSheet(TComponent* AOwner);
    ~TTabSheet() override;

    // The page control whose page this is (its parent, when that is a page control).
    [[nodiscard]] TPageControl* PageControl() const { return FPageControl; }
    void SetPageControl(TPageControl* Value) { SetParent(Value); }
    void SetParent(TWinControl* Value) override;

    // The tab's text; "".
    [[nodiscard]] const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    // The tab's picture in the page control's image list; 0. Without an image list (ours never has
    // one) the tab shows its caption only.
    [[nodiscard]] int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value) { FImageIndex = Value; }
    // Whether the page has a tab; true. A page without one stays in its page control (PageIndex and
    // its controls are kept) but cannot be chosen by the user; hiding the chosen tab chooses another.
    [[nodiscard]] bool TabVisible() const { return FTabVisible; }
    void SetTabVisible(bool Value);
    // The page's position in its page control; -1 without one. Moving it moves the tab. Not stored.
    [[nodiscard]] int PageIndex() const;
    void SetPageIndex(int Value);
    [[nodiscard]] const TNotifyEvent& OnShow() const { return FOnShow; }
    void SetOnShow(TNotifyEvent Value) { FOnShow = std::move(Value); }

  protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;
    void CreateWnd() override;
    virtual void DoShow();

  private:
    friend class TPageControl;
    void ShowTab();

    TPageControl* FPageControl = nullptr;
    std::string FCaption;
    int FImageIndex = 0;
    bool FTabVisible = true;
    TNotifyEvent FOnShow;
};

} // namespace vcl
