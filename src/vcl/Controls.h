// SPDX-License-Identifier: MIT
// Controls and windows: TControl, TWinControl, TCustomControl and the paint cycle.
//
// Section index
//   1. Windows, repaint requests and the window peer (the Qt side)
//   2. TControl: bounds, parent, visibility, auto-size, scaling, mouse
//   3. TWinControl: windows on demand, the paint cycle, children
//   4. TCustomControl and its canvas
//
// A window (HWND) is a TWindow: a persistent 32-bit pixel surface (what the screen shows of the
// control) and the pending repaint request. Requests never draw; Update() runs the pending cycle at
// once: the erase-background message when any merged request asked for erasing, then Paint, both
// into the surface. The windowing side (src/vcl/qt) only presents surfaces and forwards input.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vcl/Bitmap.h"
#include "vcl/Canvas.h"
#include "vcl/Classes.h"
#include "vcl/ControlSpacing.h"
#include "vcl/Font.h"
#include "vcl/Menus.h"
#include "vcl/SizeConstraints.h"
#include "vcl/Types.h"

namespace vcl {

class TWinControl;

// ---------------------------------------------------------------------------------------------------
// 1. Windows

enum class TPaintRequest : uint8_t { None, Paint, PaintErase };

// The windowing system's side of a window. Plain interface so that everything above it stays free of
// Qt; src/vcl/qt implements it. A null peer (no QApplication) keeps windows purely in memory.
class TWindowPeer {
  public:
    virtual ~TWindowPeer() = default;
    virtual void SetBounds(const TRect& Bounds) = 0;
    virtual void SetVisible(bool Visible) = 0;
    // Ask for a paint event later (a repaint request is pending).
    virtual void ScheduleRepaint() = 0;
    // Show the surface's pixels of Rect (drawn outside a paint cycle).
    virtual void Present(const TRect& Rect) = 0;
    // The native container that child windows are placed into (a QWidget*), or nullptr.
    [[nodiscard]] virtual void* NativeContainer() const = 0;
    // The native window itself (a QWidget*) that focus, keys, hints and context-menu requests reach,
    // or nullptr for none.
    [[nodiscard]] virtual void* NativeWindow() const { return nullptr; }
    // The control's client point of a point in the native window's own coordinates (they differ
    // where a window shows its surface at device pixels).
    [[nodiscard]] virtual TPoint ClientPoint(int X, int Y) const { return {X, Y}; }
    virtual void SetEnabled(bool) {}
    virtual void SetCaption(const std::string&) {}
    // True for a peer that paints the control straight into the windowing system's own buffer: it
    // lends the window's surface those pixels for each paint (TBitmap::LendPixels), and between
    // paints the surface holds no pixels, so the frame is not kept twice.
    [[nodiscard]] virtual bool LendsSurface() const { return false; }
};

struct TWindow {
    TWinControl* Control = nullptr;
    bool SelfPainted = false; // the control paints itself into Surface (custom controls)
    TBitmap Surface;          // pf32bit, the control's client size (only for controls that paint themselves)
    bool LentSurface = false; // the peer lends Surface its pixels while it paints; empty otherwise
    TPaintRequest Pending = TPaintRequest::None;
    std::unique_ptr<TWindowPeer> Peer;
};
using HWND = TWindow*;

// A window's surface never exceeds this many pixels in either direction; a larger control shows its
// top-left part. This keeps an absurd size request from exhausting memory.
constexpr int MaxWindowSurfaceDimension = 8192;
// The limit in force, MaxWindowSurfaceDimension unless a program lowers it: a machine short of memory,
// or a test that reads only the top-left corner of a huge control and need not paint 64 million
// pixels to get there. It applies to surfaces sized after the call. Values are clamped to
// 1 .. MaxWindowSurfaceDimension.
[[nodiscard]] int WindowSurfaceLimit();
void SetWindowSurfaceLimit(int Limit);
int SurfaceExtent(int Length); // Length clamped to 0 .. WindowSurfaceLimit()

// Marks the window for repainting; Erase asks for the erase-background message first. Requests merge:
// one pending erase makes the whole next cycle erase. Rect may be nullptr (whole window); the cycle
// always repaints the whole client area. Returns false for a null window.
bool InvalidateRect(HWND Window, const TRect* Rect, bool Erase);

// Keyboard, focus, hint and context-menu input for a control's window (src/vcl/qt): attached when
// the window is made, detached before it goes, so that no such event reaches a control that is
// being destroyed. Update re-reads TabStop. Attach joins the window to its parent's keyboard order
// (ChainTabOrder) unless JoinTabOrder is false: a parent making many child windows at once chains
// them once afterwards, as chaining anew for each would cost the square of their number.
void AttachWindowInput(TWinControl& Control, bool JoinTabOrder = true);
void ChainTabOrder(TWinControl& Parent);
void UpdateWindowInput(TWinControl& Control);
void DetachWindowInput(TWinControl& Control);
bool WindowHasFocus(const TWinControl& Control);
void FocusWindow(TWinControl& Control);

// Every entry from the windowing system into our code (paint, input, timers, buttons) hands an
// escaping exception to this handler instead of letting it cross the native event loop. The
// application installs its exception display here; the default writes the message to stderr.
using TGuiExceptionHandler = std::function<void(const std::exception& E)>;
void SetGuiExceptionHandler(TGuiExceptionHandler Handler);
void HandleGuiException(const std::exception& E);
// Runs Action, handing any std::exception to HandleGuiException.
void GuardedCall(const std::function<void()>& Action);

// The erase-background message: DC is the surface of this paint; the result is ignored.
struct TWMEraseBkgnd {
    HDC DC = nullptr;
    int32_t Result = 0;
};

// ---------------------------------------------------------------------------------------------------
// 2. TControl

enum TControlStyleFlag : uint32_t {
    csAcceptsControls = 1 << 0,
    csCaptureMouse = 1 << 1,
    csClickEvents = 1 << 2,
    csOpaque = 1 << 3,
    csDoubleClicks = 1 << 4,
    csSetCaption = 1 << 5,
};
using TControlStyle = uint32_t;

enum TScalingFlag : uint8_t {
    sfLeft = 1 << 0,
    sfTop = 1 << 1,
    sfWidth = 1 << 2,
    sfHeight = 1 << 3,
    sfFont = 1 << 4
};
using TScalingFlags = uint8_t;

enum TAnchorKind : uint8_t { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = uint8_t;

extern const TTypeInfo AnchorsTypeInfo;

// Where a control sits in its parent's client area (see TWinControl::Realign).
enum TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
extern const TTypeInfo AlignTypeInfo;

class TControl : public TComponent {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    [[nodiscard]] int Left() const { return FLeft; }
    [[nodiscard]] int Top() const { return FTop; }
    [[nodiscard]] int Width() const { return FWidth; }
    [[nodiscard]] int Height() const { return FHeight; }
    // While loading, each of these also marks its coordinate as stored (ScalingFlags), whatever the
    // value: a stored coordinate is scaled with the form even when it equals the constructor's.
    void SetLeft(int Value);
    void SetTop(int Value);
    void SetWidth(int Value);
    void SetHeight(int Value);
    // Stores what is asked; with a window and AutoSize on, the request first passes CanAutoSize.
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    [[nodiscard]] TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
    [[nodiscard]] virtual TRect ClientRect() const { return {0, 0, FWidth, FHeight}; }
    [[nodiscard]] int ClientWidth() const { return ClientRect().Width(); }
    [[nodiscard]] int ClientHeight() const { return ClientRect().Height(); }

    [[nodiscard]] TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* Value);
    [[nodiscard]] bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    [[nodiscard]] bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    // The parent's edges this control keeps its distance to when the parent's size changes:
    // [akLeft, akTop] by default (nothing moves). Left and right both: the width follows; right only:
    // the control moves; the same for top and bottom.
    [[nodiscard]] TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors Value) { FAnchors = Value; }
    [[nodiscard]] const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& Value) { FHint = Value; }
    // Hint shows as a tooltip when the hint is shown for this control: its own ShowHint, or with
    // ParentShowHint on, its parent's (up to the form). "Short|long": the tooltip is the short part.
    // Setting ShowHint turns ParentShowHint off, as in the classic library.
    [[nodiscard]] bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value) {
        FShowHint = Value;
        FParentShowHint = false;
    }
    [[nodiscard]] bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool Value) { FParentShowHint = Value; }
    [[nodiscard]] bool HintShown() const;
    [[nodiscard]] std::string ShortHint() const;
    // The menu of a context-menu request; none. Emptied when the menu is destroyed.
    [[nodiscard]] TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* Value);

    // alNone: the control keeps its own bounds. alTop and alBottom take the whole width of what is
    // left of the parent's client area at that edge (keeping their height), alLeft and alRight its
    // whole height (keeping their width), alClient what remains; the parent places them again on
    // every change of its size or of theirs. Anchors apply only to alNone controls.
    [[nodiscard]] TAlign Align() const { return FAlign; }
    void SetAlign(TAlign Value);
    // The control's own font. While ParentFont is true (the default) the control shows its parent's
    // font instead (ControlFont, Forms.h); changing any of its own font's values turns ParentFont off.
    [[nodiscard]] TFont& Font() { return *FFont; }
    [[nodiscard]] const TFont& Font() const { return *FFont; }
    [[nodiscard]] bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);
    // The background colour; clBtnFace. While ParentColor is true the control shows its parent's
    // colour (ShownColor); setting Color turns ParentColor off.
    [[nodiscard]] TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    [[nodiscard]] bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);
    [[nodiscard]] TColor ShownColor() const;
    // Smallest and largest size (0: no limit), applied by SetBounds.
    [[nodiscard]] TSizeConstraints& Constraints() { return *FConstraints; }
    [[nodiscard]] const TSizeConstraints& Constraints() const { return *FConstraints; }
    // The other designer's layout (ControlSpacing.h): the space kept around the control, and its
    // sides tied to a side of the parent or of a sibling (AnchorSide(akLeft) is AnchorSideLeft). A
    // tied side counts only while Anchors holds that side. The parent honours both when it places
    // its children (TWinControl::Realign).
    [[nodiscard]] TControlBorderSpacing& BorderSpacing() { return FBorderSpacing; }
    [[nodiscard]] const TControlBorderSpacing& BorderSpacing() const { return FBorderSpacing; }
    [[nodiscard]] TAnchorSide& AnchorSide(TAnchorKind Kind);
    [[nodiscard]] const TAnchorSide& AnchorSide(TAnchorKind Kind) const;
    // Whether a side is tied to a control and counts (Anchors holds it).
    [[nodiscard]] bool HasAnchorSides() const;
    // Anchor sides name other controls as well.
    [[nodiscard]] bool References(const TComponent* Target) const override;

    [[nodiscard]] TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle Value) { FControlStyle = Value; }

    [[nodiscard]] bool AutoSize() const { return FAutoSize; }
    virtual void SetAutoSize(bool Value);

    [[nodiscard]] TScalingFlags ScalingFlags() const { return FScalingFlags; }
    void SetScalingFlags(TScalingFlags Value) { FScalingFlags = Value; }
    // Scales position and size by M/D (what the form does when its text height differs from the
    // stored one). Flags come from ScalingFlags while loading, else all; ScalingFlags is then emptied.
    virtual void ChangeScale(int M, int D);

    // Full repaint of the control (with erasing), when it has a window.
    virtual void Invalidate();

    [[nodiscard]] const TMouseEvent& OnMouseDown() const { return FOnMouseDown; }
    void SetOnMouseDown(TMouseEvent Value) { FOnMouseDown = std::move(Value); }
    [[nodiscard]] const TMouseEvent& OnMouseUp() const { return FOnMouseUp; }
    void SetOnMouseUp(TMouseEvent Value) { FOnMouseUp = std::move(Value); }
    [[nodiscard]] const TMouseMoveEvent& OnMouseMove() const { return FOnMouseMove; }
    void SetOnMouseMove(TMouseMoveEvent Value) { FOnMouseMove = std::move(Value); }
    void SetOnContextPopup(TContextPopupEvent Value) { FOnContextPopup = std::move(Value); }
    void SetOnEnter(TNotifyEvent Value) { FOnEnter = std::move(Value); }
    void SetOnExit(TNotifyEvent Value) { FOnExit = std::move(Value); }
    void SetOnKeyDown(TKeyEvent Value) { FOnKeyDown = std::move(Value); }
    void SetOnKeyPress(TKeyPressEvent Value) { FOnKeyPress = std::move(Value); }
    void SetOnKeyUp(TKeyEvent Value) { FOnKeyUp = std::move(Value); }

    // Entry points for the windowing side: deliver input in client coordinates.
    void DispatchMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
        MouseDown(Button, Shift, X, Y);
    }
    void DispatchMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
        MouseUp(Button, Shift, X, Y);
    }
    void DispatchMouseMove(TShiftState Shift, int X, int Y) { MouseMove(Shift, X, Y); }
    // Keyboard focus and keys (Key: a virtual-key code of KeyCodes.h; a handler may set it to 0 to
    // swallow the key). Context menu request at a client point; Handled stops the default.
    void DispatchEnter() { DoEnter(); }
    void DispatchExit() { DoExit(); }
    // A key goes to the top-level window's PreviewKeyDown first (a form with KeyPreview), then to the
    // control, then, unless swallowed, to the window's DialogKey (Default and Cancel buttons).
    void DispatchKeyDown(uint16_t& Key, TShiftState Shift);
    void DispatchKeyPress(char& Key) { KeyPress(Key); }
    void DispatchKeyUp(uint16_t& Key, TShiftState Shift) { KeyUp(Key, Shift); }
    void DispatchContextPopup(TPoint MousePos, bool& Handled) { DoContextPopup(MousePos, Handled); }

    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* Value) override;
    // An aligned control has its parent place it once loading is done.
    void Loaded() override;

  protected:
    // A control named by an anchor side goes: the side lets go of it.
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // The font the control shows (its own or a parent's) or the colour changed.
    virtual void FontChanged() {}
    virtual void ColorChanged() {}
    // Key hooks of a top-level window (see DispatchKeyDown).
    virtual void PreviewKeyDown(uint16_t& Key, TShiftState Shift) { (void)Key, (void)Shift; }
    virtual void DialogKey(TControl& Target, uint16_t& Key, TShiftState Shift) {
        (void)Target, (void)Key, (void)Shift;
    }
    // The auto-size query: may change the proposed size; true means "use it".
    virtual bool CanAutoSize(int& NewWidth, int& NewHeight);
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void DoEnter();
    virtual void DoExit();
    virtual void KeyDown(uint16_t& Key, TShiftState Shift);
    virtual void KeyPress(char& Key);
    virtual void KeyUp(uint16_t& Key, TShiftState Shift);
    virtual void DoContextPopup(TPoint MousePos, bool& Handled);
    // Whether the auto-size query applies now (a windowed control answers: it has a window).
    [[nodiscard]] virtual bool AutoSizeApplies() const { return false; }
    // Called after the stored bounds changed.
    virtual void BoundsChanged(bool SizeChanged) { (void)SizeChanged; }
    virtual void VisibleChanged() {}
    virtual void EnabledChanged() {}

    TControlStyle FControlStyle = csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks;

  private:
    friend class TWinControl;
    void MarkStored(TScalingFlags Flag);
    // Whether a sibling's side is tied to this control (its bounds then decide the sibling's).
    [[nodiscard]] bool IsAnchorTarget() const;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    TWinControl* FParent = nullptr;
    bool FVisible = true;
    bool FEnabled = true;
    bool FAutoSize = false;
    bool FShowHint = false;
    bool FParentShowHint = true;
    TAnchors FAnchors = akLeft | akTop;
    TAlign FAlign = alNone;
    bool FParentFont = true;
    bool FParentColor = true;
    TColor FColor = clBtnFace;
    std::unique_ptr<TFont> FFont;
    std::unique_ptr<TSizeConstraints> FConstraints;
    TControlBorderSpacing FBorderSpacing;
    TAnchorSide FAnchorSides[4]; // left, top, right, bottom
    // How many anchor sides of other controls name this one (at least: a side freed with its control
    // is not taken off). While it is 0, a change of this control's bounds moves no sibling, and
    // SetBounds need not look through every sibling's sides.
    int FTiedSides = 0;
    std::string FHint;
    TPopupMenu* FPopupMenu = nullptr;
    TScalingFlags FScalingFlags = 0;
    TMouseEvent FOnMouseDown;
    TMouseEvent FOnMouseUp;
    TMouseMoveEvent FOnMouseMove;
    TContextPopupEvent FOnContextPopup;
    TNotifyEvent FOnEnter;
    TNotifyEvent FOnExit;
    TKeyEvent FOnKeyDown;
    TKeyPressEvent FOnKeyPress;
    TKeyEvent FOnKeyUp;
};

// ---------------------------------------------------------------------------------------------------
// 3. TWinControl

class TWinControl : public TControl {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    // The window, created on demand (the parent chain's first). Without a parent window:
    // Exception "Control '<Name>' has no parent window".
    HWND Handle();
    [[nodiscard]] bool HandleAllocated() const { return FWindow != nullptr; }
    [[nodiscard]] HWND WindowHandle() const { return FWindow.get(); } // nullptr if none; never creates
    // The window's native peer; nullptr without a window or without a peer. Never creates.
    [[nodiscard]] TWindowPeer* Peer() const { return FWindow ? FWindow->Peer.get() : nullptr; }
    void HandleNeeded() { (void)Handle(); }
    // The classic "created parented" control: its window lives inside a foreign native window (a
    // QWidget*) instead of a parent control's, so it needs no Parent. nullptr (default) for none.
    // Changing it lets an existing window go; the next Handle() creates it in the new place.
    [[nodiscard]] void* ParentWindow() const { return FParentWindow; }
    void SetParentWindow(void* Value);
    // (0, 0, Width, Height). Like Handle, it needs the window: asking creates a missing one, and
    // without a parent window raises the same Exception. The paint cycle and the auto-size query
    // never reach it without a window, so the control's own paths are unchanged.
    [[nodiscard]] TRect ClientRect() const override;

    // Runs the pending paint cycle at once (nothing when none is pending or there is no window).
    void Update();
    [[nodiscard]] TPaintRequest PendingPaint() const {
        return FWindow ? FWindow->Pending : TPaintRequest::None;
    }

    [[nodiscard]] int ControlCount() const { return int(FControls.size()); }
    [[nodiscard]] TControl* Controls(int Index) const { return FControls.at(size_t(Index)); }
    // Moves Control (a child of this control) to place Order in Controls (the end when Order is past
    // it), as an inherited form's order index "[N]" asks. Only while loading, before the windows
    // exist; otherwise, and for a control that is no child, nothing happens.
    void SetChildOrder(TControl* Control, int Order);

    void Invalidate() override;
    void GetChildren(const std::function<void(TComponent*)>& Proc, const TComponent* Root) const override;
    void ChangeScale(int M, int D) override;
    void Loaded() override;

    // Places the aligned children in the client area (AdjustClientRect), in the classic order: the
    // alTop ones from the top down (by their Top), alBottom from the bottom up, alLeft, alRight, then
    // alClient in what is left, each keeping its BorderSpacing to the edges and to the others. Then
    // the children whose sides are tied to this control or to a sibling (AnchorSide) take their
    // place: a tied side sits at the other side plus the spacing between them (the larger of the
    // two controls' facing spacings for a sibling's opposite side), a centred one on the other
    // control's middle; both sides tied sets the size, one side moves the control. Ties are followed
    // through siblings in any order; a circle of ties is cut where it closes. Nothing happens while
    // the control is loading.
    void Realign();

    // Whether Tab reaches this control; false (buttons: true). A control that paints itself also
    // takes the focus when clicked. The windows of TabStop controls follow TabOrder.
    [[nodiscard]] bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value);
    // Position among the parent's TabStop controls (ascending; -1 after the numbered ones, in
    // creation order). Classes that store it answer their own.
    [[nodiscard]] virtual int TabOrder() const { return -1; }
    // Whether this control's window has the keyboard focus.
    [[nodiscard]] bool Focused() const;
    // Gives this control's window the keyboard focus (when it is shown and enabled).
    void SetFocus();

    // Called by the windowing side when the window must show itself (a paint event).
    void PaintHandler();

  protected:
    friend class TControl;
    // Window creation: allocate the TWindow, ask for a peer, then let the control finish.
    virtual void CreateWnd();
    // The windowing side's object for this control. The default is the generic self-painting widget.
    virtual std::unique_ptr<TWindowPeer> CreatePeer();
    // Whether this control paints itself into its surface (custom controls do; native widgets don't).
    [[nodiscard]] virtual bool OwnsSurface() const { return false; }
    // The paint cycle's two steps. The default erase fills with nothing (native widgets draw themselves).
    virtual void WMEraseBkgnd(TWMEraseBkgnd& Message) { (void)Message; }
    virtual void PaintWindow(HDC DC) { (void)DC; }
    // Presents what was drawn on the surface outside a paint cycle.
    void PresentSurface(const TRect& Rect);
    // Top-level windows (forms) need no parent.
    [[nodiscard]] virtual bool IsTopLevelWindow() const { return false; }
    // Called just before the window goes (a canvas bound to its surface lets go here).
    virtual void WindowDestroying() {}
    bool AutoSizeApplies() const override { return FWindow != nullptr; }
    void BoundsChanged(bool SizeChanged) override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    // The area aligned children share; the whole control by default (a panel leaves its border out).
    virtual void AdjustClientRect(TRect& Rect) const { (void)Rect; }
    // Whether the control places all its children itself (a tool bar's rows), in AlignControls.
    [[nodiscard]] virtual bool PlacesChildren() const { return false; }
    // Places the children in Rect, the client area Realign found (see there).
    virtual void AlignControls(TRect& Rect);
    // Gives the window the control's own font and colour (or the parent's again); children that
    // show this control's font hear of a change too.
    void FontChanged() override;
    void ColorChanged() override;
    virtual void ApplyAppearance();

  private:
    void InsertControl(TControl* Control);
    void RemoveControl(TControl* Control);
    // Keeps the anchored children's distances to this control's edges after a size change.
    void AnchorChildren();
    // Places the children whose sides are tied by AnchorSide (Realign's last step) in Client.
    void PlaceAnchorSides(const TRect& Client);

  protected:
    void DestroyWnd();

  private:
    std::unique_ptr<TWindow> FWindow;
    std::vector<TControl*> FControls;
    void* FParentWindow = nullptr;
    bool FTabStop = false;
    bool FScaling = false;
    bool FCreatingChildWindows = false; // CreateWnd is making the children's windows
    bool FAligning = false;             // Realign is placing the children
    // The size the children were last placed against (for anchors).
    int FAnchorWidth = 0;
    int FAnchorHeight = 0;
};

// The members of TControl and TWinControl that descendants publish again (a button, a label, a
// form), declared once: Anchors, Hint, ShowHint, ParentShowHint, TabStop with the class's default,
// and the focus, key and context-menu events.
TPropInfo PublishedAnchors();
TPropInfo PublishedAlign();
TPropInfo PublishedColor(TColor Default);
TPropInfo PublishedParentColor(bool Default);
TPropInfo PublishedFont();
TPropInfo PublishedParentFont();
TPropInfo PublishedConstraints();
TPropInfo PublishedEnabled();
TPropInfo PublishedVisible();
TPropInfo PublishedHint();
TPropInfo PublishedShowHint();
TPropInfo PublishedParentShowHint();
TPropInfo PublishedTabStop(bool Default);
std::vector<TPropInfo> PublishedInputEvents();

// Creates the windowing side's generic peer for a control (src/vcl/qt); nullptr when no GUI runs.
std::unique_ptr<TWindowPeer> CreateDefaultWindowPeer(TWinControl& Control);

// ---------------------------------------------------------------------------------------------------
// 4. TCustomControl

class TCustomControl;

// A control's canvas binds itself on demand to the control's window surface.
class TControlCanvas : public TCanvas {
  public:
    explicit TControlCanvas(TWinControl& Control) : FControl(Control) {}

  protected:
    void CreateHandle() override;

  private:
    TWinControl& FControl;
};

class TCustomControl : public TWinControl {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;

    TCanvas& Canvas() { return *FCanvas; }

  protected:
    virtual void Paint() {}
    bool OwnsSurface() const override { return true; }
    // The classic default: fill the client area with Color.
    void WMEraseBkgnd(TWMEraseBkgnd& Message) override;
    void PaintWindow(HDC DC) override;
    void WindowDestroying() override;
    void ColorChanged() override { Invalidate(); }

  private:
    std::unique_ptr<TControlCanvas> FCanvas;
};

} // namespace vcl
