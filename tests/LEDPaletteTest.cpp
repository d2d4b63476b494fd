// SPDX-License-Identifier: MIT
// The palette of an LED array: which changes notify (and so repaint the array in full), assignment,
// entry lookup and a quiet destruction.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "LEDArrayModelFixture.h"
#include "Printers.h"
#include "qxLEDArray1_3.h"
#include "vcl/SysUtils.h"

using namespace vcl;

namespace {

// A palette that records every Update (nullptr: the palette as a whole) before passing it on.
class TCountingPalette : public TqxPalette {
  public:
    using TqxPalette::TqxPalette;
    // Shared, so that it can be read after the palette is gone.
    std::shared_ptr<std::vector<TCollectionItem*>> Updates =
        std::make_shared<std::vector<TCollectionItem*>>();

  protected:
    // Every change that notifies reaches Update; the override logs the item before the base
    // palette acts on it, so the log holds each notification even when the base class turns it
    // into a repaint of the array.
    void Update(TCollectionItem* Item) override {
        Updates->push_back(Item);
        TqxPalette::Update(Item);
    }
};

using UpdateLog = std::vector<TCollectionItem*>;

// A palette owned by (and repainting) an array that has its window, with its entries in place.
struct PaletteOnArray : ::testing::Test {
    LEDArrayOnForm F;
    // The palette is owned by F.LED, and being declared after F it is destroyed before F, so the
    // array is still alive when the palette goes.
    std::unique_ptr<TCountingPalette> Palette = std::make_unique<TCountingPalette>(F.LED);

    void SetUp() override {
        // Each Add notifies, so these three entries leave paint requests and log entries behind.
        for (TColor C : {clRed, clLime, clBlue}) Palette->Add()->SetValue(C);
        // Painting once takes the pending request, so each test starts with PendingPaint at None.
        F.Paint();
        // Clearing last leaves the log empty of the notifications made by the Adds and SetValue
        // calls above.
        Palette->Updates->clear();
    }
    TPaintRequest Request() const { return F.LED->PendingPaint(); }
};

TEST_F(PaletteOnArray, ChangedValueNotifiesWithItsEntryAndEqualValueDoesNot) {
    TqxColor* Entry = Palette->Items(1);
    // Entry 1 already holds clLime from SetUp, so an equal value must neither notify nor ask for a
    // repaint.
    Entry->SetValue(clLime);
    EXPECT_TRUE(Palette->Updates->empty());
    EXPECT_EQ(Request(), TPaintRequest::None);

    Entry->SetValue(clBtnFace);
    EXPECT_EQ(*Palette->Updates, UpdateLog({Entry}));
    // clBtnFace is a system colour and must come back unchanged rather than turned into an RGB
    // value.
    EXPECT_EQ(Entry->Value(), clBtnFace) << "stored as given, not resolved";
    EXPECT_EQ(Request(), TPaintRequest::PaintErase);
}

TEST_F(PaletteOnArray, AddDeleteAndClearNotifyForTheWholePaletteAndRepaintInFull) {
    const struct {
        const char* Name;
        void (*Change)(TCountingPalette&);
        int CountAfter;
    } Cases[] = {
        {"Add", [](TCountingPalette& P) { P.Add(); }, 4},
        {"Delete", [](TCountingPalette& P) { P.Delete(0); }, 2},
        {"Clear", [](TCountingPalette& P) { P.Clear(); }, 0},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Clearing before SetUp lets each case start from the same three entries, and SetUp then
        // empties the log again, so the log only shows what this case's change sent.
        Palette->Clear();
        SetUp();
        C.Change(*Palette);
        // Add, Delete and Clear notify with nullptr, the palette as a whole, and never with the
        // entry they touched.
        EXPECT_EQ(*Palette->Updates, UpdateLog({nullptr}));
        EXPECT_EQ(Palette->Count(), C.CountAfter);
        EXPECT_EQ(Request(), TPaintRequest::PaintErase);
    }
}

TEST_F(PaletteOnArray, SetItemCopiesTheValueLikeSettingIt) {
    TqxPalette Other(nullptr);
    Other.Add()->SetValue(clAqua);
    // SetItem copies the value into entry 2: the entry object stays the palette's own, and the
    // notification names that entry.
    Palette->SetItem(2, Other.Items(0));
    EXPECT_EQ(Palette->Items(2)->Value(), clAqua);
    EXPECT_NE(Palette->Items(2), Other.Items(0));
    EXPECT_EQ(*Palette->Updates, UpdateLog({Palette->Items(2)}));
    EXPECT_EQ(Request(), TPaintRequest::PaintErase);
}

TEST_F(PaletteOnArray, IndexOutsideTheEntriesRaisesAndChangesNothing) {
    TqxPalette Other(nullptr);
    Other.Add()->SetValue(clAqua);
    // -1 and 3 lie just outside the three entries; INT_MIN and INT_MAX show that extremes are
    // refused too.
    for (int Index : {-1, 3, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(Index);
        try {
            (void)Palette->Items(Index);
            // ADD_FAILURE rather than FAIL, so the remaining indices are still tried.
            ADD_FAILURE() << "Items accepted the index";
        } catch (const Exception& E) {
            EXPECT_STREQ(E.what(), "Invalid palette index");
        }
        EXPECT_THROW(Palette->SetItem(Index, Other.Items(0)), Exception);
    }
    // Nothing may have changed: the count, entry 2's value, the log and the paint request.
    EXPECT_EQ(Palette->Count(), 3);
    EXPECT_EQ(Palette->Items(2)->Value(), clBlue);
    EXPECT_TRUE(Palette->Updates->empty());
    EXPECT_EQ(Request(), TPaintRequest::None);
}

TEST_F(PaletteOnArray, OwnersFormTheDesignersNamePath) {
    // The owner chain array, palette, entry, together with the entry's index, is what a designer's
    // name path is built from.
    EXPECT_EQ(Palette->GetOwner(), F.LED);
    EXPECT_EQ(Palette->Items(1)->GetOwner(), Palette.get());
    EXPECT_EQ(Palette->Items(1)->Index(), 1);
    EXPECT_EQ(F.LED->Palette()->GetOwner(), F.LED);
}

TEST_F(PaletteOnArray, DestroyingThePaletteSendsNoUpdate) {
    // The log is copied out so that it can still be read after the palette has been destroyed.
    const auto Updates = Palette->Updates;
    F.LED->SetDesigning(true); // an Update now would also randomize the array
    // A snapshot of the states, so a randomize during destruction would show.
    const auto States = F.States();
    Palette.reset();
    EXPECT_TRUE(Updates->empty());
    EXPECT_EQ(F.LED->PendingPaint(), TPaintRequest::None);
    EXPECT_EQ(F.States(), States);
}

// ---------------------------------------------------------------------------------------------------
// Assignment

TEST(LEDPaletteAssign, ThreeEntriesOntoFiveLeaveThoseThreeInOrderWithOneRepaint) {
    auto Log = std::make_shared<model_test::TRequestLog>();
    // TCountedLEDArray counts each repaint request in Log; in_place_type makes the fixture create
    // that class as its array.
    LEDArrayOnForm F(std::in_place_type<model_test::TCountedLEDArray>, Log);
    TqxLEDArray* LED = F.LED;
    for (TColor C : {clBlack, clWhite, clGray, clNavy, clTeal}) LED->Palette()->Add()->SetValue(C);
    F.Paint();
    // Only requests made by the Assign below are counted.
    Log->Requests = 0;

    TqxPalette Source(nullptr);
    for (TColor C : {clRed, clBtnFace, clBlue}) Source.Add()->SetValue(C);
    LED->Palette()->Assign(&Source);

    ASSERT_EQ(LED->Palette()->Count(), 3);
    EXPECT_EQ(LED->Palette()->Items(0)->Value(), clRed);
    EXPECT_EQ(LED->Palette()->Items(1)->Value(), clBtnFace);
    EXPECT_EQ(LED->Palette()->Items(2)->Value(), clBlue);
    EXPECT_EQ(Source.Count(), 3) << "the source keeps its entries";
    // Shrinking from five entries to three and setting them costs a single repaint request, not
    // one per entry.
    EXPECT_EQ(Log->Requests, 1);
    EXPECT_EQ(LED->PendingPaint(), TPaintRequest::PaintErase);
}

TEST(LEDPaletteAssign, AssignNotifiesOnceForTheWholePalette) {
    LEDArrayOnForm F;
    TCountingPalette Target(F.LED);
    for (TColor C : {clBlack, clWhite, clGray, clNavy, clTeal}) Target.Add()->SetValue(C);
    TqxPalette Source(nullptr);
    for (TColor C : {clRed, clLime, clBlue}) Source.Add()->SetValue(C);
    // The Adds above notified; only what Assign sends is checked.
    Target.Updates->clear();

    Target.Assign(&Source);
    EXPECT_EQ(*Target.Updates, UpdateLog({nullptr}));
    EXPECT_EQ(Target.Count(), 3);
}

TEST(LEDPaletteAssign, EntryAssignCopiesTheValueAndRefusesOtherClasses) {
    TqxPalette P(nullptr);
    TqxColor* A = P.Add();
    TqxColor* B = P.Add();
    B->SetValue(clFuchsia);
    A->Assign(B);
    EXPECT_EQ(A->Value(), clFuchsia);
    TqxPalette Other(nullptr);
    try {
        // Assigning a palette to an entry must raise an Exception naming both classes and must
        // leave the value it already had.
        A->Assign(&Other);
        FAIL() << "a palette was assigned to an entry";
    } catch (const Exception& E) {
        EXPECT_STREQ(E.what(), "Cannot assign a TqxPalette to a TqxColor");
    }
    EXPECT_EQ(A->Value(), clFuchsia);
}

// ---------------------------------------------------------------------------------------------------
// Destruction of the array

TEST(LEDPaletteLifetime, DestroyingTheArrayAsksForNoRepaint) {
    auto Log = std::make_shared<model_test::TRequestLog>();
    LEDArrayOnForm F(std::in_place_type<model_test::TCountedLEDArray>, Log);
    for (TColor C : {clRed, clLime, clBlue}) F.LED->Palette()->Add()->SetValue(C);
    F.Paint();
    F.LED->SetDesigning(true); // an Update now would also randomize and repaint
    Log->Requests = 0;

    delete F.LED;
    // F.LED is cleared, so nothing later reaches the freed array through it.
    F.LED = nullptr;
    EXPECT_EQ(Log->Requests, 0);
    // Deleting the array also removes it from the form's components and controls.
    EXPECT_EQ(F.Form->ComponentCount(), 0);
    EXPECT_EQ(F.Form->ControlCount(), 0);
}

} // namespace
