// SPDX-License-Identifier: MIT
#include "vcl/Controls.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>

#include "vcl/ScopeGuard.h"
#include "vcl/SysUtils.h"
#include "vcl/native/NativeFormExtras.h"

namespace vcl {

// Member names of the anchor set, in the order of the TAnchorKind values akLeft = 1 through
// akBottom = 8; PublishedAnchors hands this to the Anchors property.
const TTypeInfo AnchorsTypeInfo{"TAnchors", {"akLeft", "akTop", "akRight", "akBottom"}};

// ---------------------------------------------------------------------------------------------------
// Windows

namespace {
// Read by SurfaceExtent for every surface sized afterwards; it starts at the maximum and only
// SetWindowSurfaceLimit changes it.
int SurfaceLimit = MaxWindowSurfaceDimension;
} // namespace

int WindowSurfaceLimit() { return SurfaceLimit; }
// The limit never drops below 1: a request of 0 or less becomes 1, and 10000 becomes 8192.
void SetWindowSurfaceLimit(int Limit) { SurfaceLimit = std::clamp(Limit, 1, MaxWindowSurfaceDimension); }
// With the limit at 8192, a length of 20000 gives 8192 and a negative length gives 0.
int SurfaceExtent(int Length) { return std::clamp(Length, 0, SurfaceLimit); }

bool InvalidateRect(HWND Window, const TRect* Rect, bool Erase) {
    (void)Rect; // a cycle always repaints the whole client area
    // A null window gets no request and reports false.
    if (!Window) return false;
    const TPaintRequest Asked = Erase ? TPaintRequest::PaintErase : TPaintRequest::Paint;
    // A request can only raise the pending one, since None < Paint < PaintErase. A pending
    // PaintErase survives a later Paint, and a pending Paint becomes PaintErase when an erase is
    // asked.
    if (Asked > Window->Pending) Window->Pending = Asked;
    // Nothing is drawn here; the peer only asks for a paint event, which reaches Update through
    // PaintHandler.
    if (Window->Peer) Window->Peer->ScheduleRepaint();
    return true;
}

namespace {
// A function-local static exists from its first use, whatever order the statics of other files are
// initialized in. It stays empty until SetGuiExceptionHandler runs.
TGuiExceptionHandler& GuiExceptionHandler() {
    static TGuiExceptionHandler Handler;
    return Handler;
}
} // namespace

void SetGuiExceptionHandler(TGuiExceptionHandler Handler) { GuiExceptionHandler() = std::move(Handler); }

void HandleGuiException(const std::exception& E) {
    // With no handler installed, or an empty one set, the message goes to stderr instead.
    if (GuiExceptionHandler())
        GuiExceptionHandler()(E);
    else
        std::fprintf(stderr, "%s\n", E.what());
}

void GuardedCall(const std::function<void()>& Action) {
    // Only std::exception and its descendants are handed on; any other thrown type leaves
    // GuardedCall.
    try {
        Action();
    } catch (const std::exception& E) {
        HandleGuiException(E);
    }
}

// ---------------------------------------------------------------------------------------------------
// TControl

namespace {

// A sub-object of the stored layout, the same on every control.
TPropInfo LayoutObject(const char* Name, TPersistent* (*Get)(TControl&)) {
    TPropInfo P;
    P.Name = Name;
    P.Kind = TPropKind::Object;
    // The getter receives the object as TPersistent and casts it down, so it relies on reading the
    // property from a TControl, the class whose property list holds it.
    P.GetObject = [Get](TPersistent& O) { return Get(static_cast<TControl&>(O)); };
    return P;
}

// The index of an anchor kind's side in TControl's array (left, top, right, bottom).
size_t SideIndex(TAnchorKind Kind) {
    // For example, akRight (4) gives index 2; any value other than akLeft, akTop or akRight gives
    // 3.
    return Kind == akLeft ? 0 : Kind == akTop ? 1 : Kind == akRight ? 2 : 3;
}

} // namespace

const TClassInfo& TControl::StaticClassInfo() {
    // The lambda runs once, on the first call, and C++ guarantees that initializing a
    // function-local static happens only once.
    static const TClassInfo Info = [] {
        TClassInfo I{"TControl", &TComponent::StaticClassInfo(), nullptr, {}, {}};
        // Position and size have no default: a form description always stores them.
        I.Properties = {
            OrdProp("Left", TPropKind::Integer, &TControl::Left, &TControl::SetLeft, std::nullopt),
            OrdProp("Top", TPropKind::Integer, &TControl::Top, &TControl::SetTop, std::nullopt),
            OrdProp("Width", TPropKind::Integer, &TControl::Width, &TControl::SetWidth, std::nullopt),
            OrdProp("Height", TPropKind::Integer, &TControl::Height, &TControl::SetHeight, std::nullopt),
            LayoutObject("AnchorSideLeft", [](TControl& C) -> TPersistent* { return &C.AnchorSide(akLeft); }),
            LayoutObject("AnchorSideTop", [](TControl& C) -> TPersistent* { return &C.AnchorSide(akTop); }),
            LayoutObject("AnchorSideRight",
                         [](TControl& C) -> TPersistent* { return &C.AnchorSide(akRight); }),
            LayoutObject("AnchorSideBottom",
                         [](TControl& C) -> TPersistent* { return &C.AnchorSide(akBottom); }),
            LayoutObject("BorderSpacing", [](TControl& C) -> TPersistent* { return &C.BorderSpacing(); }),
        };
        return I;
    }();
    return Info;
}

TControl::TControl(TComponent* AOwner)
    : TComponent(AOwner), FFont(std::make_unique<TFont>()),
      FConstraints(std::make_unique<TSizeConstraints>()) {
    // Any change to the control's own font drops ParentFont, so the control shows its own font
    // from then on. FontChanged then lets subclasses react.
    FFont->SetOnChange([this](TObject*) {
        FParentFont = false;
        FontChanged();
    });
    // New size limits take effect at once: the current bounds go through SetBounds again, which
    // applies the constraints.
    FConstraints->SetOnChange([this](TObject*) { SetBounds(FLeft, FTop, FWidth, FHeight); });
    // A change of the stored layout places the control again (its parent does that).
    const auto LayoutChanged = [this](TObject*) {
        // While the description loads, each layout property set here would otherwise start a full
        // realign of the parent.
        if (FParent && !(ComponentState() & csLoading)) FParent->Realign();
    };
    FBorderSpacing.SetOnChange(LayoutChanged);
    for (TAnchorSide& Side : FAnchorSides) {
        Side.SetOnChange(LayoutChanged);
        Side.SetOnControlChange([this](TControl* Old, TControl* New) {
            // A going control (half destroyed: only its component part is left) is not counted down.
            const TComponent* OldComponent = Old;
            // The control that was named may be partly destroyed, with only its TComponent part
            // left. That part's state is read through OldComponent, and the count is lowered only
            // for a control that is not being destroyed.
            if (Old && !(OldComponent->ComponentState() & csDestroying)) --Old->FTiedSides;
            // FTiedSides lets IsAnchorTarget skip scanning the siblings when no side names this
            // control.
            if (New) ++New->FTiedSides;
            ReferenceChanged(Old, New);
        });
    }
}

TAnchorSide& TControl::AnchorSide(TAnchorKind Kind) { return FAnchorSides[SideIndex(Kind)]; }

const TAnchorSide& TControl::AnchorSide(TAnchorKind Kind) const { return FAnchorSides[SideIndex(Kind)]; }

bool TControl::HasAnchorSides() const {
    // A side counts only when Anchors holds it and it names a control. For example,
    // AnchorSideRight naming a button, with Anchors = akLeft | akTop, still gives false.
    for (const TAnchorKind Kind : {akLeft, akTop, akRight, akBottom})
        if ((FAnchors & Kind) && AnchorSide(Kind).Control()) return true;
    return false;
}

bool TControl::References(const TComponent* Target) const {
    // This early return is needed because an unset side's null control would otherwise match a
    // null Target.
    if (!Target) return false;
    for (const TAnchorSide& Side : FAnchorSides)
        if (Side.Control() == Target) return true;
    // The base class answers for the references it keeps itself.
    return TComponent::References(Target);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    // Only removals matter, and only a removed component's address is compared, never its members.
    if (Operation != opRemove || !AComponent) return;
    // Only the pointer is compared: the going control is half destroyed.
    for (TAnchorSide& Side : FAnchorSides)
        if (static_cast<const TComponent*>(Side.Control()) == AComponent) Side.SetControl(nullptr);
}

TControl::~TControl() {
    // Unlinking here keeps the parent's child list free of this control. RemoveControl also lets
    // the siblings take the room of an aligned control.
    if (FParent) FParent->RemoveControl(this);
}

void TControl::SetLeft(int Value) {
    // The Set* methods all go through SetBounds so that constraints, auto-size and realigning
    // apply. The coordinate is then marked stored even when its value did not change.
    SetBounds(Value, FTop, FWidth, FHeight);
    MarkStored(sfLeft);
}

void TControl::SetTop(int Value) {
    SetBounds(FLeft, Value, FWidth, FHeight);
    MarkStored(sfTop);
}

void TControl::SetWidth(int Value) {
    SetBounds(FLeft, FTop, Value, FHeight);
    MarkStored(sfWidth);
}

void TControl::SetHeight(int Value) {
    SetBounds(FLeft, FTop, FWidth, Value);
    MarkStored(sfHeight);
}

// Remembers which coordinates the form description stored, for scaling after loading.
void TControl::MarkStored(TScalingFlags Flag) {
    // Outside loading nothing is recorded, and ChangeScale then scales all four coordinates
    // anyway.
    if (ComponentState() & csLoading) FScalingFlags |= Flag;
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // The query works on copies of the size. Its changes are used only when it returns true.
    if (FAutoSize && AutoSizeApplies()) {
        int W = AWidth, H = AHeight;
        if (CanAutoSize(W, H)) {
            AWidth = W;
            AHeight = H;
        }
    }
    // Constraints come after auto-size, so a natural size outside the limits is clamped too.
    AWidth = FConstraints->ConstrainWidth(AWidth);
    AHeight = FConstraints->ConstrainHeight(AHeight);
    // Unchanged bounds cause no notification. This also ends the chain when BoundsChanged or
    // Realign set the same bounds again.
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
    const bool SizeChanged = AWidth != FWidth || AHeight != FHeight;
    const int OldLeft = FLeft, OldTop = FTop, OldWidth = FWidth, OldHeight = FHeight;
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    // A size the window cannot take (its surface would be too large) leaves the old bounds.
    const auto Undo = ScopeFail([&] {
        FLeft = OldLeft;
        FTop = OldTop;
        FWidth = OldWidth;
        FHeight = OldHeight;
    });
    // After this, the FAligning test keeps SetBounds calls made by the parent's own Realign from
    // starting another Realign inside it.
    BoundsChanged(SizeChanged);
    // The parent places the control again when its place depends on its size (aligned, or with tied
    // sides: centred or tied at the far side), and its tied siblings when they depend on it.
    if (FParent && !FParent->FAligning &&
        (FAlign != alNone || (SizeChanged && HasAnchorSides()) || IsAnchorTarget()))
        FParent->Realign();
}

bool TControl::IsAnchorTarget() const {
    // A count of 0 means no sibling's side names this control, so the scan of every sibling's four
    // sides is skipped. During loading no realign is asked for.
    if (!FParent || FTiedSides == 0 || (ComponentState() & csLoading)) return false;
    for (const TControl* Sibling : FParent->FControls)
        if (Sibling != this && Sibling->HasAnchorSides())
            for (const TAnchorSide& Side : Sibling->FAnchorSides)
                if (Side.Control() == this) return true;
    return false;
}

void TControl::SetParent(TWinControl* Value) {
    if (Value == FParent) return;
    // Walking up from the new parent finds a cycle before anything changes. For example, giving A
    // one of its own descendants as parent finds A in that chain, throws, and leaves the old
    // parent in place.
    for (TWinControl* P = Value; P; P = P->Parent())
        if (P == this) throw Exception("Cannot make a control its own parent");
    // Removal comes first, so the control is never in two child lists at once.
    if (FParent) FParent->RemoveControl(this);
    if (Value) Value->InsertControl(this);
}

TComponent* TControl::GetParentComponent() const { return FParent; }

void TControl::SetPopupMenu(TPopupMenu* Value) {
    if (Value == FPopupMenu) return;
    TPopupMenu* Old = FPopupMenu;
    FPopupMenu = Value;
    // Both menus are reported, so the reference follows the new one; the header says the field is
    // emptied when the menu is destroyed.
    ReferenceChanged(Old, Value);
}

void TControl::SetParentComponent(TComponent* Value) {
    auto* Parent = dynamic_cast<TWinControl*>(Value);
    // A component that is not a windowed control cannot hold children, so this throws with its
    // name. A null Value just detaches the control.
    if (Value && !Parent) throw Exception(Value->Name() + " cannot contain controls");
    SetParent(Parent);
}

void TControl::SetVisible(bool Value) {
    if (Value == FVisible) return;
    FVisible = Value;
    VisibleChanged();
    // Only an aligned control changes the room its siblings get, so only it makes the parent
    // realign.
    if (FAlign != alNone && FParent) FParent->Realign();
}

void TControl::SetAlign(TAlign Value) {
    // Values past alClient are ignored, like a repeat of the current value.
    if (Value == FAlign || Value > alClient) return;
    FAlign = Value;
    if (FParent) FParent->Realign();
}

void TControl::Loaded() {
    TComponent::Loaded();
    // The realign skipped while loading runs once here for aligned controls.
    if (FAlign != alNone && FParent) FParent->Realign();
}

void TControl::SetParentFont(bool Value) {
    if (Value == FParentFont) return;
    FParentFont = Value;
    FontChanged();
}

void TControl::SetColor(TColor Value) {
    // With ParentColor on, even setting the same colour is not a no-op: it turns ParentColor off
    // and notifies.
    if (Value == FColor && !FParentColor) return;
    FColor = Value;
    FParentColor = false;
    ColorChanged();
}

void TControl::SetParentColor(bool Value) {
    if (Value == FParentColor) return;
    FParentColor = Value;
    ColorChanged();
}

TColor TControl::ShownColor() const {
    const TControl* C = this;
    while (C->FParentColor && C->FParent) C = C->FParent;
    return C->FColor;
}

void TControl::DispatchKeyDown(uint16_t& Key, TShiftState Shift) {
    // Top is the outermost parent of the chain.
    TControl* Top = this;
    while (Top->FParent) Top = Top->FParent;
    // A top-level control receiving its own key skips the preview, so it does not see the key
    // twice.
    if (Top != this) Top->PreviewKeyDown(Key, Shift);
    // Once any step sets Key to 0, the later steps are skipped.
    if (Key != 0) KeyDown(Key, Shift);
    if (Key != 0) Top->DialogKey(*this, Key, Shift);
}

void TControl::SetEnabled(bool Value) {
    if (Value == FEnabled) return;
    FEnabled = Value;
    EnabledChanged();
}

void TControl::SetAutoSize(bool Value) {
    if (Value == FAutoSize) return;
    // Turning auto-size on outside loading re-submits the current bounds, so CanAutoSize can
    // propose the natural size at once.
    FAutoSize = Value;
    // Switching it on asks for the natural size at once when the query applies.
    if (Value && !(ComponentState() & csLoading)) SetBounds(FLeft, FTop, FWidth, FHeight);
}

// The base query accepts the proposed size unchanged.
bool TControl::CanAutoSize(int&, int&) { return true; }

void TControl::ChangeScale(int M, int D) {
    // When M equals D the bounds are not touched, but the flags below are still emptied.
    if (M != D) {
        // While loading, only the coordinates the description stored are scaled. For example, with
        // Left 40 and Width 80 stored, M = 120 and D = 96, Left becomes 50 and Width 100, while
        // Top and Height keep their constructor values.
        const TScalingFlags Flags = (ComponentState() & csLoading)
                                        ? FScalingFlags
                                        : TScalingFlags(sfLeft | sfTop | sfWidth | sfHeight);
        const int L = (Flags & sfLeft) ? MulDiv(FLeft, M, D) : FLeft;
        const int T = (Flags & sfTop) ? MulDiv(FTop, M, D) : FTop;
        const int W = (Flags & sfWidth) ? MulDiv(FWidth, M, D) : FWidth;
        const int H = (Flags & sfHeight) ? MulDiv(FHeight, M, D) : FHeight;
        // The font height is scaled only for a control with its own font; a control showing its
        // parent's font follows that parent.
        SetBounds(L, T, W, H);
        // A font of its own grows with the form's (a parent's font is scaled by its owner).
        if (!FParentFont) FFont->SetHeight(MulDiv(FFont->Height(), M, D));
    }
    // Emptied in every case, so a later ChangeScale outside loading does not reuse stale flags.
    FScalingFlags = 0;
}

// A plain control has no window, so there is nothing to repaint.
void TControl::Invalidate() {}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    CallHandler(FOnMouseDown, this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    CallHandler(FOnMouseUp, this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) { CallHandler(FOnMouseMove, this, Shift, X, Y); }

void TControl::DoEnter() { CallHandler(FOnEnter, this); }

void TControl::DoExit() { CallHandler(FOnExit, this); }

// Key is passed by reference, so a handler can set it to 0 and DispatchKeyDown skips the
// dialog-key step.
void TControl::KeyDown(uint16_t& Key, TShiftState Shift) { CallHandler(FOnKeyDown, this, Key, Shift); }

void TControl::KeyPress(char& Key) { CallHandler(FOnKeyPress, this, Key); }

void TControl::KeyUp(uint16_t& Key, TShiftState Shift) { CallHandler(FOnKeyUp, this, Key, Shift); }

void TControl::DoContextPopup(TPoint MousePos, bool& Handled) {
    CallHandler(FOnContextPopup, this, MousePos, Handled);
    // A handler that set Handled, or the lack of a popup menu, leaves out the default.
    if (Handled || !FPopupMenu) return;
    // The classic default: the control's popup menu at the point of the request.
    const TControl* C = this;
    while (C && !dynamic_cast<const TWinControl*>(C)) C = C->Parent();
    // The menu is shown through the nearest windowed control, this one or an ancestor. Without one
    // that has a peer, nothing is shown and Handled stays false.
    if (auto* Win = static_cast<const TWinControl*>(C); Win && Win->Peer()) {
        Handled = true;
        native::PopupMenu(*FPopupMenu, *Win->Peer(), MousePos);
    }
}

bool TControl::HintShown() const {
    const TControl* C = this;
    while (C->FParentShowHint && C->FParent) C = C->FParent;
    // Resolved up the parent chain the same way as ShownColor.
    return C->FShowHint;
}

// For example, "Save|Writes the file" gives "Save". Without '|', find returns npos and substr
// returns the whole hint.
std::string TControl::ShortHint() const { return FHint.substr(0, FHint.find('|')); }

// ---------------------------------------------------------------------------------------------------
// TWinControl

const TClassInfo& TWinControl::StaticClassInfo() {
    // The class info adds no properties of its own to TControl's.
    static const TClassInfo Info{"TWinControl", &TControl::StaticClassInfo(), nullptr, {}, {}};
    return Info;
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
    // Children go before this window, so no native child outlives its native parent; the ones left
    // are not aligned again each time one goes, nor looked for in the name index.
    FAligning = true;
    // FAligning, set just before this, also makes SetBounds on the remaining children skip asking
    // this parent to realign.
    DropNameIndex();
    while (!FControls.empty()) delete FControls.back();
    // This runs after the children are gone, so their windows were destroyed before this one.
    DestroyWnd();
}

HWND TWinControl::Handle() {
    if (FWindow) return FWindow.get();
    // A control with no parent, that is not top-level and has no foreign parent window, has
    // nowhere to put a window.
    if (!Parent() && !IsTopLevelWindow() && !FParentWindow)
        throw Exception(FormatMessage("Control '%s' has no parent window", {Name()}));
    // The parent chain's windows first; creating the parent's window may create this one too.
    if (Parent()) Parent()->HandleNeeded();
    // Creating the parent's window creates the windows of its non-loading children, this one
    // included, so FWindow may already exist here.
    if (!FWindow) CreateWnd();
    return FWindow.get();
}

TRect TWinControl::ClientRect() const {
    // Creating the window on demand does not change what the control is, only when its window
    // comes into being; hence the cast.
    const_cast<TWinControl*>(this)->HandleNeeded();
    return TControl::ClientRect();
}

void TWinControl::SetTabStop(bool Value) {
    if (Value == FTabStop) return;
    FTabStop = Value;
    // Without a window, AttachWindowInput in CreateWnd picks up TabStop later.
    if (FWindow) UpdateWindowInput(*this);
}

// Without a window the answer is false, and no window is created.
bool TWinControl::Focused() const { return FWindow && WindowHasFocus(*this); }

void TWinControl::SetFocus() {
    // Nothing happens without a window; SetFocus never creates one.
    if (FWindow) FocusWindow(*this);
}

void TWinControl::CreateWnd() {
    FWindow = std::make_unique<TWindow>();
    FWindow->Control = this;
    FWindow->SelfPainted = OwnsSurface();
    // Starting at PaintErase makes the first Update erase and then paint.
    FWindow->Pending = TPaintRequest::PaintErase; // a new window is invalid as a whole
    FWindow->Peer = CreatePeer();
    // A lent surface gets its pixels from the peer for each paint, so no buffer of its own is
    // sized for it.
    FWindow->LentSurface = OwnsSurface() && FWindow->Peer && FWindow->Peer->LendsSurface();
    if (OwnsSurface()) {
        FWindow->Surface.SetPixelFormat(pf32bit);
        // Sized through SurfaceExtent. For example, a 10000×300 control under the 8192 limit gets
        // an 8192×300 surface.
        if (!FWindow->LentSurface) FWindow->Surface.SetSize(SurfaceExtent(Width()), SurfaceExtent(Height()));
    }
    if (FWindow->Peer) {
        FWindow->Peer->SetBounds(BoundsRect());
        FWindow->Peer->SetEnabled(Enabled());
        FWindow->Peer->SetVisible(Visible());
        FWindow->Peer->ScheduleRepaint();
        // A child created during its parent's loop below does not join the keyboard order alone;
        // the parent chains them all in one pass afterwards.
        AttachWindowInput(*this, !(Parent() && Parent()->FCreatingChildWindows));
    }
    // The children's windows join this window's keyboard order all at once, afterwards.
    {
        FCreatingChildWindows = true;
        // The guard resets the flag even when creating a child's window throws.
        const auto Reset = ScopeExit([&] { FCreatingChildWindows = false; });
        // Children still loading are skipped here.
        for (TControl* Child : FControls)
            if (auto* Win = dynamic_cast<TWinControl*>(Child); Win && !(Win->ComponentState() & csLoading))
                Win->HandleNeeded();
    }
    if (FWindow->Peer) ChainTabOrder(*this);
    ApplyAppearance();
    // A window created outside loading asks for its size again, so auto-size takes effect.
    if (AutoSize() && !(ComponentState() & csLoading)) SetBounds(Left(), Top(), Width(), Height());
}

void TWinControl::SetParentWindow(void* Value) {
    if (Value == FParentWindow) return;
    // Only a parentless control's window sits in the foreign native window. A control with a
    // Parent keeps its window inside the parent's.
    if (!Parent()) DestroyWnd(); // the window was made inside the old native parent
    FParentWindow = Value;
}

std::unique_ptr<TWindowPeer> TWinControl::CreatePeer() { return CreateDefaultWindowPeer(*this); }

void TWinControl::DestroyWnd() {
    if (!FWindow) return;
    // Child windows go first, so no native child outlives its native parent.
    for (TControl* Child : FControls)
        if (auto* Win = dynamic_cast<TWinControl*>(Child)) Win->DestroyWnd();
    // The canvas lets go of the surface before input is detached and the TWindow, with its surface
    // and peer, is freed.
    WindowDestroying();
    DetachWindowInput(*this);
    FWindow.reset();
}

void TWinControl::Update() {
    if (!FWindow || FWindow->Pending == TPaintRequest::None) return;
    const bool Erase = FWindow->Pending == TPaintRequest::PaintErase;
    // The request is cleared before painting, so a request raised during Paint stays pending for
    // the next cycle.
    FWindow->Pending = TPaintRequest::None;
    if (OwnsSurface()) {
        // HDC is the window's surface bitmap itself.
        HDC DC = &FWindow->Surface;
        if (Erase) {
            TWMEraseBkgnd Message{DC, 0};
            // The message's Result is not read afterwards.
            WMEraseBkgnd(Message);
        }
        PaintWindow(DC);
    }
    // A native widget that does not own its surface is presented too. ClientRect creates nothing
    // here because the window already exists.
    if (TWindowPeer* P = Peer()) P->Present(ClientRect());
}

void TWinControl::PaintHandler() { Update(); }

void TWinControl::PresentSurface(const TRect& Rect) {
    if (TWindowPeer* P = Peer()) P->Present(Rect);
}

void TWinControl::Invalidate() {
    // An opaque control covers its whole area, so only it skips the erase step.
    if (FWindow) InvalidateRect(FWindow.get(), nullptr, !(FControlStyle & csOpaque));
}

void TWinControl::GetChildren(const std::function<void(TComponent*)>& Proc, const TComponent* Root) const {
    // Only children owned by Root are reported here; the base class reports the rest of what it
    // knows.
    for (TControl* C : FControls)
        if (C->Owner() == Root) Proc(C);
    TComponent::GetChildren(Proc, Root);
}

// Children are scaled first, each against its own flags.
void TWinControl::ChangeScale(int M, int D) {
    // Also when M = D: every control's ScalingFlags are emptied.
    for (TControl* C : FControls) C->ChangeScale(M, D);
    // The children are scaled already: anchors must not move them again.
    FScaling = true;
    // The guard resets FScaling even if scaling this control throws.
    const auto Reset = ScopeExit([&] { FScaling = false; });
    // BoundsChanged calls AnchorChildren for this control's size change, which returns at once
    // because FScaling is set, so the children scaled above are not moved again.
    TControl::ChangeScale(M, D);
}

void TWinControl::AnchorChildren() {
    // 64-bit arithmetic keeps the difference of two ints from overflowing. For example, a width
    // going from 100 to 300 gives DW = 200.
    const int64_t DW = int64_t(Width()) - FAnchorWidth;
    const int64_t DH = int64_t(Height()) - FAnchorHeight;
    FAnchorWidth = Width();
    // The size is recorded even on the early return below, so a change during loading or scaling
    // is not replayed later.
    FAnchorHeight = Height();
    // While loading or scaling, children are placed by the description or the scaling itself.
    if ((DW == 0 && DH == 0) || (ComponentState() & csLoading) || FScaling) return;
    for (size_t I = 0; I < FControls.size(); ++I) {
        TControl* C = FControls[I];
        if (C->Align() != alNone) continue; // placed by Realign
        const TAnchors A = C->Anchors();
        int L = C->Left(), T = C->Top(), W = C->Width(), H = C->Height();
        // Both horizontal anchors stretch the width, with 0 as the floor: W = 50 and DW = -80 give
        // 0. Right alone moves the control, and left alone, the default, leaves it. SaturatedInt
        // brings the 64-bit sums back to int.
        if ((A & akRight) && (A & akLeft))
            W = std::max(0, SaturatedInt(W + DW));
        else if (A & akRight)
            L = SaturatedInt(L + DW);
        if ((A & akBottom) && (A & akTop))
            H = std::max(0, SaturatedInt(H + DH));
        else if (A & akBottom)
            T = SaturatedInt(T + DH);
        // Each child goes through its own SetBounds, so its constraints and its own children
        // follow.
        C->SetBounds(L, T, W, H);
    }
}

void TWinControl::BoundsChanged(bool SizeChanged) {
    // Anchored children move first. Realign then places the aligned and tied ones against the new
    // size.
    if (SizeChanged) AnchorChildren();
    if (SizeChanged) Realign();
    if (!FWindow) return;
    if (SizeChanged && OwnsSurface()) {
        // A lent surface holds no pixels of its own between paints, so only an owned one is
        // resized.
        if (!FWindow->LentSurface) FWindow->Surface.SetSize(SurfaceExtent(Width()), SurfaceExtent(Height()));
        // A window that changes size is repainted as a whole, background included.
        InvalidateRect(FWindow.get(), nullptr, true);
    }
    if (TWindowPeer* P = Peer()) P->SetBounds(BoundsRect());
}

void TWinControl::VisibleChanged() {
    if (TWindowPeer* P = Peer()) P->SetVisible(Visible());
}

void TWinControl::EnabledChanged() {
    if (TWindowPeer* P = Peer()) P->SetEnabled(Enabled());
}

void TWinControl::InsertControl(TControl* Control) {
    FControls.push_back(Control);
    Control->FParent = this;
    auto* Win = dynamic_cast<TWinControl*>(Control);
    // A windowed child added to a parent that has a window gets its own window now, unless it is
    // still loading.
    if (Win && FWindow && !(Win->ComponentState() & csLoading)) Win->HandleNeeded();
    if (Control->Align() != alNone) Realign();
}

void TWinControl::SetChildOrder(TControl* Control, int Order) {
    const auto It = std::find(FControls.begin(), FControls.end(), Control);
    // Reordering is allowed only while loading and before this window exists, and only for an
    // actual child at a non-negative place.
    if (It == FControls.end() || Order < 0 || !(ComponentState() & csLoading) || FWindow) return;
    FControls.erase(It);
    // For example, with three children, moving the first to Order 5 leaves two after the erase;
    // min(5, 2) = 2 puts it at the end.
    FControls.insert(FControls.begin() + std::min<ptrdiff_t>(Order, ptrdiff_t(FControls.size())), Control);
}

void TWinControl::RemoveControl(TControl* Control) {
    // The child's window and its children's go before the link to this parent is cut.
    if (auto* Win = dynamic_cast<TWinControl*>(Control)) Win->DestroyWnd();
    // Searched from the back: a window frees its children last-inserted first.
    auto It = std::find(FControls.rbegin(), FControls.rend(), Control);
    // std::next(It).base() turns the reverse iterator into the forward iterator of the same
    // element.
    if (It != FControls.rend()) FControls.erase(std::next(It).base());
    Control->FParent = nullptr;
    // The others take the room an aligned control leaves.
    if (Control->Align() != alNone) Realign();
}

TPropInfo PublishedAnchors() {
    // The default akLeft | akTop matches FAnchors' initial value.
    return OrdProp("Anchors", TPropKind::Set, &TControl::Anchors, &TControl::SetAnchors, akLeft | akTop,
                   &AnchorsTypeInfo);
}

TPropInfo PublishedHint() { return StringProp("Hint", &TControl::Hint, &TControl::SetHint); }

TPropInfo PublishedShowHint() {
    // Defaults 0 here and 1 for ParentShowHint match the initial values of FShowHint and
    // FParentShowHint.
    return OrdProp("ShowHint", TPropKind::Boolean, &TControl::ShowHint, &TControl::SetShowHint, 0);
}

TPropInfo PublishedParentShowHint() {
    return OrdProp("ParentShowHint", TPropKind::Boolean, &TControl::ParentShowHint,
                   &TControl::SetParentShowHint, 1);
}

TPropInfo PublishedTabStop(bool Default) {
    // Each class passes its own default, for example true for buttons.
    return OrdProp("TabStop", TPropKind::Boolean, &TWinControl::TabStop, &TWinControl::SetTabStop,
                   Default ? 1 : 0);
}

std::vector<TPropInfo> PublishedInputEvents() {
    return {EventProp("OnContextPopup", &TControl::SetOnContextPopup, TEventSignature::ContextPopup),
            EventProp("OnEnter", &TControl::SetOnEnter, TEventSignature::Notify),
            EventProp("OnExit", &TControl::SetOnExit, TEventSignature::Notify),
            EventProp("OnKeyDown", &TControl::SetOnKeyDown, TEventSignature::Key),
            EventProp("OnKeyPress", &TControl::SetOnKeyPress, TEventSignature::KeyPress),
            EventProp("OnKeyUp", &TControl::SetOnKeyUp, TEventSignature::Key)};
}

// ---------------------------------------------------------------------------------------------------
// TCustomControl

void TControlCanvas::CreateHandle() { SetHandle(&FControl.Handle()->Surface); }

const TClassInfo& TCustomControl::StaticClassInfo() {
    static const TClassInfo Info{"TCustomControl", &TWinControl::StaticClassInfo(), nullptr, {}, {}};
    return Info;
}

TCustomControl::TCustomControl(TComponent* AOwner)
    : TWinControl(AOwner), FCanvas(std::make_unique<TControlCanvas>(*this)) {
    // Turning ParentColor off makes the erase fill with this control's own Color rather than show
    // its parent's.
    SetParentColor(false); // a painted control fills with its own Color
}

TCustomControl::~TCustomControl() = default;

void TCustomControl::WMEraseBkgnd(TWMEraseBkgnd& Message) {
    // A temporary canvas over the message's surface, so the control's own canvas is not rebound
    // for erasing.
    TCanvas Temp;
    Temp.SetHandle(Message.DC);
    // clDefault is replaced with clBtnFace, the classic face colour.
    Temp.Brush().SetColor(Color() == clDefault ? clBtnFace : Color()); // clDefault: the classic face
    // The window exists during a paint cycle, so ClientRect creates nothing here.
    Temp.FillRect(ClientRect());
}

void TCustomControl::PaintWindow(HDC DC) {
    FCanvas->SetHandle(DC);
    // The canvas is bound to the surface only while Paint runs. The guard unbinds it even if Paint
    // throws, so between cycles the canvas binds on demand through CreateHandle.
    const auto Unbind = ScopeExit([&] { FCanvas->SetHandle(nullptr); });
    Paint();
}

// The canvas drops its surface before the window that holds it is freed.
void TCustomControl::WindowDestroying() { FCanvas->SetHandle(nullptr); }

} // namespace vcl
