// SPDX-License-Identifier: MIT
#include "vcl/ComCtrls.h"

#include <algorithm>

#include "vcl/ScopeGuard.h"
#include "vcl/SysUtils.h"
#include "vcl/native/NativeComCtrls.h"

namespace vcl {

// ---------------------------------------------------------------------------------------------------
// TPageControl

const TClassInfo& TPageControl::StaticClassInfo() {
    // Built once, on the first call, by the lambda; later calls return the same object. Its base
    // entry is TWinControl's class info, and the factory makes a TPageControl for the given owner.
    static const TClassInfo Info = [] {
        using P = TPageControl;
        TClassInfo I{"TPageControl",
                     &TWinControl::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TPageControl(Owner); },
                     {},
                     {}};
        // ActivePage is a component reference limited to TTabSheet's class info. It is written
        // through SetActivePageComponent, so a value that is not a TTabSheet arrives as nullptr.
        TPropInfo Active = ComponentProp("ActivePage", &P::ActivePageComponent, &P::SetActivePageComponent,
                                         &TTabSheet::StaticClassInfo());
        I.Properties = {
            Active,
            OrdProp("TabIndex", TPropKind::Integer, &P::TabIndex, &P::SetTabIndex, -1),
            OrdProp("TabOrder", TPropKind::Integer, &P::TabOrder, &P::SetTabOrder, -1),
        };
        return I;
    }();
    return Info;
}

// Every new page control starts at 289 by 193. Its display rect is then {4, 24, 285, 189}.
TPageControl::TPageControl(TComponent* AOwner) : TWinControl(AOwner) { SetBounds(0, 0, 289, 193); }

TPageControl::~TPageControl() {
    // The sheets outlive this part of the object (the base class deletes them): let them go first,
    // and close the window while the page list still exists.
    FDestroying = true;
    DestroyWnd();
    // The sheets' back pointers are cleared here. When the base class later deletes the sheets,
    // their destructors then skip RemovePage on this half-destroyed control.
    for (TTabSheet* Page : FPages) Page->FPageControl = nullptr;
    FPages.clear();
    FActivePage = nullptr;
}

TTabSheet* TPageControl::Pages(int Index) const {
    // Index 3 with three pages throws "List index out of bounds (3)".
    if (Index < 0 || Index >= PageCount())
        throw Exception(FormatMessage("List index out of bounds (%s)", {std::to_string(Index)}));
    return FPages[size_t(Index)];
}

TComponent* TPageControl::ActivePageComponent() const { return FActivePage; }

void TPageControl::SetActivePageComponent(TComponent* Value) {
    SetActivePage(dynamic_cast<TTabSheet*>(Value));
}

void TPageControl::SetActivePage(TTabSheet* Page) {
    // The call does nothing for the page already active, or for a sheet that belongs to another
    // page control. A null Page hides the old page and leaves no page active.
    if (Page == FActivePage || (Page && Page->FPageControl != this)) return;
    TTabSheet* Old = FActivePage;
    FActivePage = Page;
    ReferenceChanged(Old, Page);
    if (Page) Page->SetVisible(true);
    if (Old) Old->SetVisible(false);
    ShowActivePage();
    // OnShow fires only outside form loading, so reading ActivePage from a form file raises no
    // event.
    if (Page && !(ComponentState() & csLoading)) Page->DoShow();
}

int TPageControl::TabIndex() const {
    const auto It = std::find(FPages.begin(), FPages.end(), FActivePage);
    // Returns -1 when no page is active, for example when the page list is empty.
    return It == FPages.end() ? -1 : int(It - FPages.begin());
}

void TPageControl::SetTabIndex(int Value) {
    // An index in range is applied at once. One out of range is kept only while loading, because
    // the pages may not be inserted yet. Otherwise, SetTabIndex(5) on three pages does nothing.
    if (Value >= 0 && Value < PageCount()) {
        FPendingTabIndex = -1;
        SetActivePage(FPages[size_t(Value)]);
    } else if (ComponentState() & csLoading) {
        FPendingTabIndex = Value;
    }
}

// A page already set through ActivePage wins over the stored index.
void TPageControl::Loaded() {
    // Still marked loading here, so the page chosen from the stored index gets no OnShow.
    if (!FActivePage && FPendingTabIndex >= 0 && FPendingTabIndex < PageCount())
        SetActivePage(FPages[size_t(FPendingTabIndex)]);
    FPendingTabIndex = -1;
    TWinControl::Loaded();
}

TRect TPageControl::DisplayRect() const {
    // The rect has a 4-pixel margin and a 24-pixel tab strip. std::max keeps Right at or past
    // Left: at width 2, Right is 4, which gives a zero width. The int64 arithmetic with
    // SaturatedInt keeps the subtraction from overflowing.
    return {4, 24, std::max(4, SaturatedInt(int64_t(Width()) - 4)),
            std::max(24, SaturatedInt(int64_t(Height()) - 4))};
}

void TPageControl::PageSelected(TTabSheet* Page) {
    // Choices are ignored while the control is being destroyed or loaded.
    if (FDestroying || (ComponentState() & (csLoading | csDestroying))) return;
    SetActivePage(Page);
    ShowActivePage(); // a refused choice puts the native side back
}

std::unique_ptr<TWindowPeer> TPageControl::CreatePeer() { return native::CreatePageControlPeer(*this); }

void TPageControl::CreateWnd() {
    TWinControl::CreateWnd();
    ShowActivePage();
}

void TPageControl::BoundsChanged(bool SizeChanged) {
    TWinControl::BoundsChanged(SizeChanged);
    const TRect Area = DisplayRect();
    // Every page is given the same display rect, whether it is active or not.
    for (TTabSheet* Page : FPages) Page->SetBounds(Area.Left, Area.Top, Area.Width(), Area.Height());
}

void TPageControl::InsertPage(TTabSheet* Page) {
    // The page is appended at the end and does not become active.
    FPages.push_back(Page);
    Page->FPageControl = this;
    const TRect Area = DisplayRect();
    Page->SetBounds(Area.Left, Area.Top, Area.Width(), Area.Height());
}

void TPageControl::RemovePage(TTabSheet* Page) {
    const auto It = std::find(FPages.begin(), FPages.end(), Page);
    if (It == FPages.end()) return;
    const size_t Index = size_t(It - FPages.begin());
    FPages.erase(It);
    Page->FPageControl = nullptr;
    if (Page != FActivePage) return;
    // The page that takes the removed one's place (or the new last one) becomes active.
    FActivePage = nullptr;
    ReferenceChanged(Page, nullptr);
    // With [A, B, C] and active B removed, C (now index 1) becomes active. With [A, B] and active
    // B removed, min(1, 0) picks A.
    if (!FDestroying && !FPages.empty()) SetActivePage(FPages[std::min(Index, FPages.size() - 1)]);
}

void TPageControl::MovePage(TTabSheet* Page, int NewIndex) {
    const auto It = std::find(FPages.begin(), FPages.end(), Page);
    if (It == FPages.end()) return;
    FPages.erase(It);
    // The clamp is taken after the erase. So NewIndex 5 among three pages becomes 2, the end.
    NewIndex = std::clamp(NewIndex, 0, PageCount());
    FPages.insert(FPages.begin() + NewIndex, Page);
    TWindowPeer* Own = Peer();
    TWindowPeer* Sheet = Page->Peer();
    // The native tab moves only when both windows exist. Otherwise TabPosition places it when the
    // sheet's window is created.
    if (Own && Sheet) native::MoveTab(*Own, *Sheet, TabPosition(Page));
}

int TPageControl::TabPosition(const TTabSheet* Page) const {
    // Only earlier pages that have windows are counted, since only those have native tabs. With [A
    // without a window, B, C], C is at position 1.
    int Position = 0;
    for (const TTabSheet* P : FPages) {
        if (P == Page) break;
        if (P->HandleAllocated()) ++Position;
    }
    return Position;
}

void TPageControl::ShowActivePage() {
    TWindowPeer* Own = Peer();
    TWindowPeer* Sheet = FActivePage ? FActivePage->Peer() : nullptr;
    // Nothing happens while either window is missing. CreateWnd on either side calls this again.
    if (Own && Sheet) native::ShowPage(*Own, *Sheet);
}

// ---------------------------------------------------------------------------------------------------
// TTabSheet

const TClassInfo& TTabSheet::StaticClassInfo() {
    static const TClassInfo Info = [] {
        using S = TTabSheet;
        TClassInfo I{"TTabSheet",
                     &TWinControl::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TTabSheet(Owner); },
                     {},
                     {}};
        // The bounds come from the page control, so a form file does not store them.
        auto Unstored = [](TPropInfo P) {
            // A Stored predicate returning false keeps the property out of the form file.
            P.Stored = [](const TPersistent&) { return false; };
            return P;
        };
        I.Properties = {
            Unstored(OrdProp("Left", TPropKind::Integer, &S::Left, &S::SetLeft, std::nullopt)),
            Unstored(OrdProp("Top", TPropKind::Integer, &S::Top, &S::SetTop, std::nullopt)),
            Unstored(OrdProp("Width", TPropKind::Integer, &S::Width, &S::SetWidth, std::nullopt)),
            Unstored(OrdProp("Height", TPropKind::Integer, &S::Height, &S::SetHeight, std::nullopt)),
            StringProp("Caption", &S::Caption, &S::SetCaption),
            OrdProp("ImageIndex", TPropKind::Integer, &S::ImageIndex, &S::SetImageIndex, 0),
            OrdProp("TabVisible", TPropKind::Boolean, &S::TabVisible, &S::SetTabVisible, 1),
            Unstored(OrdProp("PageIndex", TPropKind::Integer, &S::PageIndex, &S::SetPageIndex, std::nullopt)),
            EventProp("OnShow", &S::SetOnShow, TEventSignature::Notify),
        };
        return I;
    }();
    return Info;
}

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner) {
    // Only the active page is visible; a new sheet is not active yet.
    SetVisible(false);
}

TTabSheet::~TTabSheet() {
    // FPageControl is null here when the page control's destructor has already let this sheet go.
    if (FPageControl) FPageControl->RemovePage(this);
}

void TTabSheet::SetParent(TWinControl* Value) {
    if (Value == Parent()) return;
    TPageControl* OldPages = FPageControl;
    auto* NewPages = dynamic_cast<TPageControl*>(Value);
    // The sheet leaves its old page list before the base class reparents it.
    if (OldPages) OldPages->RemovePage(this);
    // The page is known to its page control before its window can be created there.
    if (NewPages) NewPages->InsertPage(this);
    // Undo reverses the removal and insertion above. It is registered after them, so it covers the
    // base SetParent call.
    const auto Undo = ScopeFail([&] {
        if (NewPages) NewPages->RemovePage(this);
        if (OldPages) OldPages->InsertPage(this);
    });
    TWinControl::SetParent(Value);
}

void TTabSheet::SetCaption(const std::string& Value) {
    if (Value == FCaption) return;
    FCaption = Value;
    // Without a window, only FCaption changes; CreateWnd applies it later.
    if (TWindowPeer* P = Peer()) P->SetCaption(Value);
}

int TTabSheet::PageIndex() const {
    if (!FPageControl) return -1;
    const auto& Pages = FPageControl->FPages;
    // Returns -1 when the sheet has no page control.
    return int(std::find(Pages.begin(), Pages.end(), this) - Pages.begin());
}

void TTabSheet::SetPageIndex(int Value) {
    // An index that is out of range or unchanged is ignored, with no clamping, unlike MovePage.
    if (!FPageControl || Value == PageIndex() || Value < 0 || Value >= FPageControl->PageCount()) return;
    FPageControl->MovePage(this, Value);
}

std::unique_ptr<TWindowPeer> TTabSheet::CreatePeer() {
    // A page lives inside its page control's tab widget; elsewhere it is an ordinary container.
    if (FPageControl && FPageControl->Peer())
        return native::CreateTabSheetPeer(*this, FPageControl->TabPosition(this));
    return TWinControl::CreatePeer();
}

void TTabSheet::SetTabVisible(bool Value) {
    if (Value == FTabVisible) return;
    FTabVisible = Value;
    ShowTab();
}

void TTabSheet::ShowTab() {
    TWindowPeer* Own = Peer();
    TWindowPeer* Pages = FPageControl ? FPageControl->Peer() : nullptr;
    if (Own && Pages) native::ShowTab(*Pages, *Own, FTabVisible);
}

void TTabSheet::CreateWnd() {
    TWinControl::CreateWnd();
    if (TWindowPeer* P = Peer()) P->SetCaption(FCaption);
    // The tab only needs a call when it is hidden, as tabs start visible.
    if (!FTabVisible) ShowTab();
    // The active page's window may be created after the page control's, so the page control is
    // asked again to show it.
    if (FPageControl) FPageControl->ShowActivePage();
}

// Called by SetActivePage only outside form loading.
void TTabSheet::DoShow() { CallHandler(FOnShow, this); }

} // namespace vcl
