// SPDX-License-Identifier: MIT
// Small registered component classes for the form-description tests and the form fuzzer. Between
// them they publish one property of every kind, a collection whose items hold a reference, a
// sub-object, a binary sub-property, events of both signatures, designer-only defined properties,
// a Stored predicate and the parent/child hooks. The root form logs the loading calls it sees.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vcl/Classes.h"
#include "vcl/Color.h"
#include "vcl/SysUtils.h"

namespace formtest {

// The names in AlignType are listed in the same order as these enumerators, so a stored Align
// value pairs with the name at that index: TestAlClient, value 2, goes with "alClient".
enum TTestAlign : uint8_t { TestAlNone, TestAlTop, TestAlClient };
// These are bit positions, not masks. A TTestAnchors value sets bit i for member i, and
// AnchorsType names the bits in the same order. So the default (1 << TestAkLeft) | (1 <<
// TestAkTop) is 1 | 2 = 3, the set of akLeft and akTop.
enum TTestAnchor : uint8_t { TestAkLeft, TestAkTop, TestAkRight, TestAkBottom };
using TTestAnchors = uint8_t; // bit i = member i

// The type info is a function-local static built on the first call. The address handed to OrdProp
// therefore stays valid for the rest of the program, and every property that uses it shares one
// instance.
inline const vcl::TTypeInfo& AlignType() {
    static const vcl::TTypeInfo Type{"TTestAlign", {"alNone", "alTop", "alClient"}};
    return Type;
}
// Same pattern as AlignType, for the set kind used by the Anchors property.
inline const vcl::TTypeInfo& AnchorsType() {
    static const vcl::TTypeInfo Type{"TTestAnchors", {"akLeft", "akTop", "akRight", "akBottom"}};
    return Type;
}

// Appends to the log of the form that owns C.
inline void LogLoading(const vcl::TComponent& C, const std::string& Entry);

// Builds a component-reference property from a getter and setter of T. The lambdas capture the
// member pointers and static_cast the TPersistent they receive to T, so the property may only be
// put in the class info of T or of a class derived from it. When Class is omitted, ReferenceClass
// stays null, as for Buddy and Link.
template <class T>
vcl::TPropInfo ReferenceProp(std::string Name, vcl::TComponent* (T::*Getter)() const,
                             void (T::*Setter)(vcl::TComponent*), const vcl::TClassInfo* Class = nullptr) {
    vcl::TPropInfo P;
    P.ReferenceClass = Class;
    P.Name = std::move(Name);
    P.Kind = vcl::TPropKind::Component;
    P.GetComponent = [Getter](const vcl::TPersistent& O) { return (static_cast<const T&>(O).*Getter)(); };
    P.SetComponent = [Setter](vcl::TPersistent& O, vcl::TComponent* C) { (static_cast<T&>(O).*Setter)(C); };
    return P;
}

// ---------------------------------------------------------------------------------------------------

class TTestFont : public vcl::TPersistent {
  public:
    // The class info is built once by an immediately invoked lambda into a function-local static.
    // Its factory is null, so the registry has nothing to construct the class with. The property
    // defaults, "Tahoma" and 8, equal the field initializers below, so a new font holds exactly
    // its declared defaults.
    static const vcl::TClassInfo& StaticClassInfo() {
        static const vcl::TClassInfo Info = [] {
            vcl::TClassInfo I{"TTestFont", &vcl::TPersistent::StaticClassInfo(), nullptr, {}, {}};
            I.Properties = {
                vcl::StringProp("Name", &TTestFont::Name, &TTestFont::SetName, std::string("Tahoma")),
                vcl::OrdProp("Size", vcl::TPropKind::Integer, &TTestFont::Size, &TTestFont::SetSize, 8)};
            return I;
        }();
        return Info;
    }
    const vcl::TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    const std::string& Name() const { return FName; }
    void SetName(const std::string& Value) { FName = Value; }
    int Size() const { return FSize; }
    void SetSize(int Value) { FSize = Value; }

  private:
    std::string FName = "Tahoma";
    int FSize = 8;
};

// Binary data defined outside the published list, like a picture's Data; a first byte of $FF stands
// for damaged data and is refused by the setter.
class TTestGlyph : public vcl::TPersistent {
  public:
    // Properties stays empty and Data goes into DefinedProperties only, so the glyph publishes
    // nothing. Its bytes travel through the GetBinary and SetBinary lambdas, which cast the object
    // to TTestGlyph.
    static const vcl::TClassInfo& StaticClassInfo() {
        static const vcl::TClassInfo Info = [] {
            vcl::TClassInfo I{"TTestGlyph", &vcl::TPersistent::StaticClassInfo(), nullptr, {}, {}};
            vcl::TPropInfo Data;
            Data.Name = "Data";
            Data.Kind = vcl::TPropKind::Binary;
            Data.GetBinary = [](const vcl::TPersistent& O) {
                return static_cast<const TTestGlyph&>(O).Data();
            };
            Data.SetBinary = [](vcl::TPersistent& O, const std::vector<uint8_t>& V) {
                static_cast<TTestGlyph&>(O).SetData(V);
            };
            I.DefinedProperties = {Data};
            return I;
        }();
        return Info;
    }
    const vcl::TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    const std::vector<uint8_t>& Data() const { return FData; }
    // The check comes before the assignment, so a refused value leaves FData as it was. An empty
    // vector passes, since Value[0] is read only when there is a byte.
    void SetData(const std::vector<uint8_t>& Value) {
        if (!Value.empty() && Value[0] == 0xFF) throw vcl::Exception("Damaged glyph data");
        FData = Value;
    }

  private:
    std::vector<uint8_t> FData;
};

// An item of TTestItems that publishes a colour, a caption and a component reference; it is
// created with its collection passed on to the base.
class TTestItem : public vcl::TCollectionItem {
  public:
    explicit TTestItem(vcl::TCollection* Collection) : TCollectionItem(Collection) {}
    static const vcl::TClassInfo& StaticClassInfo();
    const vcl::TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    vcl::TColor Value() const { return FValue; }
    // Unlike the Caption and Link setters, this one calls Changed(false), reporting the edit to
    // the owning collection.
    void SetValue(vcl::TColor V) {
        FValue = V;
        Changed(false);
    }
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& V) { FCaption = V; }
    vcl::TComponent* Link() const { return FLink; }
    void SetLink(vcl::TComponent* V) { FLink = V; }

  private:
    vcl::TColor FValue = vcl::clBlack;
    std::string FCaption;
    // A plain pointer the item does not own; null stands for no link.
    vcl::TComponent* FLink = nullptr;
};

class TTestItems : public vcl::TCollection {
  public:
    // The factory lambda gives the collection its item type. Each item it creates is a TTestItem
    // built with the collection as its owner and described by TTestItem's class info.
    TTestItems()
        : TCollection([](vcl::TCollection* C) { return std::make_unique<TTestItem>(C); },
                      TTestItem::StaticClassInfo()) {}
    int Updates() const { return FUpdates; }
    // The static_cast relies on each item being a TTestItem, which holds for items made through
    // the factory given in the constructor.
    TTestItem* Item(int Index) const { return static_cast<TTestItem*>(GetItem(Index)); }

  protected:
    // Counts the update calls the collection receives, whatever item they name, so a test can
    // compare Updates() before and after an edit.
    void Update(vcl::TCollectionItem*) override { ++FUpdates; }

  private:
    int FUpdates = 0;
};

// ---------------------------------------------------------------------------------------------------

class TTestForm : public vcl::TComponent {
  public:
    static const vcl::TClassInfo& StaticClassInfo();
    const vcl::TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TTestForm(vcl::TComponent* Owner);

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& V) { FCaption = V; }
    vcl::TColor Color() const { return FColor; }
    void SetColor(vcl::TColor V) { FColor = V; }
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int V) { FPixelsPerInch = V; }
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int V) { FTextHeight = V; }

    const vcl::TMethodBinding* FindMethod(const std::string& Name) const override;
    void GetChildren(const std::function<void(vcl::TComponent*)>& Proc,
                     const vcl::TComponent* Root) const override;
    // Logs the end of reading the state, so a test can place it against the "Loaded" entries in
    // Log.
    void ReadStateDone() override { Log.push_back("ReadStateDone"); }
    // The entry is logged before the base Loaded runs.
    void Loaded() override {
        Log.push_back("Loaded " + Name());
        TComponent::Loaded();
    }

    // Filled in call order by the form's own hooks and, through LogLoading, by the TTestControl
    // and TTestTimer components it owns. A test can then check the order of reference assignments
    // and Loaded calls.
    std::vector<std::string> Log;
    // Updated only by the ButtonClick handler. LastCellI and LastCellJ stay -1 until CellClick
    // runs.
    int Clicks = 0;
    vcl::TObject* LastSender = nullptr;
    int LastCellI = -1, LastCellJ = -1;

  private:
    std::string FCaption;
    vcl::TColor FColor = vcl::clBtnFace;
    // Both values are read and written as defined properties in StaticClassInfo, outside the
    // published list.
    int FPixelsPerInch = 96;
    int FTextHeight = 13;
    // FindMethod returns pointers into this vector. They stay valid because the vector is filled
    // in the constructor and not touched afterwards.
    std::vector<vcl::TMethodBinding> FMethods;
};

class TTestControl : public vcl::TComponent {
  public:
    static const vcl::TClassInfo& StaticClassInfo();
    const vcl::TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TTestControl(vcl::TComponent* Owner) : TComponent(Owner) {
        // A default entry, as a control's palette starts with one: reading must replace it.
        FItems.Add();
    }

    int Left() const { return FLeft; }
    void SetLeft(int V) { FLeft = V; }
    int Top() const { return FTop; }
    void SetTop(int V) { FTop = V; }
    int Width() const { return FWidth; }
    // Records whether csLoading was set at the latest Width assignment. A later assignment outside
    // loading sets the flag back to false, so it describes only the last call.
    void SetWidth(int V) {
        FWidth = V;
        WidthSetWhileLoading = (ComponentState() & vcl::csLoading) != 0;
    }
    int Height() const { return FHeight; }
    void SetHeight(int V) { FHeight = V; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool V) { FVisible = V; }
    TTestAlign Align() const { return FAlign; }
    void SetAlign(TTestAlign V) { FAlign = V; }
    TTestAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TTestAnchors V) { FAnchors = V; }
    vcl::TColor Color() const { return FColor; }
    void SetColor(vcl::TColor V) { FColor = V; }
    double Ratio() const { return FRatio; }
    void SetRatio(double V) { FRatio = V; }
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& V) { FCaption = V; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool V) { FShowHint = V; }
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& V) { FHint = V; }
    // Font, Items and Glyph return members of the control, so the objects described under these
    // names live and die with the control.
    TTestFont* Font() { return &FFont; }
    TTestItems* Items() { return &FItems; }
    TTestGlyph* Glyph() { return &FGlyph; }
    vcl::TComponent* Buddy() const { return FBuddy; }
    // The reference is stored before it is logged. The entry shows "nil" for a null value, and
    // LogLoading drops it when the control's owner is not a TTestForm.
    void SetBuddy(vcl::TComponent* V) {
        FBuddy = V;
        LogLoading(*this, "Buddy " + Name() + " -> " + (V ? V->Name() : std::string("nil")));
    }
    vcl::TComponent* Timer() const { return FTimer; }
    void SetTimer(vcl::TComponent* V) { FTimer = V; }
    const vcl::TNotifyEvent& OnClick() const { return FOnClick; }
    void SetOnClick(vcl::TNotifyEvent V) { FOnClick = std::move(V); }
    const vcl::TClickEvent& OnCellClick() const { return FOnCellClick; }
    void SetOnCellClick(vcl::TClickEvent V) { FOnCellClick = std::move(V); }

    // Each control reports that it has a parent. FParent is a plain pointer set through
    // SetParentComponent and is not owned.
    bool HasParent() const override { return true; }
    vcl::TComponent* GetParentComponent() const override { return FParent; }
    void SetParentComponent(vcl::TComponent* Value) override { FParent = Value; }
    // Scans the components owned by Root rather than this control's own, reporting, in Root's
    // order, each TTestControl whose parent is this control. A child owned by another component is
    // not found here.
    void GetChildren(const std::function<void(vcl::TComponent*)>& Proc,
                     const vcl::TComponent* Root) const override {
        for (int I = 0; I < Root->ComponentCount(); ++I)
            if (auto* C = dynamic_cast<TTestControl*>(Root->Components(I)); C && C->FParent == this) Proc(C);
    }
    void Loaded() override {
        LogLoading(*this, "Loaded " + Name());
        TComponent::Loaded();
    }

    bool WidthSetWhileLoading = false;

  private:
    // The width and height initializers equal the defaults given to the Width and Height
    // properties, 50 and 20.
    int FLeft = 0, FTop = 0, FWidth = 50, FHeight = 20;
    bool FVisible = true;
    TTestAlign FAlign = TestAlNone;
    TTestAnchors FAnchors = (1 << TestAkLeft) | (1 << TestAkTop);
    vcl::TColor FColor = vcl::clWindow;
    double FRatio = 0;
    std::string FCaption;
    bool FShowHint = false;
    std::string FHint;
    TTestFont FFont;
    TTestItems FItems;
    TTestGlyph FGlyph;
    vcl::TComponent* FBuddy = nullptr;
    vcl::TComponent* FTimer = nullptr;
    vcl::TNotifyEvent FOnClick;
    vcl::TClickEvent FOnCellClick;
    vcl::TComponent* FParent = nullptr;
};

// A non-visual component: no parent; its designer position is defined outside the published list.
class TTestTimer : public vcl::TComponent {
  public:
    // Unlike TTestFont, this class info carries a factory, so the reader can create a timer by
    // class name. Enabled's default 1 stands for true. The designer position is split into two
    // defined properties, Left and Top, each reading and writing one half of DesignInfo.
    static const vcl::TClassInfo& StaticClassInfo() {
        static const vcl::TClassInfo Info = [] {
            using vcl::TPropKind;
            vcl::TClassInfo I{
                "TTestTimer",
                &vcl::TComponent::StaticClassInfo(),
                [](vcl::TComponent* Owner) -> vcl::TComponent* { return new TTestTimer(Owner); },
                {},
                {}};
            I.Properties = {
                vcl::OrdProp("Interval", TPropKind::Integer, &TTestTimer::Interval, &TTestTimer::SetInterval,
                             1000),
                vcl::OrdProp("Enabled", TPropKind::Boolean, &TTestTimer::Enabled, &TTestTimer::SetEnabled, 1),
                vcl::EventProp("OnTimer", &TTestTimer::SetOnTimer, vcl::TEventSignature::Notify)};
            I.DefinedProperties = {vcl::OrdProp("Left", TPropKind::Integer, &TTestTimer::DesignLeft,
                                                &TTestTimer::SetDesignLeft, {}),
                                   vcl::OrdProp("Top", TPropKind::Integer, &TTestTimer::DesignTop,
                                                &TTestTimer::SetDesignTop, {})};
            return I;
        }();
        return Info;
    }
    const vcl::TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TTestTimer(vcl::TComponent* Owner) : TComponent(Owner) {}

    int Interval() const { return FInterval; }
    void SetInterval(int V) { FInterval = V; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool V) { FEnabled = V; }
    void SetOnTimer(vcl::TNotifyEvent V) { FOnTimer = std::move(V); }
    const vcl::TNotifyEvent& OnTimer() const { return FOnTimer; }
    // The classic layout: left in the low 16 bits of the design info, top in the high 16.
    int DesignLeft() const { return int16_t(DesignInfo() & 0xFFFF); }
    // Keeps the high half of the design info and puts V's low 16 bits into the low half. V = 70000
    // (0x11170) keeps 0x1170, so DesignLeft reads 4464; V = -1 stores 0xFFFF, which DesignLeft
    // reads back as -1.
    void SetDesignLeft(int V) {
        SetDesignInfo(int32_t((uint32_t(DesignInfo()) & 0xFFFF0000u) | (uint32_t(V) & 0xFFFFu)));
    }
    // The unsigned shift moves the high half down and int16_t restores its sign: a design info of
    // 0xFFFE0005 gives a top of -2 and a left of 5.
    int DesignTop() const { return int16_t(uint32_t(DesignInfo()) >> 16); }
    // Keeps the low half and shifts V into the high half; bits of V past the 16th fall off the
    // 32-bit value. A left of 5 with V = 3 gives 0x00030005.
    void SetDesignTop(int V) {
        SetDesignInfo(int32_t((uint32_t(DesignInfo()) & 0xFFFFu) | (uint32_t(V) << 16)));
    }
    void Loaded() override {
        LogLoading(*this, "Loaded " + Name());
        TComponent::Loaded();
    }

  private:
    int FInterval = 1000;
    bool FEnabled = true;
    vcl::TNotifyEvent FOnTimer;
};

// ---------------------------------------------------------------------------------------------------

inline const vcl::TClassInfo& TTestControl::StaticClassInfo() {
    static const vcl::TClassInfo Info = [] {
        using vcl::TPropKind;
        using T = TTestControl;
        vcl::TClassInfo I{"TTestControl",
                          &vcl::TComponent::StaticClassInfo(),
                          [](vcl::TComponent* Owner) -> vcl::TComponent* { return new TTestControl(Owner); },
                          {},
                          {}};
        // Ratio is built field by field as a Float property, with lambdas casting to the control.
        // Its default of 0 equals FRatio's initializer.
        vcl::TPropInfo Ratio;
        Ratio.Name = "Ratio";
        Ratio.Kind = TPropKind::Float;
        Ratio.GetFloat = [](const vcl::TPersistent& O) { return static_cast<const T&>(O).Ratio(); };
        Ratio.SetFloat = [](vcl::TPersistent& O, double V) { static_cast<T&>(O).SetRatio(V); };
        Ratio.Default = 0;
        vcl::TPropInfo Hint = vcl::StringProp("Hint", &T::Hint, &T::SetHint);
        // Hint's Stored predicate returns ShowHint(), so whether Hint counts as stored follows
        // that other property rather than Hint's own value.
        Hint.Stored = [](const vcl::TPersistent& O) { return static_cast<const T&>(O).ShowHint(); };
        I.Properties = {
            vcl::OrdProp("Left", TPropKind::Integer, &T::Left, &T::SetLeft, {}),
            vcl::OrdProp("Top", TPropKind::Integer, &T::Top, &T::SetTop, {}),
            vcl::OrdProp("Width", TPropKind::Integer, &T::Width, &T::SetWidth, 50),
            vcl::OrdProp("Height", TPropKind::Integer, &T::Height, &T::SetHeight, 20),
            vcl::OrdProp("Visible", TPropKind::Boolean, &T::Visible, &T::SetVisible, 1),
            vcl::OrdProp("Align", TPropKind::Enumeration, &T::Align, &T::SetAlign, TestAlNone, &AlignType()),
            vcl::OrdProp("Anchors", TPropKind::Set, &T::Anchors, &T::SetAnchors,
                         (1 << TestAkLeft) | (1 << TestAkTop), &AnchorsType()),
            vcl::OrdProp("Color", TPropKind::Color, &T::Color, &T::SetColor, vcl::clWindow), Ratio,
            vcl::StringProp("Caption", &T::Caption, &T::SetCaption),
            vcl::OrdProp("ShowHint", TPropKind::Boolean, &T::ShowHint, &T::SetShowHint, 0), Hint,
            vcl::ObjectProp("Font", &T::Font), vcl::ObjectProp("Items", &T::Items),
            vcl::ObjectProp("Glyph", &T::Glyph), ReferenceProp("Buddy", &T::Buddy, &T::SetBuddy),
            // Names a timer: any other class is refused.
            ReferenceProp("Timer", &T::Timer, &T::SetTimer, &TTestTimer::StaticClassInfo()),
            vcl::EventProp("OnClick", &T::SetOnClick, vcl::TEventSignature::Notify),
            vcl::EventProp("OnCellClick", &T::SetOnCellClick, vcl::TEventSignature::Click)};
        return I;
    }();
    return Info;
}

// The factory is null; items come into being through TTestItems' factory instead.
inline const vcl::TClassInfo& TTestItem::StaticClassInfo() {
    static const vcl::TClassInfo Info = [] {
        vcl::TClassInfo I{"TTestItem", &vcl::TCollectionItem::StaticClassInfo(), nullptr, {}, {}};
        I.Properties = {
            vcl::OrdProp("Value", vcl::TPropKind::Color, &TTestItem::Value, &TTestItem::SetValue, {}),
            vcl::StringProp("Caption", &TTestItem::Caption, &TTestItem::SetCaption),
            ReferenceProp("Link", &TTestItem::Link, &TTestItem::SetLink)};
        return I;
    }();
    return Info;
}

// The form has no factory, so tests construct it and read the text into the existing object.
// Caption and Color are published, while PixelsPerInch and TextHeight are defined properties.
inline const vcl::TClassInfo& TTestForm::StaticClassInfo() {
    static const vcl::TClassInfo Info = [] {
        using T = TTestForm;
        vcl::TClassInfo I{"TTestForm", &vcl::TComponent::StaticClassInfo(), nullptr, {}, {}};
        I.Properties = {
            vcl::StringProp("Caption", &T::Caption, &T::SetCaption),
            vcl::OrdProp("Color", vcl::TPropKind::Color, &T::Color, &T::SetColor, vcl::clBtnFace)};
        I.DefinedProperties = {
            vcl::OrdProp("PixelsPerInch", vcl::TPropKind::Integer, &T::PixelsPerInch, &T::SetPixelsPerInch,
                         {}),
            vcl::OrdProp("TextHeight", vcl::TPropKind::Integer, &T::TextHeight, &T::SetTextHeight, {})};
        return I;
    }();
    return Info;
}

// Registers the two handlers a form text can name. Each lambda captures this, so a binding acts on
// the form that made it. ButtonClick has the Notify signature; CellClick has the Click signature
// with two cell indices.
inline TTestForm::TTestForm(vcl::TComponent* Owner) : TComponent(Owner) {
    FMethods.push_back({"ButtonClick", vcl::TNotifyEvent([this](vcl::TObject* Sender) {
                            ++Clicks;
                            LastSender = Sender;
                        })});
    FMethods.push_back({"CellClick", vcl::TClickEvent([this](vcl::TObject*, int I, int J) {
                            LastCellI = I;
                            LastCellJ = J;
                        })});
}

// A linear search comparing names with SameText. With no match it returns null, and a name entered
// twice would resolve to the first binding.
inline const vcl::TMethodBinding* TTestForm::FindMethod(const std::string& MethodName) const {
    for (const vcl::TMethodBinding& M : FMethods)
        if (vcl::SameText(M.Name, MethodName)) return &M;
    return nullptr;
}

// Controls placed on the form first, then the components without a parent (as a form lists them).
inline void TTestForm::GetChildren(const std::function<void(vcl::TComponent*)>& Proc,
                                   const vcl::TComponent* Root) const {
    // Only controls whose parent is the form itself pass this test. A control placed on another
    // control is reported by that control's GetChildren instead.
    for (int I = 0; I < ComponentCount(); ++I)
        if (auto* C = dynamic_cast<TTestControl*>(Components(I)); C && C->GetParentComponent() == this)
            Proc(C);
    TComponent::GetChildren(Proc, Root);
}

// dynamic_cast of a null owner gives null, so a component with no owner, or one owned by something
// other than a TTestForm, logs nothing.
inline void LogLoading(const vcl::TComponent& C, const std::string& Entry) {
    if (auto* Form = dynamic_cast<TTestForm*>(C.Owner())) Form->Log.push_back(Entry);
}

// Must run before any text naming these classes is read. TTestItem and TTestGlyph are not
// registered; both have a null factory.
inline void RegisterFormTestClasses() {
    vcl::RegisterClass(TTestForm::StaticClassInfo());
    vcl::RegisterClass(TTestControl::StaticClassInfo());
    vcl::RegisterClass(TTestTimer::StaticClassInfo());
    vcl::RegisterClass(TTestFont::StaticClassInfo()); // known, but not a component: cannot be created
}

} // namespace formtest
