// SPDX-License-Identifier: MIT
// TWinControl's aligned children, the font and colour its window shows, and the published entries of
// the members every control publishes again (Align, Color, Font, Constraints ...).
#include <algorithm>
#include <unordered_map>
#include <utility>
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
    bool Any = PlacesChildren();
    for (const TControl* C : FControls) Any = Any || C->Align() != alNone || C->HasAnchorSides();
    if (!Any) return;
    FAligning = true;
    const auto Reset = ScopeExit([&] { FAligning = false; });
    TRect R{0, 0, Width(), Height()};
    AdjustClientRect(R);
    AlignControls(R);
}

void TWinControl::AlignControls(TRect& R) {
    const TRect Client = R;
    for (const TAlign Align : {alTop, alBottom, alLeft, alRight, alClient})
        for (TControl* C : AlignedChildren(*this, Align)) {
            const TControlBorderSpacing& S = C->BorderSpacing();
            const int L = S.SpaceLeft(), T = S.SpaceTop(), Rt = S.SpaceRight(), B = S.SpaceBottom();
            const int W = std::max(0, R.Width() - L - Rt), H = std::max(0, R.Height() - T - B);
            switch (Align) {
            case alTop:
                C->SetBounds(R.Left + L, R.Top + T, W, C->Height());
                R.Top += T + C->Height() + B;
                break;
            case alBottom:
                C->SetBounds(R.Left + L, R.Bottom - B - C->Height(), W, C->Height());
                // An auto-sized control may have taken another height: it still ends at the edge.
                if (C->Top() + C->Height() != R.Bottom - B)
                    C->SetBounds(R.Left + L, R.Bottom - B - C->Height(), W, C->Height());
                R.Bottom -= T + C->Height() + B;
                break;
            case alLeft:
                C->SetBounds(R.Left + L, R.Top + T, C->Width(), H);
                R.Left += L + C->Width() + Rt;
                break;
            case alRight:
                C->SetBounds(R.Right - Rt - C->Width(), R.Top + T, C->Width(), H);
                if (C->Left() + C->Width() != R.Right - Rt)
                    C->SetBounds(R.Right - Rt - C->Width(), R.Top + T, C->Width(), H);
                R.Right -= L + C->Width() + Rt;
                break;
            default:
                C->SetBounds(R.Left + L, R.Top + T, W, H);
                break;
            }
        }
    PlaceAnchorSides(Client);
}

// ---------------------------------------------------------------------------------------------------
// Anchor sides

namespace {

// Resolves the tied sides of a parent's children, each child after the siblings it is tied to.
class TAnchorSidePlacer {
  public:
    TAnchorSidePlacer(const TWinControl& Parent, const TRect& Client) : FParent(Parent), FClient(Client) {
        for (int I = 0; I < Parent.ControlCount(); ++I) FState.emplace(Parent.Controls(I), TState::Waiting);
    }

    // Places C on one axis after the siblings it is tied to on that axis (with a stack of its own:
    // a long chain of ties must not exhaust the call stack). The axes are placed apart, so a label
    // tied above an edit on one axis and beside it on the other is no circle.
    void Place(TControl& First, bool Horizontal) {
        const TAnchorKind Near = Horizontal ? akLeft : akTop, Far = Horizontal ? akRight : akBottom;
        const auto Tied = [&](const TControl& C) {
            return C.Align() == alNone && (Target(C, Near) || Target(C, Far));
        };
        std::vector<TControl*> Stack{&First};
        while (!Stack.empty()) {
            TControl* C = Stack.back();
            TState& State = FState.at(C);
            if (State == TState::Waiting && Tied(*C)) {
                State = TState::Placing; // a tie back to it now closes a circle and is cut there
                for (const TAnchorKind Kind : {Near, Far})
                    if (TControl* Other = Target(*C, Kind);
                        Other && Other != &FParent && FState.at(Other) == TState::Waiting)
                        Stack.push_back(Other);
                continue;
            }
            if (State != TState::Placed && Tied(*C)) PlaceAxis(*C, Near, Far);
            State = TState::Placed;
            Stack.pop_back();
        }
    }

    // Every child, one axis after the other.
    void PlaceAll() {
        for (const bool Horizontal : {true, false}) {
            for (auto& Entry : FState) Entry.second = TState::Waiting;
            for (int I = 0; I < FParent.ControlCount(); ++I) Place(*FParent.Controls(I), Horizontal);
        }
    }

  private:
    enum class TState : uint8_t { Waiting, Placing, Placed };

    // The control a side of C is tied to, when the tie counts: the parent or a sibling.
    TControl* Target(const TControl& C, TAnchorKind Kind) const {
        if (!(C.Anchors() & Kind)) return nullptr;
        TControl* Other = C.AnchorSide(Kind).Control();
        if (Other == &FParent) return Other;
        return Other && Other != &C && Other->Parent() == &FParent ? Other : nullptr;
    }

    // The other control's edges on one axis: the client area for the parent.
    std::pair<int, int> Edges(const TControl& Other, bool Horizontal) const {
        if (&Other == &FParent)
            return Horizontal ? std::pair{FClient.Left, FClient.Right}
                              : std::pair{FClient.Top, FClient.Bottom};
        return Horizontal ? std::pair{Other.Left(), Other.Left() + Other.Width()}
                          : std::pair{Other.Top(), Other.Top() + Other.Height()};
    }

    // Where the tied side Kind of C goes (the first edge of the axis for a near side, the second
    // for a far one), or its middle for a centred tie (Centred set).
    int SidePosition(const TControl& C, TAnchorKind Kind, TControl& Other, bool& Centred) const {
        const bool Horizontal = Kind == akLeft || Kind == akRight;
        const bool Near = Kind == akLeft || Kind == akTop;
        const auto [First, Second] = Edges(Other, Horizontal);
        const TAnchorSideReference Side = C.AnchorSide(Kind).Side();
        Centred = Side == asrCenter;
        if (Centred) return First + (Second - First) / 2;
        const TControlBorderSpacing& Own = C.BorderSpacing();
        const int OwnSpace = Kind == akLeft    ? Own.SpaceLeft()
                             : Kind == akTop   ? Own.SpaceTop()
                             : Kind == akRight ? Own.SpaceRight()
                                               : Own.SpaceBottom();
        // Facing a sibling's opposite side, the larger of the two spacings separates them.
        int Space = OwnSpace;
        const bool Opposite = &Other != &FParent && (Near ? Side == asrBottom : Side == asrTop);
        if (Opposite) {
            const TControlBorderSpacing& Theirs = Other.BorderSpacing();
            const int TheirSpace = Kind == akLeft    ? Theirs.SpaceRight()
                                   : Kind == akTop   ? Theirs.SpaceBottom()
                                   : Kind == akRight ? Theirs.SpaceLeft()
                                                     : Theirs.SpaceTop();
            Space = std::max(OwnSpace, TheirSpace);
        }
        const int Edge = Side == asrTop ? First : Second;
        return Near ? Edge + Space : Edge - Space;
    }

    // A tie counts once its target is placed: a tie to a control still waiting for its own targets
    // closes a circle and is cut, the same way on every pass, so the places stay where they are.
    TControl* PlacedTarget(const TControl& C, TAnchorKind Kind) const {
        TControl* Other = Target(C, Kind);
        return Other && (Other == &FParent || FState.at(Other) == TState::Placed) ? Other : nullptr;
    }

    void PlaceAxis(TControl& C, TAnchorKind NearKind, TAnchorKind FarKind) {
        const bool Horizontal = NearKind == akLeft;
        TControl* NearTarget = PlacedTarget(C, NearKind);
        TControl* FarTarget = PlacedTarget(C, FarKind);
        if (!NearTarget && !FarTarget) return;
        int Start = Horizontal ? C.Left() : C.Top();
        int Size = Horizontal ? C.Width() : C.Height();
        bool NearCentred = false, FarCentred = false;
        const int NearAt = NearTarget ? SidePosition(C, NearKind, *NearTarget, NearCentred) : 0;
        const int FarAt = FarTarget ? SidePosition(C, FarKind, *FarTarget, FarCentred) : 0;
        if (NearTarget && NearCentred)
            Start = NearAt - Size / 2;
        else if (NearTarget && FarTarget && !FarCentred)
            Start = NearAt, Size = std::max(0, FarAt - NearAt);
        else if (NearTarget)
            Start = NearAt;
        else
            Start = FarCentred ? FarAt - Size / 2 : FarAt - Size;
        if (Horizontal)
            C.SetBounds(Start, C.Top(), Size, C.Height());
        else
            C.SetBounds(C.Left(), Start, C.Width(), Size);
    }

    const TWinControl& FParent;
    TRect FClient;
    std::unordered_map<const TControl*, TState> FState;
};

} // namespace

void TWinControl::PlaceAnchorSides(const TRect& Client) {
    bool Any = false;
    for (const TControl* C : FControls) Any = Any || (C->Align() == alNone && C->HasAnchorSides());
    if (!Any) return;
    TAnchorSidePlacer(*this, Client).PlaceAll();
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
