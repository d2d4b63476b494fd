// SPDX-License-Identifier: MIT
// The platform services the LED array relies on: MulDiv, the random generator, system colours,
// component ownership, collection update notifications and windows created on demand.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "LEDArrayModelFixture.h"
#include "Printers.h"
#include "ScreenDensity.h"
#include "vcl/Classes.h"
#include "vcl/Color.h"
#include "vcl/Controls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/Streaming.h"
#include "vcl/SysUtils.h"

using namespace vcl;

namespace {

// ---------------------------------------------------------------------------------------------------
// MulDiv

struct MulDivCase {
    // Expected is what MulDiv must return for the three operands; -1 marks failure but is also a
    // genuine result, as the -0.5 row shows.
    int Number, Numerator, Denominator, Expected;
};

// The cases pin MulDiv to an exact 64-bit product, divided and rounded half away from zero, and to
// -1 on a zero divisor or a quotient outside int. For example, 3 * 120 / 96 is 3.75 and gives 4,
// and -5 * 1 / 2 is -2.5 and gives -3.
TEST(PlatformMulDiv, RoundsHalvesAwayFromZeroAndFailsWithMinusOne) {
    const MulDivCase Cases[] = {
        {10, 3, 2, 15},
        {100, 120, 96, 125},
        {3, 120, 96, 4},                      // 3.75
        {7, 1, 3, 2},                         // 2.33
        {8, 1, 3, 3},                         // 2.67
        {-8, 1, 3, -3},                       // -2.67
        {5, 1, 2, 3},                         // 2.5 -> 3
        {-5, 1, 2, -3},                       // -2.5 -> -3
        {5, -1, 2, -3},                       // sign from the numerator
        {5, 1, -2, -3},                       // sign from the divisor
        {-5, -1, -2, -3},                     // three signs
        {-5, -1, 2, 3},                       // two signs cancel
        {1, 1, -2, -1},                       // -0.5 -> -1 (a result, not the error)
        {0, 7, 3, 0},                         //
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, // the product needs 64 bits
        {INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {INT_MIN, 1, 1, INT_MIN},
        {1, 1, 0, -1}, // zero divisor
        {0, 0, 0, -1},
        {INT_MAX, 2, 1, -1},  // overflow
        {INT_MIN, -1, 1, -1}, // 2^31 does not fit
        {INT_MIN, 1, -1, -1},
    };
    for (const auto& C : Cases) {
        // The trace labels each failure with its operands, since table rows have no names of their
        // own.
        SCOPED_TRACE(std::to_string(C.Number) + " * " + std::to_string(C.Numerator) + " / " +
                     std::to_string(C.Denominator));
        EXPECT_EQ(MulDiv(C.Number, C.Numerator, C.Denominator), C.Expected);
    }
}

// ---------------------------------------------------------------------------------------------------
// Random generator

class PlatformRandom : public ::testing::Test {
  protected:
    // Hands the time-of-day source back after each test, so a clock frozen by one test cannot
    // outlive it.
    void TearDown() override { SetTimeOfDayClock({}); }
};

// Each call first steps RandSeed to RandSeed * 134775813 + 1 modulo 2^32, then returns (Range *
// RandSeed) >> 32 from the new seed. From 0, the first draw uses seed 1, and 1000 >> 32 is 0. The
// second uses 134775814, and 134775814000 >> 32 is 31.
TEST_F(PlatformRandom, DrawsFollowTheLinearCongruentialFormula) {
    // Hand-computed: seed 0 -> 1 -> 134775814 -> 3698175007 -> 870078620, draws of (1000 * seed) >> 32.
    RandSeed = 0;
    const int Expected[] = {0, 31, 861, 202};
    for (int E : Expected) EXPECT_EQ(Random(1000), E);
    // After four draws the seed is the fourth value of the chain, so draws and seed advance in
    // step.
    EXPECT_EQ(RandSeed, 870078620u);

    // The full 32-bit range of the seed and of the multiplication, over many steps.
    RandSeed = 0xFFFFFFFFu;
    // Starting at the largest seed makes the first multiplication wrap, and the largest positive
    // range needs the full 64-bit product.
    const auto Reference = model_test::ReferenceDraws(0xFFFFFFFFu, 0x7FFFFFFF, 1000);
    // ASSERT stops at the first mismatch, because once the seed diverges every later draw differs
    // too.
    for (size_t K = 0; K < Reference.size(); ++K) ASSERT_EQ(Random(0x7FFFFFFF), Reference[K]) << "draw " << K;
}

// A range of zero or below returns 0 but still takes the seed step, so empty draws shift the
// sequence exactly like real ones.
TEST_F(PlatformRandom, EmptyOrNegativeRangeGivesZeroAndStillAdvances) {
    RandSeed = 5;
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(RandSeed, 5u * 134775813u + 1u);
    EXPECT_EQ(Random(-3), 0);
    EXPECT_EQ(RandSeed, (5u * 134775813u + 1u) * 134775813u + 1u);
}

TEST_F(PlatformRandom, RandomizeSeedsFromTheTimeOfDay) {
    {
        // Inside this block the time of day reads as a fixed 12345 milliseconds, so Randomize sets
        // a known seed.
        model_test::TFrozenClock Clock(12345);
        Randomize();
        EXPECT_EQ(RandSeed, 12345u);
        // Hand-computed from seed 12345: seeds 1655067934, 1242767767, 342459380.
        EXPECT_EQ(Random(0xFFFFFF), 6465108);
        EXPECT_EQ(Random(0xFFFFFF), 4854561);
        // 7 * 342459380 is 2397215660, below 2^32, so the shift gives 0.
        EXPECT_EQ(Random(7), 0);

        // Within the same millisecond a second Randomize repeats the sequence.
        Randomize();
        // The seed depends only on the clock value, so an unchanged clock restarts the same
        // sequence.
        EXPECT_EQ(Random(0xFFFFFF), 6465108);
    }
    // Back on the system clock: milliseconds since midnight.
    Randomize();
    // Off the frozen clock the seed is a millisecond count within one day, below 86,400,000.
    EXPECT_LT(RandSeed, 24u * 60 * 60 * 1000);
    EXPECT_LT(SystemTimeOfDayMs(), 24u * 60 * 60 * 1000);
}

// ---------------------------------------------------------------------------------------------------
// Colours

TEST(PlatformColors, ColorToRGBResolvesSystemColoursOnly) {
    // The colour table is shared by the whole process, so it starts from defaults here and is
    // reset again below.
    ResetSystemColors();
    const struct {
        TColor In, Out;
    } Cases[] = {
        {clBtnFace, RGB(240, 240, 240)},
        {clBtnShadow, RGB(160, 160, 160)},
        {clBtnHighlight, RGB(255, 255, 255)},
        {clWindowText, RGB(0, 0, 0)},
        {clRed, clRed},
        {clWhite, clWhite},
        {0x00123456, 0x00123456},
        {0, 0},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.In);
        // System colour constants resolve through the table, while plain RGB values, zero
        // included, pass through unchanged.
        EXPECT_EQ(ColorToRGB(C.In), C.Out);
    }
    // The table may be refreshed (the application takes its face colour from the desktop).
    SetSystemColor(15, RGB(1, 2, 3));
    // Entry 15 is the one clBtnFace reads, as this check shows; the shadow colour lives in another
    // entry and keeps its default.
    EXPECT_EQ(ColorToRGB(clBtnFace), RGB(1, 2, 3));
    EXPECT_EQ(ColorToRGB(clBtnShadow), RGB(160, 160, 160));
    ResetSystemColors();
    EXPECT_EQ(ColorToRGB(clBtnFace), RGB(240, 240, 240));
}

// ---------------------------------------------------------------------------------------------------
// Component ownership

class TTracedComponent : public TComponent {
  public:
    // Holds a reference to the caller's log, so the log must outlive every component built with
    // it.
    TTracedComponent(TComponent* AOwner, std::vector<std::string>& Log, std::string Tag)
        : TComponent(AOwner), FLog(Log), FTag(std::move(Tag)) {}
    // Logs before TComponent's destructor runs, which lets the test see an owner ahead of the
    // components it frees.
    ~TTracedComponent() override { FLog.push_back(FTag); }

  private:
    std::vector<std::string>& FLog;
    std::string FTag;
};

// The grandchild belongs to First, not to Owner, so Owner counts only its three direct components.
TEST(PlatformComponents, OwnerDeletesWhatItOwnsLastCreatedFirst) {
    std::vector<std::string> Destroyed;
    {
        TTracedComponent Owner(nullptr, Destroyed, "owner");
        auto* First = new TTracedComponent(&Owner, Destroyed, "first");
        new TTracedComponent(First, Destroyed, "grandchild");
        new TTracedComponent(&Owner, Destroyed, "second");
        auto* Third = new TTracedComponent(&Owner, Destroyed, "third");
        ASSERT_EQ(Owner.ComponentCount(), 3);
        EXPECT_EQ(First->Owner(), &Owner);

        // A component deleted early leaves its owner's list.
        delete Third;
        // Deleting Third directly takes it off Owner's list, so Owner will not free it again. Its
        // log entry is cleared so that only scope-end destruction is compared.
        EXPECT_EQ(Owner.ComponentCount(), 2);
        Destroyed.clear();
    }
    const std::vector<std::string> Expected = {"owner", "second", "first", "grandchild"};
    // Owner's body logs first. Its base then frees the owned components newest first, second
    // before first, and first frees grandchild before it finishes.
    EXPECT_EQ(Destroyed, Expected); // each destructor body runs before its base frees the owned ones
}

TEST(PlatformComponents, NamesAreUniqueAmongSiblingsIgnoringCase) {
    TComponent Owner(nullptr);
    auto* A = new TComponent(&Owner);
    auto* B = new TComponent(&Owner);
    A->SetName("Timer1");
    try {
        // The duplicate check ignores case, so TIMER1 collides with Timer1.
        B->SetName("TIMER1");
        FAIL() << "duplicate name accepted";
    } catch (const Exception& E) {
        EXPECT_STREQ(E.what(), "A component named TIMER1 already exists");
    }
    // The refused name leaves B unnamed, and A is still found under any case.
    EXPECT_EQ(B->Name(), "");
    EXPECT_EQ(Owner.FindComponent("timer1"), A);
}

// A valid name is empty, or begins with a letter or underscore followed by letters, digits or
// underscores; the non-ASCII Ä is refused.
TEST(PlatformComponents, NamesAreIdentifiersOrEmpty) {
    const struct {
        const char* Name;
        bool Valid;
    } Cases[] = {
        {"Button1", true}, {"_x", true},   {"a_1", true},     {"", true},   {"1abc", false},
        {"a b", false},    {"a.b", false}, {"Name-2", false}, {"Ä", false}, {" a", false},
    };
    for (const auto& C : Cases) {
        // A fresh owner on each pass keeps earlier accepted names from colliding with this one.
        TComponent Owner(nullptr);
        auto* Child = new TComponent(&Owner);
        // A known prior name lets a refusal be checked to leave the old name in place.
        Child->SetName("Before");
        try {
            Child->SetName(C.Name);
            EXPECT_TRUE(C.Valid) << "accepted '" << C.Name << "'";
            EXPECT_EQ(Child->Name(), C.Name);
        } catch (const Exception& E) {
            EXPECT_FALSE(C.Valid) << "refused '" << C.Name << "'";
            EXPECT_EQ(E.Message(), std::string("'") + C.Name + "' is not a valid component name");
            EXPECT_EQ(Child->Name(), "Before") << "a refused name changes nothing";
        }
    }
}

// A name is free again once its holder is renamed or destroyed, and only then.
TEST(PlatformComponents, ANameFollowsRenamesAndDestruction) {
    TComponent Owner(nullptr);
    auto* A = new TComponent(&Owner);
    auto* B = new TComponent(&Owner);
    A->SetName("Label1");
    // A change of case alone does not collide with the component's own name.
    A->SetName("label1"); // a change of case keeps the name its own
    A->SetName("Label2");
    EXPECT_EQ(Owner.FindComponent("LABEL1"), nullptr);
    B->SetName("Label1");
    EXPECT_EQ(Owner.FindComponent("label1"), B);
    EXPECT_EQ(Owner.FindComponent("label2"), A);
    // LABEL1 now belongs to B, so A's rename is refused.
    EXPECT_THROW(A->SetName("LABEL1"), Exception);
    delete B;
    EXPECT_EQ(Owner.FindComponent("Label1"), nullptr);
    A->SetName("Label1");
    // Clearing a name releases it, and an empty name is never found by FindComponent.
    A->SetName("");
    EXPECT_EQ(Owner.FindComponent("Label1"), nullptr);
    EXPECT_EQ(Owner.FindComponent(""), nullptr);
}

// Enough names that they share slots of the index, freed and renamed out of order: every name still
// held is found, and none that was given up.
TEST(PlatformComponents, ManyNamesSurviveFreesAndRenamesInAnyOrder) {
    TComponent Owner(nullptr);
    constexpr int Count = 3000;
    std::vector<TComponent*> Children;
    for (int K = 0; K < Count; ++K) {
        Children.push_back(new TComponent(&Owner));
        Children.back()->SetName("Item" + std::to_string(K));
    }
    // 21 and 3000 share only the factor 3, so (K * 7) % 3000 over K = 0, 3, ..., 2997 hits each
    // multiple of 3 once. That deletes 1000 components in the order 0, 21, 42, ... rather than by
    // index.
    for (int K = 0; K < Count; K += 3) delete Children[size_t((K * 7) % Count)]; // a scattered third
    std::vector<bool> Freed(Count, false);
    for (int K = 0; K < Count; K += 3) Freed[size_t((K * 7) % Count)] = true;
    // The rest stay in creation order, wherever the freed ones were.
    std::vector<TComponent*> Left;
    for (int K = 0; K < Count; ++K)
        if (!Freed[size_t(K)]) Left.push_back(Children[size_t(K)]);
    ASSERT_EQ(Owner.ComponentCount(), int(Left.size()));
    // Components(I) must list the 2000 survivors in creation order: 1, 2, 4, 5, 7, ...
    for (int I = 0; I < Owner.ComponentCount(); ++I) EXPECT_EQ(Owner.Components(I), Left[size_t(I)]) << I;
    for (int K = 1; K < Count; K += 5)
        if (!Freed[size_t(K)]) Children[size_t(K)]->SetName("Renamed" + std::to_string(K));
    for (int K = 0; K < Count; ++K) {
        const std::string Old = "ITEM" + std::to_string(K), New = "renamed" + std::to_string(K);
        const bool Renamed = !Freed[size_t(K)] && K % 5 == 1;
        // Old names are looked up in upper case and new ones in lower case, so each lookup also
        // checks that case is ignored.
        EXPECT_EQ(Owner.FindComponent(Old), Freed[size_t(K)] || Renamed ? nullptr : Children[size_t(K)])
            << Old;
        EXPECT_EQ(Owner.FindComponent(New), Renamed ? Children[size_t(K)] : nullptr) << New;
    }
}

// ---------------------------------------------------------------------------------------------------
// Collections

class TTestItem : public TCollectionItem {
  public:
    using TCollectionItem::TCollectionItem;
    [[nodiscard]] int Value() const { return FValue; }
    // Notifies only on a real change; Changed(false) reaches the collection's Update with this
    // item.
    void SetValue(int V) {
        if (V == FValue) return;
        FValue = V;
        Changed(false);
    }
    // Changed(true) reaches Update with nullptr, meaning the whole collection.
    void TouchAll() { Changed(true); }
    // Copies the value without calling Changed, so copying items adds no per-item notifications;
    // any other source goes to the base Assign.
    void Assign(const TPersistent* Source) override {
        if (const auto* Other = dynamic_cast<const TTestItem*>(Source)) {
            FValue = Other->FValue;
            return;
        }
        TCollectionItem::Assign(Source);
    }

  private:
    int FValue = 0;
};

// Records every Update with the item it names (nullptr: the whole collection).
class TCountingCollection : public TCollection {
  public:
    // The factory makes every Add produce a TTestItem, which the static_casts below rely on. A
    // caller passes its own log when the log must outlive the collection.
    TCountingCollection(std::vector<TCollectionItem*>* Log = nullptr)
        : TCollection([](TCollection* C) { return std::make_unique<TTestItem>(C); },
                      TCollectionItem::StaticClassInfo()),
          FLog(Log ? Log : &FOwnLog) {}
    TTestItem* AddItem(int Value) {
        // Add records nullptr and SetValue then records the item for any value but 0, which is why
        // tests clear the log after adding.
        auto* Item = static_cast<TTestItem*>(Add());
        Item->SetValue(Value);
        return Item;
    }
    TTestItem* Item(int Index) const { return static_cast<TTestItem*>(GetItem(Index)); }
    std::vector<TCollectionItem*>& Log() { return *FLog; }

  protected:
    void Update(TCollectionItem* Item) override { FLog->push_back(Item); }

  private:
    std::vector<TCollectionItem*> FOwnLog;
    std::vector<TCollectionItem*>* FLog;
};

using UpdateLog = std::vector<TCollectionItem*>;

TEST(PlatformCollections, ItemChangeNamesTheItemAndEveryOtherChangeNamesNone) {
    TCountingCollection C;
    TTestItem* A = C.AddItem(1);
    TTestItem* B = C.AddItem(2);
    // Drops the entries from the two adds, so only the changes below are compared.
    C.Log().clear();

    A->SetValue(10);
    EXPECT_EQ(C.Log(), UpdateLog({A}));
    A->SetValue(10); // no change, no notification
    B->TouchAll();
    EXPECT_EQ(C.Log(), UpdateLog({A, nullptr}));

    C.Log().clear();
    // Add, Delete and Clear each report one nullptr per call, not one per item.
    C.Add();
    EXPECT_EQ(C.Log(), UpdateLog({nullptr}));
    C.Delete(0);
    EXPECT_EQ(C.Log(), UpdateLog({nullptr, nullptr}));
    EXPECT_EQ(C.Item(0), B);
    C.Clear();
    EXPECT_EQ(C.Log(), UpdateLog({nullptr, nullptr, nullptr}));
    EXPECT_EQ(C.Count(), 0);
    // Clearing an empty collection reports nothing, so the log stays at three entries.
    C.Clear(); // nothing to clear
    EXPECT_EQ(C.Log().size(), 3u);
}

TEST(PlatformCollections, BracketHoldsBackEverythingUntilTheLastEndUpdate) {
    TCountingCollection C;
    TTestItem* A = C.AddItem(1);
    C.Log().clear();

    // Nested BeginUpdate calls count up. Every change below, item or structural, is held back
    // until the count returns to zero, which then reports a single nullptr.
    C.BeginUpdate();
    C.BeginUpdate();
    C.AddItem(2);
    A->SetValue(5);
    C.Delete(1);
    C.Clear();
    C.EndUpdate();
    EXPECT_TRUE(C.Log().empty()) << "inner EndUpdate must not notify";
    C.EndUpdate();
    EXPECT_EQ(C.Log(), UpdateLog({nullptr}));
    // An EndUpdate with no open bracket neither reports nor lets the count drop below zero.
    C.EndUpdate(); // unbalanced: nothing
    EXPECT_EQ(C.Log().size(), 1u);
    EXPECT_EQ(C.UpdateCount(), 0);
}

TEST(PlatformCollections, AssignCopiesInOrderWithExactlyOneUpdate) {
    TCountingCollection Source;
    for (int V : {7, 8, 9}) Source.AddItem(V);
    TCountingCollection Target;
    for (int V : {1, 2, 3, 4, 5}) Target.AddItem(V);
    Target.Log().clear();

    // Replaces Target's five items with copies of Source's three, in order, and reports one
    // nullptr rather than one per delete or add.
    Target.Assign(&Source);
    EXPECT_EQ(Target.Log(), UpdateLog({nullptr}));
    ASSERT_EQ(Target.Count(), 3);
    for (int K = 0; K < 3; ++K) {
        EXPECT_EQ(Target.Item(K)->Value(), 7 + K);
        EXPECT_NE(Target.Item(K), Source.Item(K)) << "items are copied, not shared";
        EXPECT_EQ(Target.Item(K)->Collection(), &Target);
    }
}

TEST(PlatformCollections, BadIndexRaisesAndChangesNothing) {
    TCountingCollection C;
    C.AddItem(1);
    C.Log().clear();
    for (int Index : {-1, 1, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(Index);
        try {
            C.Delete(Index);
            ADD_FAILURE() << "Delete accepted a bad index";
        } catch (const Exception& E) {
            // The message carries the index as given, for example List index out of bounds (-1).
            EXPECT_EQ(E.Message(), "List index out of bounds (" + std::to_string(Index) + ")");
        }
        EXPECT_THROW((void)C.GetItem(Index), Exception);
    }
    EXPECT_EQ(C.Count(), 1);
    // The failed calls leave the single item in place and report no update.
    EXPECT_TRUE(C.Log().empty());
}

TEST(PlatformCollections, DestructionSendsNoUpdate) {
    UpdateLog Log;
    {
        // The log is kept outside, because the collection's own log would die with it and could
        // not be checked afterwards.
        TCountingCollection C(&Log);
        C.AddItem(1);
        C.AddItem(2);
        Log.clear();
    }
    EXPECT_TRUE(Log.empty());
}

// ---------------------------------------------------------------------------------------------------
// Windows on demand

// Records the order in which windows come into being, and answers the auto-size query with a fixed size.
class TTracedWinControl : public TWinControl {
  public:
    // Log may be null, and then window creation is not recorded.
    TTracedWinControl(TComponent* AOwner, std::vector<std::string>* Log) : TWinControl(AOwner), FLog(Log) {}
    int Queries = 0;

  protected:
    void CreateWnd() override {
        // Logging before calling the base, the order Form1, Panel1, Inner1 shows each parent's
        // window exists before the child's CreateWnd is entered.
        if (FLog) FLog->push_back(Name());
        TWinControl::CreateWnd();
    }
    // Always proposes 30 by 20 and counts each query, so tests see both whether auto-size asked
    // and what it applied.
    bool CanAutoSize(int& NewWidth, int& NewHeight) override {
        ++Queries;
        NewWidth = 30;
        NewHeight = 20;
        return true;
    }

  private:
    std::vector<std::string>* FLog;
};

class TTracedForm : public TForm {
  public:
    // Unlike the control, the form logs without a null check, so it needs a real log.
    TTracedForm(std::vector<std::string>* Log) : TForm(nullptr), FLog(Log) {}

  protected:
    void CreateWnd() override {
        FLog->push_back(Name());
        TForm::CreateWnd();
    }

  private:
    std::vector<std::string>* FLog;
};

TEST(PlatformWindows, AskingForAHandleCreatesTheParentChainFirst) {
    std::vector<std::string> Created;
    TTracedForm Form(&Created);
    Form.SetName("Form1");
    auto* Panel = new TTracedWinControl(&Form, &Created);
    Panel->SetName("Panel1");
    Panel->SetParent(&Form);
    auto* Inner = new TTracedWinControl(&Form, &Created);
    Inner->SetName("Inner1");
    Inner->SetParent(Panel);
    EXPECT_FALSE(Form.HandleAllocated());

    HWND Window = Inner->Handle();
    ASSERT_NE(Window, nullptr);
    EXPECT_EQ(Window, Inner->Handle()) << "a second call reuses the window";
    EXPECT_EQ(Window->Control, Inner);
    EXPECT_TRUE(Form.HandleAllocated());
    EXPECT_TRUE(Panel->HandleAllocated());
    const std::vector<std::string> Expected = {"Form1", "Panel1", "Inner1"};
    EXPECT_EQ(Created, Expected);

    // A control put on a parent that has its window gets its own at once.
    auto* Late = new TTracedWinControl(&Form, nullptr);
    // Panel already has a window, so SetParent creates Late's at once.
    Late->SetParent(Panel);
    EXPECT_TRUE(Late->HandleAllocated());
}

TEST(PlatformWindows, ControlWithoutParentWindowRaises) {
    TWinControl Orphan(nullptr);
    Orphan.SetName("Panel7");
    // A second attempt raises the same error, so a failed creation leaves nothing half made.
    for (int Attempt = 0; Attempt < 2; ++Attempt) {
        try {
            Orphan.HandleNeeded();
            FAIL() << "a window without a parent was created";
        } catch (const Exception& E) {
            EXPECT_STREQ(E.what(), "Control 'Panel7' has no parent window");
        }
        EXPECT_FALSE(Orphan.HandleAllocated());
    }
    // A form is a top-level window and needs no parent.
    TForm Form(nullptr);
    EXPECT_NE(Form.Handle(), nullptr);
}

TEST(PlatformWindows, ClientRectCreatesAMissingWindowLikeHandle) {
    TForm Form(nullptr);
    auto* Placed = new TWinControl(&Form);
    Placed->SetBounds(3, 4, 50, 20);
    Placed->SetParent(&Form);
    ASSERT_FALSE(Placed->HandleAllocated());
    // ClientRect creates the window and its parent chain just as Handle does. The client rectangle
    // starts at 0,0 with the 50 by 20 size, not at position 3,4.
    EXPECT_EQ(Placed->ClientRect(), Rect(0, 0, 50, 20));
    EXPECT_TRUE(Placed->HandleAllocated());
    EXPECT_TRUE(Form.HandleAllocated()) << "the parent chain's windows come first";

    TWinControl Orphan(nullptr);
    Orphan.SetName("Panel7");
    try {
        (void)Orphan.ClientRect();
        FAIL() << "a client rectangle without a parent window";
    } catch (const Exception& E) {
        EXPECT_STREQ(E.what(), "Control 'Panel7' has no parent window");
    }
    EXPECT_FALSE(Orphan.HandleAllocated());
}

// A stored coordinate is scaled with the form whatever its value, also when it equals what the
// constructor set (a button's 75 x 25); a coordinate the description leaves out is not.
TEST(PlatformScaling, EveryStoredCoordinateAndOnlyThoseScaleAtLoad) {
    // Registration lets ReadComponentText create the TButton named in the text.
    RegisterClass(TButton::StaticClassInfo());
    const struct {
        const char* Stored;
        TRect At96, At120; // at 120 dpi the form's text line is 17 pixels high for the stored 13
    } Cases[] = {
        {"Left = 0\nTop = 0\nWidth = 75\nHeight = 25", Bounds(0, 0, 75, 25), Bounds(0, 0, 98, 33)},
        {"Left = 8\nTop = 13\nWidth = 76\nHeight = 26", Bounds(8, 13, 76, 26), Bounds(10, 17, 99, 34)},
        {"Left = 8\nTop = 13", Bounds(8, 13, 75, 25), Bounds(10, 17, 75, 25)},
        {"Width = 75", Bounds(0, 0, 75, 25), Bounds(0, 0, 98, 25)},
        {"", Bounds(0, 0, 75, 25), Bounds(0, 0, 75, 25)},
    };
    for (int Density : {96, 120})
        for (const auto& C : Cases) {
            // At 120 dpi stored values scale by 17/13. 75 gives 98.08, rounded to 98; 25 gives
            // 32.7, rounded to 33; 8 gives 10.46, rounded to 10. Unstored values keep the
            // constructor's 75 by 25.
            const PretendScreenDensity Screen(Density);
            TForm Form(nullptr);
            ReadComponentText(std::string("object Form1: TForm\n  ClientHeight = 100\n  ClientWidth = 200\n"
                                          "  Font.Height = -11\n  Font.Name = 'MS Sans Serif'\n"
                                          "  PixelsPerInch = 96\n  TextHeight = 13\n"
                                          "  object Button1: TButton\n") +
                                  C.Stored + "\n  end\nend\n",
                              Form);
            auto* Button = static_cast<TButton*>(Form.FindComponent("Button1"));
            ASSERT_NE(Button, nullptr);
            EXPECT_EQ(Button->BoundsRect(), Density == 96 ? C.At96 : C.At120)
                << Density << " dpi, stored: " << C.Stored;
            // Flags set while reading are cleared once loading ends.
            EXPECT_EQ(Button->ScalingFlags(), 0) << "loading leaves no flags behind";
        }
}

TEST(PlatformWindows, AutoSizeIsAskedAgainWhenTheWindowIsCreatedOutsideLoading) {
    TForm Form(nullptr);
    auto* Plain = new TTracedWinControl(&Form, nullptr);
    auto* Loading = new TTracedWinControl(&Form, nullptr);
    for (auto* C : {Plain, Loading}) {
        C->SetAutoSize(true);
        C->SetBounds(5, 6, 100, 90);
        C->SetParent(&Form);
    }
    // Without a window the bounds are stored as asked, without a query.
    EXPECT_EQ(Plain->Queries, 0);
    EXPECT_EQ(Plain->BoundsRect(), Bounds(5, 6, 100, 90));

    // Only Loading is marked as being read, so only its window creation skips the auto-size query.
    Loading->BeginLoading();
    Form.HandleNeeded();
    Loading->HandleNeeded();
    // After the two calls, Plain has been asked and resized to 30 by 20 at its stored position.
    EXPECT_GE(Plain->Queries, 1);
    EXPECT_EQ(Plain->BoundsRect(), Bounds(5, 6, 30, 20));
    EXPECT_EQ(Loading->Queries, 0);
    EXPECT_EQ(Loading->BoundsRect(), Bounds(5, 6, 100, 90)) << "a loading control keeps its stored size";

    // With a window every size request passes the query; position is left alone.
    Plain->SetBounds(7, 8, 500, 400);
    // With a window, every SetBounds passes through CanAutoSize, so 500 by 400 becomes 30 by 20
    // while the position 7,8 is kept.
    EXPECT_EQ(Plain->BoundsRect(), Bounds(7, 8, 30, 20));
    // With AutoSize off the request is taken as it is.
    Plain->SetAutoSize(false);
    Plain->SetWidth(500);
    EXPECT_EQ(Plain->Width(), 500);
}

} // namespace
