// SPDX-License-Identifier: MIT
// TWinControl's aligned children, the font and colour its window shows, and the published entries of
// the members every control publishes again (Align, Color, Font, Constraints ...).
#include <algorithm>
#include <vector>

#include "vcl/Controls.h"
#include "vcl/ScopeGuard.h"
#include "vcl/native/NativeAppearance.h"

namespace vcl {

const TTypeInfo AlignTypeInfo{"TAlign", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"}};

// ---------------------------------------------------------------------------------------------------
// Alignment

namespace {

// The aligned children of one kind, in the order the classic library places them: nearest to their
// edge first (for equal positions, the earlier child first).
std::vector<TControl*> AlignedChildren(const TWinControl& Parent, TAlign Align) {
    std::vector<TControl*> List;
    for (int I = 0; I < Parent.ControlCount(); ++I)
        if (TControl* C = Parent.Controls(I); C->Align() == Align && C->Visible()) List.push_back(C);
    const auto Key = [Align](const TControl* C) -> int64_t {
        switch (Align) {
        case alTop:
            return C->Top();
        case alBottom:
            return -(int64_t(C->Top()) + C->Height());
        case alLeft:
            return C->Left();
        case alRight:
            return -(int64_t(C->Left()) + C->Width());
        default:
            return 0;
        }
    };
    std::stable_sort(List.begin(), List.end(),
                     [&](const TControl* A, const TControl* B) { return Key(A) < Key(B); });
    return List;
}

} // namespace

void TWinControl::Realign() {
    if (FAligning || (ComponentState() & csLoading)) return;
    bool Any = false;
    for (const TControl* C : FControls) Any = Any || C->Align() != alNone;
    if (!Any) return;
    FAligning = true;
    const auto Reset = ScopeExit([&] { FAligning = false; });
    TRect R{0, 0, Width(), Height()};
    AdjustClientRect(R);
    for (const TAlign Align : {alTop, alBottom, alLeft, alRight, alClient})
        for (TControl* C : AlignedChildren(*this, Align)) {
            const int W = std::max(0, R.Width()), H = std::max(0, R.Height());
            switch (Align) {
            case alTop:
                C->SetBounds(R.Left, R.Top, W, C->Height());
                R.Top += C->Height();
                break;
            case alBottom:
                C->SetBounds(R.Left, R.Bottom - C->Height(), W, C->Height());
                // An auto-sized control may have taken another height: it still ends at the edge.
                if (C->Top() + C->Height() != R.Bottom)
                    C->SetBounds(R.Left, R.Bottom - C->Height(), W, C->Height());
                R.Bottom -= C->Height();
                break;
            case alLeft:
                C->SetBounds(R.Left, R.Top, C->Width(), H);
                R.Left += C->Width();
                break;
            case alRight:
                C->SetBounds(R.Right - C->Width(), R.Top, C->Width(), H);
                if (C->Left() + C->Width() != R.Right)
                    C->SetBounds(R.Right - C->Width(), R.Top, C->Width(), H);
                R.Right -= C->Width();
                break;
            default:
                C->SetBounds(R.Left, R.Top, W, H);
                break;
            }
        }
}

void TWinControl::Loaded() {
    TControl::Loaded();
    Realign();
}

// ---------------------------------------------------------------------------------------------------
// Font and colour

void TWinControl::ApplyAppearance() {
    if (TWindowPeer* P = Peer()) native::ApplyControlAppearance(*P, *this);
}

void TWinControl::FontChanged() {
    ApplyAppearance();
    for (TControl* C : FControls)
        if (C->ParentFont()) C->FontChanged();
}

void TWinControl::ColorChanged() {
    ApplyAppearance();
    for (TControl* C : FControls)
        if (C->ParentColor()) C->ColorChanged();
}

// ---------------------------------------------------------------------------------------------------
// Published again by descendants

namespace {
TPersistent* FontOf(TControl& C) { return &C.Font(); }
TPersistent* ConstraintsOf(TControl& C) { return &C.Constraints(); }

TPropInfo SubObject(const char* Name, TPersistent* (*Get)(TControl&)) {
    TPropInfo P;
    P.Name = Name;
    P.Kind = TPropKind::Object;
    P.GetObject = [Get](TPersistent& O) { return Get(static_cast<TControl&>(O)); };
    return P;
}
} // namespace

TPropInfo PublishedAlign() {
    return OrdProp("Align", TPropKind::Enumeration, &TControl::Align, &TControl::SetAlign, alNone,
                   &AlignTypeInfo);
}

TPropInfo PublishedColor(TColor Default) {
    TPropInfo P = OrdProp("Color", TPropKind::Color, &TControl::Color, &TControl::SetColor, Default);
    // A colour taken from the parent is not the control's own.
    P.Stored = [](const TPersistent& O) { return !static_cast<const TControl&>(O).ParentColor(); };
    return P;
}

TPropInfo PublishedParentColor(bool Default) {
    return OrdProp("ParentColor", TPropKind::Boolean, &TControl::ParentColor, &TControl::SetParentColor,
                   Default ? 1 : 0);
}

TPropInfo PublishedFont() {
    TPropInfo P = SubObject("Font", &FontOf);
    P.Stored = [](const TPersistent& O) { return !static_cast<const TControl&>(O).ParentFont(); };
    return P;
}

TPropInfo PublishedParentFont() {
    return OrdProp("ParentFont", TPropKind::Boolean, &TControl::ParentFont, &TControl::SetParentFont, 1);
}

TPropInfo PublishedConstraints() { return SubObject("Constraints", &ConstraintsOf); }

TPropInfo PublishedEnabled() {
    return OrdProp("Enabled", TPropKind::Boolean, &TControl::Enabled, &TControl::SetEnabled, 1);
}

TPropInfo PublishedVisible() {
    return OrdProp("Visible", TPropKind::Boolean, &TControl::Visible, &TControl::SetVisible, 1);
}

} // namespace vcl
