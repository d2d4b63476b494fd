// SPDX-License-Identifier: MIT
// TqxLEDArray as a component: its defaults, the shared rules of its setters, the repaint request each
// operation makes, auto-sizing by the geometry setters, registration and the published-property table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "LEDArrayModelFixture.h"
#include "Printers.h"
#include "qxLEDArray1_3.h"
#include "vcl/Bitmap.h"
#include "vcl/Classes.h"
#include "vcl/Forms.h"
#include "vcl/SysUtils.h"

using namespace vcl;

namespace {

// A row's label as a test name: each run of other characters than letters and digits becomes one '_',
// and a minus sign before a digit becomes "Minus".
std::string RowName(const std::string& Label) {
    // Builds the name one character at a time. Tracing "BevelWidth = -3": the letters are copied,
    // the space adds one '_', the '=' and the second space add nothing because the name already
    // ends in '_', and '-' before '3' gives "Minus", so the result is BevelWidth_Minus3.
    // "Scroll(1, 0)" becomes Scroll_1_0 once the '_' left by ')' is trimmed. Other characters at
    // the very start add nothing, since Name is still empty then.
    std::string Name;
    for (size_t K = 0; K < Label.size(); ++K) {
        // The cast to unsigned char keeps std::isalnum and std::isdigit defined for bytes above
        // 127, which a plain char could pass as negative values.
        const auto C = static_cast<unsigned char>(Label[K]);
        if (std::isalnum(C))
            Name += char(C);
        else if (C == '-' && K + 1 < Label.size() && std::isdigit(static_cast<unsigned char>(Label[K + 1])))
            Name += "Minus";
        else if (!Name.empty() && Name.back() != '_')
            Name += '_';
    }
    while (!Name.empty() && Name.back() == '_') Name.pop_back();
    // The result holds only letters, digits and single underscores, the characters gtest accepts
    // in a parameterised test name; two labels that differ only in punctuation would give the same
    // name.
    return Name;
}

// ---------------------------------------------------------------------------------------------------
// Defaults

TEST(LEDArrayDefaults, NewControlHoldsItsDefaultsAndNoWindow) {
    // The array is created with new and never deleted in the test; Owner is the component it is
    // given to, as Owner() confirms at the end.
    TComponent Owner(nullptr);
    auto* LED = new TqxLEDArray(&Owner);

    // These values match the Default column of the published-property table, which
    // LEDArrayPublished also checks against a new control through the property getters.
    EXPECT_TRUE(LED->BackgroundBitmap()->Empty());
    EXPECT_EQ(LED->BackgroundColor(), clBtnFace);
    EXPECT_EQ(LED->BevelType(), btLowered);
    EXPECT_EQ(LED->BevelWidth(), 1);
    EXPECT_EQ(LED->BorderWidth(), 3);
    EXPECT_EQ(LED->Brightness(), 255);
    EXPECT_EQ(LED->DisabledColor(), clBtnFace);
    EXPECT_EQ(LED->LEDHeight(), 8);
    EXPECT_EQ(LED->LEDStyle(), lsClassic);
    EXPECT_EQ(LED->LEDWidth(), 8);
    EXPECT_EQ(LED->NumColumns(), 4);
    EXPECT_EQ(LED->NumRows(), 4);
    // OnClick is unset, so the returned handler tests false.
    EXPECT_FALSE(LED->OnClick());
    EXPECT_EQ(LED->OutlineColor(), clBlack);
    EXPECT_EQ(LED->Palette()->Count(), 0);
    // The palette's owner is the array itself, not the array's owner.
    EXPECT_EQ(LED->Palette()->GetOwner(), LED);
    EXPECT_EQ(LED->Shape(), stRectangle);
    EXPECT_TRUE(LED->ShowHighlight());
    EXPECT_EQ(LED->Spacing(), 2);
    EXPECT_FALSE(LED->UsePalette());
    EXPECT_FALSE(LED->Updating());

    EXPECT_TRUE(LED->AutoSize());
    EXPECT_FALSE(LED->ControlStyle() & csCaptureMouse) << "releases elsewhere must not reach the array";
    EXPECT_FALSE(LED->ControlStyle() & csOpaque) << "a full repaint erases the background";
    EXPECT_FALSE(LED->HandleAllocated());
    // No size is set until a window exists or a geometry setter runs; see the auto-size tests
    // below.
    EXPECT_EQ(LED->BoundsRect(), Bounds(0, 0, 0, 0)) << "the constructor sets no size";
    EXPECT_EQ(LED->Owner(), &Owner);

    // Checked counts the visited cells, so the final expectation fails if the loops stop short of
    // the 4 x 4 grid.
    int Checked = 0;
    for (int J = 0; J < 4; ++J)
        for (int I = 0; I < 4; ++I, ++Checked) EXPECT_EQ(LED->GetState(I, J), 0) << I << "," << J;
    EXPECT_EQ(Checked, 16);
    // Indices are zero-based, so 4 is one past the last column and the last row.
    EXPECT_FALSE(LED->ValidIndices(4, 0));
    EXPECT_FALSE(LED->ValidIndices(0, 4));
}

// ---------------------------------------------------------------------------------------------------
// Setter rules: an equal value changes nothing; an invalid one is ignored; anything else is stored.

struct SetterCase {
    // Property and value, which RowName turns into the test name.
    std::string Name;
    std::function<void(TqxLEDArray&)> Set;
    // Reads the property back widened to int64_t, so colours, enumerations, booleans and integers
    // all compare the same way.
    std::function<int64_t(const TqxLEDArray&)> Get;
    int64_t Value;
    // True when the setter must store Value, false when it must leave value, bounds, states and
    // pending request as they were.
    bool Accepted;
};

// A value as the form files write it: a named colour or enumeration member, False or True, a number.
template <class V> std::string ValueText(const std::string& Property, V Value) {
    // Chooses the text at compile time from the value's type, so one template serves every setter
    // row.
    if constexpr (std::is_same_v<V, bool>) {
        return Value ? "True" : "False";
    } else if constexpr (std::is_same_v<V, TqxBevelType>) {
        // at() throws for an ordinal outside Names; the bevel and shape rows use only named
        // members, and looking up by ordinal relies on Names following the ordinal values, which
        // LEDArrayPublished checks.
        return TqxBevelTypeInfo.Names.at(size_t(Value));
    } else if constexpr (std::is_same_v<V, TqxShapeType>) {
        return TqxShapeTypeInfo.Names.at(size_t(Value));
    } else if constexpr (std::is_same_v<V, TqxLEDStyle>) {
        // LEDStyle is guarded because the table holds TqxLEDStyle(2), past its two names; that row
        // prints as "LEDStyle = 2" and becomes the test name LEDStyle_2.
        return size_t(Value) < TqxLEDStyleInfo.Names.size() ? TqxLEDStyleInfo.Names[size_t(Value)]
                                                            : std::to_string(int(Value));
    } else {
        // Only properties whose name ends in Color are looked up as colours; a colour with no
        // identifier falls through to its number.
        if (Property.ends_with("Color"))
            if (const auto Ident = ColorToIdent(Value)) return *Ident;
        // Other values print as decimals, so INT_MIN gives "NumColumns = -2147483648" and the test
        // name NumColumns_Minus2147483648.
        return std::to_string(int64_t(Value));
    }
}

// Binds a setter and getter of one value type into a type-erased row. V is deduced from both
// member pointers and from the value, so all three must agree exactly or the call does not
// compile.
template <class V>
SetterCase Setter(const char* Name, void (TqxLEDArray::*Set)(V), V (TqxLEDArray::*Get)() const, V Value,
                  bool Accepted) {
    // The lambdas capture the member pointers and Value by copy, so each row stays usable after
    // SetterCases returns.
    return {std::string(Name) + " = " + ValueText(Name, Value),
            [Set, Value](TqxLEDArray& L) { (L.*Set)(Value); },
            [Get](const TqxLEDArray& L) { return int64_t((L.*Get)()); }, int64_t(Value), Accepted};
}

// Names for the Accepted column of the setter table.
constexpr bool Stored = true;
constexpr bool Ignored = false;

// Per property: its constructor default, which must be ignored as equal, any invalid values,
// ignored too, and one different valid value that must be stored. The rows fix the ranges:
// BevelWidth must be positive, Brightness lies in 0..255, NumColumns and NumRows must be positive,
// Spacing non-negative, LEDStyle one of its two members, while BorderWidth, LEDWidth and LEDHeight
// also take zero and negatives.
std::vector<SetterCase> SetterCases() {
    using A = TqxLEDArray;
    return {
        Setter("BackgroundColor", &A::SetBackgroundColor, &A::BackgroundColor, clBtnFace, Ignored),
        Setter("BackgroundColor", &A::SetBackgroundColor, &A::BackgroundColor, clRed, Stored),
        Setter("BevelType", &A::SetBevelType, &A::BevelType, btLowered, Ignored),
        Setter("BevelType", &A::SetBevelType, &A::BevelType, btNone, Stored),
        Setter("BevelWidth", &A::SetBevelWidth, &A::BevelWidth, 1, Ignored),
        Setter("BevelWidth", &A::SetBevelWidth, &A::BevelWidth, 0, Ignored),
        Setter("BevelWidth", &A::SetBevelWidth, &A::BevelWidth, -3, Ignored),
        Setter("BevelWidth", &A::SetBevelWidth, &A::BevelWidth, 5, Stored),
        Setter("BorderWidth", &A::SetBorderWidth, &A::BorderWidth, 3, Ignored),
        Setter("BorderWidth", &A::SetBorderWidth, &A::BorderWidth, 0, Stored),
        Setter("BorderWidth", &A::SetBorderWidth, &A::BorderWidth, -4, Stored),
        Setter("Brightness", &A::SetBrightness, &A::Brightness, 255, Ignored),
        Setter("Brightness", &A::SetBrightness, &A::Brightness, 256, Ignored),
        Setter("Brightness", &A::SetBrightness, &A::Brightness, -1, Ignored),
        Setter("Brightness", &A::SetBrightness, &A::Brightness, 0, Stored),
        Setter("DisabledColor", &A::SetDisabledColor, &A::DisabledColor, clBtnFace, Ignored),
        Setter("DisabledColor", &A::SetDisabledColor, &A::DisabledColor, clRed, Stored),
        Setter("LEDHeight", &A::SetLEDHeight, &A::LEDHeight, 8, Ignored),
        Setter("LEDHeight", &A::SetLEDHeight, &A::LEDHeight, 0, Stored),
        Setter("LEDHeight", &A::SetLEDHeight, &A::LEDHeight, -1, Stored),
        Setter("LEDStyle", &A::SetLEDStyle, &A::LEDStyle, lsClassic, Ignored),
        Setter("LEDStyle", &A::SetLEDStyle, &A::LEDStyle, TqxLEDStyle(2), Ignored),
        Setter("LEDStyle", &A::SetLEDStyle, &A::LEDStyle, lsLit, Stored),
        Setter("LEDWidth", &A::SetLEDWidth, &A::LEDWidth, 8, Ignored),
        Setter("LEDWidth", &A::SetLEDWidth, &A::LEDWidth, 0, Stored),
        Setter("LEDWidth", &A::SetLEDWidth, &A::LEDWidth, -7, Stored),
        Setter("NumColumns", &A::SetNumColumns, &A::NumColumns, 4, Ignored),
        Setter("NumColumns", &A::SetNumColumns, &A::NumColumns, 0, Ignored),
        Setter("NumColumns", &A::SetNumColumns, &A::NumColumns, -1, Ignored),
        Setter("NumColumns", &A::SetNumColumns, &A::NumColumns, INT_MIN, Ignored),
        Setter("NumColumns", &A::SetNumColumns, &A::NumColumns, 1, Stored),
        Setter("NumRows", &A::SetNumRows, &A::NumRows, 4, Ignored),
        Setter("NumRows", &A::SetNumRows, &A::NumRows, 0, Ignored),
        Setter("NumRows", &A::SetNumRows, &A::NumRows, -1, Ignored),
        Setter("NumRows", &A::SetNumRows, &A::NumRows, INT_MIN, Ignored),
        Setter("NumRows", &A::SetNumRows, &A::NumRows, 7, Stored),
        Setter("OutlineColor", &A::SetOutlineColor, &A::OutlineColor, clBlack, Ignored),
        Setter("OutlineColor", &A::SetOutlineColor, &A::OutlineColor, clBtnShadow, Stored),
        Setter("Shape", &A::SetShape, &A::Shape, stRectangle, Ignored),
        Setter("Shape", &A::SetShape, &A::Shape, stRoundRect, Stored),
        Setter("ShowHighlight", &A::SetShowHighlight, &A::ShowHighlight, true, Ignored),
        Setter("ShowHighlight", &A::SetShowHighlight, &A::ShowHighlight, false, Stored),
        Setter("Spacing", &A::SetSpacing, &A::Spacing, 2, Ignored),
        Setter("Spacing", &A::SetSpacing, &A::Spacing, -1, Ignored),
        Setter("Spacing", &A::SetSpacing, &A::Spacing, INT_MIN, Ignored),
        Setter("Spacing", &A::SetSpacing, &A::Spacing, 0, Stored),
        Setter("UsePalette", &A::SetUsePalette, &A::UsePalette, false, Ignored),
        Setter("UsePalette", &A::SetUsePalette, &A::UsePalette, true, Stored),
    };
}

// Found by gtest through argument-dependent lookup, so a failure names the row and whether it is
// meant to be stored.
void PrintTo(const SetterCase& C, std::ostream* Os) {
    *Os << C.Name << (C.Accepted ? " (stored)" : " (ignored)");
}

// The fixture adds nothing; it only fixes the parameter type.
class LEDArraySetters : public testing::TestWithParam<SetterCase> {};

TEST_P(LEDArraySetters, EqualOrInvalidValuesChangeNothingOthersAreStored) {
    const SetterCase& C = GetParam();
    LEDArrayOnForm F;
    // Distinct states 1..16 make any clearing or reshaping of the grid by an ignored setter
    // visible in F.States().
    F.SetStates({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    // Paint gives the array its window and leaves no request pending, so what PendingPaint reports
    // after C.Set comes from the setter alone.
    TqxLEDArray& LED = F.Paint();
    const int64_t Before = C.Get(LED);
    // Taken so that an ignored geometry value is seen not to trigger auto-sizing.
    const TRect Bounds = LED.BoundsRect();
    const std::vector<int> States = F.States();

    C.Set(LED);
    if (C.Accepted) {
        // Guards the table itself: a stored row whose value equals the starting one would prove
        // nothing.
        EXPECT_NE(Before, C.Value) << "the row must change the value";
        EXPECT_EQ(C.Get(LED), C.Value);
        // Only that some repaint is asked for; which kind each setter asks for is checked by
        // LEDArrayRequests.
        EXPECT_NE(LED.PendingPaint(), TPaintRequest::None);
    } else {
        EXPECT_EQ(C.Get(LED), Before);
        EXPECT_EQ(LED.PendingPaint(), TPaintRequest::None);
        EXPECT_EQ(LED.BoundsRect(), Bounds);
        EXPECT_EQ(F.States(), States);
    }
}

// Each row is named by RowName from its label; gtest requires the generated names to be unique,
// which the property-and-value labels give.
INSTANTIATE_TEST_SUITE_P(Rows, LEDArraySetters, testing::ValuesIn(SetterCases()),
                         [](const testing::TestParamInfo<SetterCase>& Info) {
                             return RowName(Info.param.Name);
                         });

// ---------------------------------------------------------------------------------------------------
// Repaint requests. A full repaint (Invalidate) erases first; an LED repaint (InvalidateRect) paints
// over what is on the screen and obtains the window on demand. Pending requests merge, erasing wins.

struct RequestCase {
    const char* Name;
    std::function<void(TqxLEDArray&)> Setup; // runs before the window's pending request is cleared
    // The action whose effect on the pending request, and on window creation, is checked.
    std::function<void(TqxLEDArray&)> Operation;
    TPaintRequest Expected;
    bool UsesWindow; // LED repaint or immediate drawing: needs (and creates) the window
};

// Short names for the request table: Full erases then paints, LEDOnly paints over what is on the
// screen.
constexpr auto None = TPaintRequest::None;
constexpr auto Full = TPaintRequest::PaintErase;
constexpr auto LEDOnly = TPaintRequest::Paint;

// Appends one palette entry per colour, in order; used in setups, whose requests Paint clears
// before the operation runs.
void AddEntries(TqxLEDArray& L, std::initializer_list<TColor> Colors) {
    for (TColor C : Colors) L.Palette()->Add()->SetValue(C);
}

// Background, bevel, LED geometry, shape, highlight and palette contents ask for a full repaint;
// Brightness, DisabledColor, OutlineColor, UsePalette, EndUpdate, Randomize, Scroll and
// LoadFromBitmap ask for an LED repaint. An empty bitmap onto an empty one, an empty palette onto
// an empty one and Scroll(0, 0) still make their request, while a palette entry set to its own
// value makes none.
std::vector<RequestCase> RequestCases() {
    auto Nothing = [](TqxLEDArray&) {};
    return {
        {"BackgroundBitmap picture", Nothing,
         [](TqxLEDArray& L) {
             // B is local and dies with the lambda, so the array must hold its own picture; the
             // next two lines check its width and that it is not B.
             TBitmap B;
             B.SetSize(3, 2);
             L.SetBackgroundBitmap(&B);
             EXPECT_EQ(L.BackgroundBitmap()->Width(), 3);
             EXPECT_NE(L.BackgroundBitmap(), &B);
         },
         Full, false},
        {"BackgroundBitmap equal (empty onto empty)", Nothing,
         [](TqxLEDArray& L) {
             // An empty picture onto an empty background still asks for a full repaint.
             TBitmap B;
             L.SetBackgroundBitmap(&B);
         },
         Full, false},
        {"BackgroundBitmap none empties it",
         [](TqxLEDArray& L) {
             // A non-empty picture first, so that passing nullptr has something to empty.
             TBitmap B;
             B.SetSize(3, 2);
             L.SetBackgroundBitmap(&B);
         },
         [](TqxLEDArray& L) {
             L.SetBackgroundBitmap(nullptr);
             EXPECT_TRUE(L.BackgroundBitmap()->Empty());
         },
         Full, false},
        {"BackgroundColor", Nothing, [](TqxLEDArray& L) { L.SetBackgroundColor(clRed); }, Full, false},
        {"BevelType", Nothing, [](TqxLEDArray& L) { L.SetBevelType(btRaised); }, Full, false},
        {"BevelWidth", Nothing, [](TqxLEDArray& L) { L.SetBevelWidth(4); }, Full, false},
        {"BorderWidth", Nothing, [](TqxLEDArray& L) { L.SetBorderWidth(-1); }, Full, false},
        {"Brightness", Nothing, [](TqxLEDArray& L) { L.SetBrightness(10); }, LEDOnly, true},
        {"LEDStyle", Nothing, [](TqxLEDArray& L) { L.SetLEDStyle(lsLit); }, Full, false},
        {"DisabledColor", Nothing, [](TqxLEDArray& L) { L.SetDisabledColor(clRed); }, LEDOnly, true},
        {"LEDHeight", Nothing, [](TqxLEDArray& L) { L.SetLEDHeight(0); }, Full, false},
        {"LEDWidth", Nothing, [](TqxLEDArray& L) { L.SetLEDWidth(12); }, Full, false},
        {"NumColumns", Nothing, [](TqxLEDArray& L) { L.SetNumColumns(6); }, Full, false},
        {"NumRows", Nothing, [](TqxLEDArray& L) { L.SetNumRows(1); }, Full, false},
        {"OutlineColor", Nothing, [](TqxLEDArray& L) { L.SetOutlineColor(clRed); }, LEDOnly, true},
        {"Palette equal (empty onto empty)", Nothing,
         [](TqxLEDArray& L) {
             // A palette with no owner; assigning it, even empty, asks for a full repaint and also
             // creates the window.
             TqxPalette P(nullptr);
             L.SetPalette(&P);
         },
         Full, true},
        {"Palette with entries", Nothing,
         [](TqxLEDArray& L) {
             TqxPalette P(nullptr);
             P.Add()->SetValue(clRed);
             L.SetPalette(&P);
             EXPECT_EQ(L.Palette()->Count(), 1);
         },
         Full, true},
        {"Shape", Nothing, [](TqxLEDArray& L) { L.SetShape(stEllipse); }, Full, false},
        {"ShowHighlight", Nothing, [](TqxLEDArray& L) { L.SetShowHighlight(false); }, Full, false},
        {"Spacing", Nothing, [](TqxLEDArray& L) { L.SetSpacing(0); }, Full, false},
        {"UsePalette", Nothing, [](TqxLEDArray& L) { L.SetUsePalette(true); }, LEDOnly, true},
        {"palette Add", Nothing, [](TqxLEDArray& L) { L.Palette()->Add(); }, Full, false},
        {"palette entry Value", [](TqxLEDArray& L) { AddEntries(L, {clRed}); },
         [](TqxLEDArray& L) { L.Palette()->Items(0)->SetValue(clLime); }, Full, false},
        {"palette entry equal Value", [](TqxLEDArray& L) { AddEntries(L, {clRed}); },
         [](TqxLEDArray& L) { L.Palette()->Items(0)->SetValue(clRed); }, None, false},
        {"palette Delete",
         [](TqxLEDArray& L) {
             // Two entries, so Delete(0) leaves one behind and Clear has more than one to remove.
             AddEntries(L, {clRed, clLime});
         },
         [](TqxLEDArray& L) { L.Palette()->Delete(0); }, Full, false},
        {"palette Clear",
         [](TqxLEDArray& L) {
             AddEntries(L, {clRed, clLime});
         },
         [](TqxLEDArray& L) { L.Palette()->Clear(); }, Full, false},
        {"BeginUpdate", Nothing, [](TqxLEDArray& L) { L.BeginUpdate(); }, None, false},
        {"SetState inside a bracket", Nothing,
         [](TqxLEDArray& L) {
             // The bracket is left open: SetState inside it stores the state without drawing or
             // requesting anything.
             L.BeginUpdate();
             L.SetState(1, 1, clRed);
         },
         None, false},
        {"EndUpdate", Nothing,
         [](TqxLEDArray& L) {
             // Closing the bracket turns the deferred change into one LED repaint.
             L.BeginUpdate();
             L.SetState(1, 1, clRed);
             L.EndUpdate();
         },
         LEDOnly, true},
        {"SetState outside a bracket draws at once", Nothing, [](TqxLEDArray& L) { L.SetState(1, 1, clRed); },
         None, true},
        {"Randomize", Nothing, [](TqxLEDArray& L) { L.Randomize(); }, LEDOnly, true},
        {"Scroll(1, 0)", Nothing, [](TqxLEDArray& L) { L.Scroll(1, 0); }, LEDOnly, true},
        {"Scroll(0, 0)", Nothing, [](TqxLEDArray& L) { L.Scroll(0, 0); }, LEDOnly, true},
        {"LoadFromBitmap", Nothing,
         [](TqxLEDArray& L) {
             // A 2 x 2 24-bit picture, smaller than the 4 x 4 grid.
             TBitmap B;
             B.SetSize(2, 2);
             B.SetPixelFormat(pf24bit);
             L.LoadFromBitmap(&B);
         },
         LEDOnly, true},
        {"reading states and colours", Nothing,
         [](TqxLEDArray& L) {
             (void)L.GetState(0, 0);
             (void)L.GetColor(3, 3);
             (void)L.ValidIndices(9, 9);
             // Saving into a local bitmap only reads the states: no request and no window.
             TBitmap B;
             L.SaveToBitmap(&B);
         },
         None, false},
    };
}

// Prints the row name, the expected request through the TPaintRequest overload, and whether the
// row needs the window.
void PrintTo(const RequestCase& C, std::ostream* Os) {
    *Os << C.Name << ": ";
    PrintTo(C.Expected, Os);
    *Os << (C.UsesWindow ? ", uses the window" : "");
}

class LEDArrayRequests : public testing::TestWithParam<RequestCase> {};

TEST_P(LEDArrayRequests, EachOperationMakesItsRequest) {
    const RequestCase& C = GetParam();
    // Both AutoSize settings, since geometry setters resize only with AutoSize on; the request
    // kind must not depend on it.
    for (bool AutoSize : {true, false}) {
        SCOPED_TRACE(AutoSize ? "AutoSize on" : "AutoSize off");
        LEDArrayOnForm F;
        F.LED->SetAutoSize(AutoSize);
        // Setup runs before Paint, so any request it makes is consumed and the assertion below
        // starts from None.
        C.Setup(*F.LED);
        TqxLEDArray& LED = F.Paint();
        ASSERT_EQ(LED.PendingPaint(), None);
        C.Operation(LED);
        EXPECT_EQ(LED.PendingPaint(), C.Expected);
    }
}

TEST_P(LEDArrayRequests, WithoutAWindowOnlyTheLEDRepaintAndDrawingNeedOne) {
    const RequestCase& C = GetParam();
    // On a form without a window: the window (the parent's first) is created only when needed.
    {
        // No Paint here: the form has no window yet, and the operation alone decides whether one
        // is made.
        LEDArrayOnForm F;
        C.Setup(*F.LED);
        C.Operation(*F.LED);
        EXPECT_EQ(F.LED->HandleAllocated(), C.UsesWindow);
        EXPECT_EQ(F.Form->HandleAllocated(), C.UsesWindow);
    }
    // Without any parent: a full repaint quietly does nothing, a window cannot be had.
    TComponent Owner(nullptr);
    // An owner but no parent; SetName gives the text that the exception quotes.
    auto* Orphan = new TqxLEDArray(&Owner);
    Orphan->SetName("Orphan");
    // The setups only add palette entries or a bitmap and need no window, so they run here without
    // throwing.
    C.Setup(*Orphan);
    // Rows that draw or request an LED repaint must throw the no-parent error; the rest must pass
    // quietly.
    if (C.UsesWindow) {
        try {
            C.Operation(*Orphan);
            ADD_FAILURE() << "no error without a parent window";
        } catch (const Exception& E) {
            EXPECT_STREQ(E.what(), "Control 'Orphan' has no parent window");
        }
    } else {
        EXPECT_NO_THROW(C.Operation(*Orphan));
    }
    // Neither path may leave the orphan with a window.
    EXPECT_FALSE(Orphan->HandleAllocated());
}

INSTANTIATE_TEST_SUITE_P(Rows, LEDArrayRequests, testing::ValuesIn(RequestCases()),
                         [](const testing::TestParamInfo<RequestCase>& Info) {
                             return RowName(Info.param.Name);
                         });

// Assigning the palette to itself keeps all three entries in order, yet still makes a request.
TEST(LEDArrayPaletteRequests, AssignedOntoItselfKeepsItsEntries) {
    LEDArrayOnForm F;
    AddEntries(*F.LED, {clRed, clLime, clBlue});
    TqxLEDArray& LED = F.Paint();
    LED.SetPalette(LED.Palette());
    ASSERT_EQ(LED.Palette()->Count(), 3);
    EXPECT_EQ(LED.Palette()->Items(2)->Value(), clBlue);
    EXPECT_NE(LED.PendingPaint(), None);
}

// ---------------------------------------------------------------------------------------------------
// Auto-size: geometry setters apply the natural size at once, except while loading or with AutoSize off.

struct Extent {
    int cx, cy;
};

// Bevel (unless btNone) and border on both sides, the LEDs, and spacing only between them.
Extent NaturalSize(const TqxLEDArray& L) {
    // For the defaults: border 3 plus lowered bevel 1 gives a margin of 4, so each side is 2*4 +
    // 4*8 + 3*2 = 46, the size the auto-size tests expect.
    const int Margin = L.BorderWidth() + (L.BevelType() == btNone ? 0 : L.BevelWidth());
    // Spacing is counted once fewer than the LEDs, so a single column or row adds no spacing at
    // all.
    return {2 * Margin + L.NumColumns() * L.LEDWidth() + (L.NumColumns() - 1) * L.Spacing(),
            2 * Margin + L.NumRows() * L.LEDHeight() + (L.NumRows() - 1) * L.Spacing()};
}

struct GeometryCase {
    const char* Name;
    std::function<void(TqxLEDArray&)> Set;
};

// Each row changes the default 46 x 46 natural size: LEDWidth 3 gives 8 + 4*3 + 3*2 = 26 wide,
// NumRows 1 gives 8 + 8 = 16 tall, Spacing 0 gives 8 + 32 = 40 each way, BevelType btNone gives 6
// + 32 + 6 = 44.
const GeometryCase GeometryCases[] = {
    {"BevelType btNone", [](TqxLEDArray& L) { L.SetBevelType(btNone); }},
    {"BevelWidth 3", [](TqxLEDArray& L) { L.SetBevelWidth(3); }},
    {"BorderWidth 0", [](TqxLEDArray& L) { L.SetBorderWidth(0); }},
    {"LEDHeight 12", [](TqxLEDArray& L) { L.SetLEDHeight(12); }},
    {"LEDWidth 3", [](TqxLEDArray& L) { L.SetLEDWidth(3); }},
    {"NumColumns 6", [](TqxLEDArray& L) { L.SetNumColumns(6); }},
    {"NumRows 1", [](TqxLEDArray& L) { L.SetNumRows(1); }},
    {"Spacing 0", [](TqxLEDArray& L) { L.SetSpacing(0); }},
};

TEST(LEDArrayAutoSize, AWindowCreatedOutsideLoadingTakesTheNaturalSize) {
    LEDArrayOnForm F;
    F.LED->SetBounds(10, 20, 300, 200);
    EXPECT_EQ(F.LED->BoundsRect(), Bounds(10, 20, 300, 200)) << "no window, no query";
    // Creating the window applies the natural size, 46 x 46 for the defaults, and keeps the
    // position 10, 20.
    F.Paint();
    EXPECT_EQ(F.LED->BoundsRect(), Bounds(10, 20, 46, 46));
    F.LED->SetBounds(10, 20, 300, 200);
    EXPECT_EQ(F.LED->BoundsRect(), Bounds(10, 20, 46, 46)) << "an auto-sized array keeps its natural size";
}

TEST(LEDArrayAutoSize, GeometrySettersResizeOnlyWhenAutoSizeApplies) {
    // The bounds asked for in the loading and AutoSize-off cases, which must survive every step
    // unchanged.
    const TRect Stored = Bounds(10, 20, 300, 200);
    for (const auto& C : GeometryCases) {
        SCOPED_TRACE(C.Name);
        {
            SCOPED_TRACE("window, AutoSize on: natural size at once");
            LEDArrayOnForm F;
            TqxLEDArray& LED = F.Paint();
            const Extent Before{LED.Width(), LED.Height()};
            C.Set(LED);
            // Computed from the new values, after the setter has run.
            const Extent After = NaturalSize(LED);
            // Guards the table: a row that leaves the natural size as it was would prove nothing.
            EXPECT_TRUE(After.cx != Before.cx || After.cy != Before.cy) << "the row must change the size";
            EXPECT_EQ(LED.Width(), After.cx);
            EXPECT_EQ(LED.Height(), After.cy);
        }
        {
            SCOPED_TRACE("no window, AutoSize on: the natural size is stored as asked");
            LEDArrayOnForm F;
            // Unlike a bare SetBounds in the previous test, a geometry setter applies the natural
            // size even without a window, keeping the position 10, 20.
            F.LED->SetBounds(10, 20, 300, 200);
            C.Set(*F.LED);
            EXPECT_EQ(F.LED->BoundsRect(), Bounds(10, 20, NaturalSize(*F.LED).cx, NaturalSize(*F.LED).cy));
        }
        {
            SCOPED_TRACE("loading: the stored size stays, also after Loaded");
            LEDArrayOnForm F;
            // Loading starts before the size is set, so neither the window, the setter nor Loaded
            // afterwards resizes the array.
            F.LED->BeginLoading();
            F.LED->SetBounds(10, 20, 300, 200);
            F.Paint();
            C.Set(*F.LED);
            EXPECT_EQ(F.LED->BoundsRect(), Stored);
            F.LED->Loaded();
            EXPECT_EQ(F.LED->BoundsRect(), Stored);
        }
        {
            SCOPED_TRACE("AutoSize off: the size stays");
            LEDArrayOnForm F;
            F.LED->SetAutoSize(false);
            F.LED->SetBounds(10, 20, 300, 200);
            F.Paint();
            C.Set(*F.LED);
            EXPECT_EQ(F.LED->BoundsRect(), Stored);
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// Registration and the published-property table

TEST(LEDArrayRegistration, RegisterPutsTheArrayOnTheComponentPalette) {
    // Called twice: the class must still appear exactly once among the registered components.
    Register();
    Register(); // a second registration adds nothing
    const TClassInfo& Info = TqxLEDArray::StaticClassInfo();
    const auto& Entries = RegisteredComponents();
    const auto Count = std::count_if(Entries.begin(), Entries.end(),
                                     [&](const TPaletteEntry& E) { return E.Class == &Info; });
    EXPECT_EQ(Count, 1);
    const auto It = std::find_if(Entries.begin(), Entries.end(),
                                 [&](const TPaletteEntry& E) { return E.Class == &Info; });
    ASSERT_NE(It, Entries.end());
    // The entry carries a non-empty palette page name.
    EXPECT_FALSE(It->Page.empty());

    EXPECT_EQ(FindClass("TqxLEDArray"), &Info);
    // Class lookup ignores letter case.
    EXPECT_EQ(FindClass("tqxledarray"), &Info);
    ASSERT_TRUE(Info.Create);
    TComponent Owner(nullptr);
    // The factory creates an array with the given owner; it is not deleted here.
    TComponent* Made = Info.Create(&Owner);
    EXPECT_NE(dynamic_cast<TqxLEDArray*>(Made), nullptr);
    EXPECT_EQ(Made->Owner(), &Owner);
    EXPECT_TRUE(Info.InheritsFrom(TCustomControl::StaticClassInfo()));
}

struct PublishedCase {
    const char* Name;
    TPropKind Kind;
    // nullopt means no declared default, so the property is always written.
    std::optional<int64_t> Default;
};

TEST(LEDArrayPublished, DeclaredOrderKindsAndDefaultsMatchTheConstructor) {
    using K = TPropKind;
    const std::optional<int64_t> NoDefault;
    // Order matters: the array's own properties alphabetically, then the inherited ones it
    // publishes.
    const PublishedCase Expected[] = {
        {"BackgroundBitmap", K::Object, NoDefault},
        {"BackgroundColor", K::Color, clBtnFace},
        {"BevelType", K::Enumeration, btLowered},
        {"BevelWidth", K::Integer, 1},
        {"BorderWidth", K::Integer, 3},
        {"Brightness", K::Integer, 255},
        {"DisabledColor", K::Color, clBtnFace},
        {"LEDHeight", K::Integer, 8},
        {"LEDStyle", K::Enumeration, lsClassic},
        {"LEDWidth", K::Integer, 8},
        {"NumColumns", K::Integer, 4},
        {"NumRows", K::Integer, 4},
        {"OnClick", K::Event, NoDefault},
        {"OutlineColor", K::Color, clBlack},
        {"Palette", K::Object, NoDefault},
        {"Shape", K::Enumeration, stRectangle},
        {"ShowHighlight", K::Boolean, 1},
        {"Spacing", K::Integer, 2},
        {"UsePalette", K::Boolean, 0},
        {"Anchors", K::Set, akLeft | akTop},
        {"AutoSize", K::Boolean, 1},
        {"Enabled", K::Boolean, 1},
        {"Hint", K::String, NoDefault},
        {"ShowHint", K::Boolean, 0},
        {"ParentShowHint", K::Boolean, 1},
        {"PopupMenu", K::Component, NoDefault},
        {"Visible", K::Boolean, 1},
        {"OnContextPopup", K::Event, NoDefault},
        {"OnEnter", K::Event, NoDefault},
        {"OnExit", K::Event, NoDefault},
        {"OnKeyDown", K::Event, NoDefault},
        {"OnKeyPress", K::Event, NoDefault},
        {"OnKeyUp", K::Event, NoDefault},
        {"OnMouseDown", K::Event, NoDefault},
        {"OnMouseMove", K::Event, NoDefault},
        {"OnMouseUp", K::Event, NoDefault},
    };
    // Properties holds only this level's declarations; AllProperties, used below, also brings in
    // the inherited Left, Top, Width and Height.
    const auto& Declared = TqxLEDArray::StaticClassInfo().Properties;
    // Checked first so that indexing Expected by K below stays in range.
    ASSERT_EQ(Declared.size(), std::size(Expected));

    TComponent Owner(nullptr);
    auto* LED = new TqxLEDArray(&Owner);
    // Rows are paired by position, so a reordered declaration fails here.
    for (size_t K = 0; K < Declared.size(); ++K) {
        const TPropInfo& P = Declared[K];
        const PublishedCase& E = Expected[K];
        SCOPED_TRACE(E.Name);
        EXPECT_EQ(P.Name, E.Name);
        EXPECT_EQ(P.Kind, E.Kind);
        EXPECT_EQ(P.Default, E.Default);
        // The declared default is what a new control holds, so a writer leaves a new control's values out.
        if (P.Default) {
            // A property with a default needs an ordinal getter, or the default could not be
            // compared.
            ASSERT_TRUE(P.GetOrd);
            EXPECT_EQ(P.GetOrd(*LED), *P.Default);
        }
    }
    // Hint's default is the empty text, as the constructor leaves it.
    const TPropInfo* Hint = TqxLEDArray::StaticClassInfo().FindProperty("Hint");
    ASSERT_NE(Hint, nullptr);
    // Hint's default is a string, kept apart from the ordinal Default, which is nullopt for it.
    ASSERT_TRUE(Hint->DefaultString && Hint->GetString);
    EXPECT_EQ(Hint->GetString(*LED), *Hint->DefaultString);

    // Enumerations are written by name: the names follow the ordinal values.
    EXPECT_EQ(TqxBevelTypeInfo.Names, (std::vector<std::string>{"btLowered", "btNone", "btRaised"}));
    EXPECT_EQ(TqxShapeTypeInfo.Names, (std::vector<std::string>{"stEllipse", "stRectangle", "stRoundRect"}));
    // Indices 2, 8 and 15 are BevelType, LEDStyle and Shape in the Expected table.
    EXPECT_EQ(Declared[2].Type, &TqxBevelTypeInfo);
    EXPECT_EQ(TqxLEDStyleInfo.Names, (std::vector<std::string>{"lsClassic", "lsLit"}));
    EXPECT_EQ(Declared[15].Type, &TqxShapeTypeInfo);
    EXPECT_EQ(Declared[8].Type, &TqxLEDStyleInfo);

    // Position and size are the platform's, without default: always stored, and ahead of the array's own.
    const auto All = TqxLEDArray::StaticClassInfo().AllProperties();
    // Guards the indexing of the first four entries.
    ASSERT_GE(All.size(), 4u);
    for (size_t K = 0; K < 4; ++K) {
        EXPECT_EQ(All[K]->Name, (std::vector<std::string>{"Left", "Top", "Width", "Height"})[K]);
        EXPECT_FALSE(All[K]->Default);
    }
    // A palette entry's Value has no default either, so every entry is written.
    const TPropInfo* Value = TqxColor::StaticClassInfo().FindProperty("Value");
    ASSERT_NE(Value, nullptr);
    EXPECT_EQ(Value->Kind, K::Color);
    EXPECT_FALSE(Value->Default);
}

TEST(LEDArrayPublished, PropertyTableWritesGoThroughTheSetters) {
    LEDArrayOnForm F;
    TqxLEDArray& LED = F.Paint();
    const TClassInfo& Info = TqxLEDArray::StaticClassInfo();
    Info.FindProperty("NumColumns")->SetOrd(LED, 0); // invalid: ignored, as by the setter
    EXPECT_EQ(LED.NumColumns(), 4);
    EXPECT_EQ(LED.PendingPaint(), None);
    // Property lookup ignores letter case, as class lookup does.
    Info.FindProperty("numcolumns")->SetOrd(LED, 6);
    EXPECT_EQ(LED.NumColumns(), 6);
    EXPECT_EQ(F.States().size(), 24u) << "the grid follows the column count";
    // With AutoSize on and the window present the width follows at once: 8 + 6*8 + 5*2 = 66.
    EXPECT_EQ(LED.Width(), NaturalSize(LED).cx);
}

} // namespace
