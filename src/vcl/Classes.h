// SPDX-License-Identifier: MIT
// The component model: persistent objects, components with owners, collections, and the class and
// published-property registry that the form-description reader and writer work from.
//
// Every class that takes part in streaming describes itself once in a TClassInfo: its name, its
// parent's info, a factory, and its published properties in declared order (ancestors first). A
// property has a kind, accessors and, for ordinal kinds, a declared default; the writer stores a value
// only when it differs from that default, the reader applies values through the setters.
//
// Sections, in file order:
//   Events                                  handlers bound by name (TMethodBinding)
//   Published properties                    TPropKind, TTypeInfo, TPropInfo, TClassInfo, the class
//                                           registry and the component palette
//   Persistent objects and components       TPersistent, TComponent: owners, names, notifications
//   Collections                             TCollectionItem, TCollection
//   Helpers for declaring published ...     OrdProp, StringProp, ObjectProp, BinaryProp, EventProp
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "vcl/ComponentNameIndex.h"
#include "vcl/Events.h"
#include "vcl/SysUtils.h"

namespace vcl {

class TPersistent;
class TComponent;
class TCollection;
class TCollectionItem;
struct TClassInfo;
struct TFormKeptText;

// ---------------------------------------------------------------------------------------------------
// Events

// A handler bound by name: the reader looks the name up among the form's published methods and hands
// the method to the event property's setter, which also keeps the name for the writer.
struct TMethodBinding;

// ---------------------------------------------------------------------------------------------------
// Published properties

enum class TPropKind : uint8_t {
    Integer,     // 32-bit signed
    Boolean,     // False / True
    Enumeration, // identifier from TypeInfo names, ordinal = index
    Set,         // [ident, ...], bit i = member i of TypeInfo names
    Color,       // TColor: constant name or integer
    Float,       // double
    String,      // text
    Object,    // owned sub-object (Font, Palette, Picture, BackgroundBitmap): streamed by its own properties
    Component, // reference to another component by name (ActivePage), resolved after loading
    Event,     // handler name
    Binary,    // { hex } data (a graphic's Data)
    Strings,   // ( 'line' 'line' ) a string list's lines
};

struct TTypeInfo {
    std::string Name;               // TBevelType, TBorderIcons ...
    std::vector<std::string> Names; // enumeration members (for a set: the members of its element type)
};

using TOrdGetter = std::function<int64_t(const TPersistent&)>;
using TOrdSetter = std::function<void(TPersistent&, int64_t)>;

struct TPropInfo {
    std::string Name;
    TPropKind Kind = TPropKind::Integer;
    const TTypeInfo* Type = nullptr; // Enumeration and Set

    // Integer, Boolean, Enumeration, Set (bit mask), Color
    TOrdGetter GetOrd;
    TOrdSetter SetOrd;
    std::optional<int64_t> Default; // none: always stored

    std::function<double(const TPersistent&)> GetFloat;
    std::function<void(TPersistent&, double)> SetFloat;
    std::function<std::string(const TPersistent&)> GetString;
    std::function<void(TPersistent&, const std::string&)> SetString;
    std::optional<std::string> DefaultString; // String: stored unless equal

    // Object: the sub-object the reader descends into (never null for a live instance).
    std::function<TPersistent*(TPersistent&)> GetObject;

    // Component reference; ReferenceClass (when set) is the class the target must be or descend from.
    std::function<TComponent*(const TPersistent&)> GetComponent;
    std::function<void(TPersistent&, TComponent*)> SetComponent;
    const TClassInfo* ReferenceClass = nullptr;

    // Event
    TEventSignature Signature = TEventSignature::Notify;
    std::function<std::string(const TPersistent&)> GetHandlerName;
    std::function<void(TPersistent&, const TMethodBinding&)> SetHandler;

    // Binary
    std::function<std::vector<uint8_t>(const TPersistent&)> GetBinary;
    std::function<void(TPersistent&, const std::vector<uint8_t>&)> SetBinary;

    // Strings
    std::function<std::vector<std::string>(const TPersistent&)> GetStrings;
    std::function<void(TPersistent&, const std::vector<std::string>&)> SetStrings;

    // Optional extra storage condition (for example "the bitmap is not empty").
    std::function<bool(const TPersistent&)> Stored;
};

struct TClassInfo {
    std::string Name;
    const TClassInfo* Parent = nullptr;
    // Creates an instance owned by Owner (components only; null for abstract classes and non-components).
    std::function<TComponent*(TComponent* Owner)> Create;
    // This class's own published properties in declared order; AllProperties() prepends the ancestors'.
    std::vector<TPropInfo> Properties;
    // Properties defined outside the published list (a form's PixelsPerInch and TextHeight, a
    // non-visual component's designer Left and Top): written after all published ones.
    std::vector<TPropInfo> DefinedProperties;

    [[nodiscard]] std::vector<const TPropInfo*> AllProperties() const;
    [[nodiscard]] std::vector<const TPropInfo*> AllDefinedProperties() const;
    // Published first, then defined; case-insensitive; nullptr if unknown.
    [[nodiscard]] const TPropInfo* FindProperty(const std::string& PropName) const;
    [[nodiscard]] bool InheritsFrom(const TClassInfo& Other) const;
};

// Global class registry used by the reader to create components by class name.
void RegisterClass(const TClassInfo& Info);
const TClassInfo* FindClass(const std::string& ClassName); // case-insensitive; nullptr if unknown

// An enumeration whose members a form description may also give as integers (a font's charset as
// 238): Codes holds each member's integer, in the order of Type.Names.
void RegisterOrdinalCodes(const TTypeInfo& Type, std::vector<int> Codes);
// The member of Type whose integer is Code; nullopt when none is, or Type has no integers.
[[nodiscard]] std::optional<int> OrdinalOfCode(const TTypeInfo& Type, int64_t Code);
// Every registered class, in registration order.
const std::vector<const TClassInfo*>& RegisteredClasses();

// The form designer's component palette: what Register procedures install, per page.
void RegisterComponents(const std::string& Page, std::initializer_list<const TClassInfo*> Classes);
struct TPaletteEntry {
    std::string Page;
    const TClassInfo* Class;
};
const std::vector<TPaletteEntry>& RegisteredComponents();

// The designer position of a non-visual component (Left and Top in its DesignInfo: Left in the low
// 16 bits, Top in the high ones), as properties defined after the published ones; always stored.
std::vector<TPropInfo> DesignPositionProperties();

// ---------------------------------------------------------------------------------------------------
// Persistent objects and components

// The root of every class: what an event handler's Sender is.
class TObject {
  public:
    virtual ~TObject() = default;
};

class TPersistent : public TObject {
  public:
    static const TClassInfo& StaticClassInfo();
    [[nodiscard]] virtual const TClassInfo& ClassInfo() const { return StaticClassInfo(); }
    [[nodiscard]] const std::string& ClassName() const { return ClassInfo().Name; }
    // Copies Source's content; the base raises Exception "Cannot assign a <src> to a <dst>".
    virtual void Assign(const TPersistent* Source);
    // The object that owns this one in the designer's name path (collections answer their control).
    [[nodiscard]] virtual TPersistent* GetOwner() const { return nullptr; }

  protected:
    virtual void AssignTo(TPersistent* Dest) const;
};

enum TComponentStateFlag : uint16_t {
    csLoading = 1 << 0,
    csReading = 1 << 1,
    csWriting = 1 << 2,
    csDestroying = 1 << 3,
    csDesigning = 1 << 4,
};
using TComponentState = uint16_t;

// What Notification reports: a component was inserted into or is being removed from the model.
enum TOperation : uint8_t { opInsert, opRemove };

class TComponent : public TPersistent {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    [[nodiscard]] TComponent* Owner() const { return FOwner; }
    [[nodiscard]] const std::string& Name() const { return FName; }
    // A name is empty or an identifier (Exception "'%s' is not a valid component name"), and unique
    // among the owner's components, ignoring case (Exception "A component named %s already exists").
    void SetName(const std::string& Value);
    [[nodiscard]] int ComponentCount() const { return int(FComponents.size()); }
    [[nodiscard]] TComponent* Components(int Index) const { return FComponents.at(size_t(Index)); }
    [[nodiscard]] TComponent* FindComponent(const std::string& AName) const;
    // Makes room for Count more owned components at once (a form reader knows how many it creates),
    // so the lists and the name index do not grow step by step.
    void ReserveComponents(size_t Count);

    [[nodiscard]] TComponentState ComponentState() const { return FComponentState; }
    void SetDesigning(bool Value);
    // Marks the component as being read from a form description; Loaded clears the mark.
    void BeginLoading();
    virtual void Loaded();

    // Designer position of a non-visual component (has no effect at run time).
    [[nodiscard]] int32_t DesignInfo() const { return FDesignInfo; }
    void SetDesignInfo(int32_t Value) { FDesignInfo = Value; }

    // The handler names bound to this component's events, kept for the form writer.
    [[nodiscard]] std::string EventHandlerName(const std::string& EventName) const;
    void SetEventHandlerName(const std::string& EventName, const std::string& HandlerName);

    // The order index a form description gave after the class name ("object B: TButton [2]"), or -1;
    // kept so that the writer gives it back.
    [[nodiscard]] int FormOrderIndex() const { return FFormOrderIndex; }
    void SetFormOrderIndex(int Value) { FFormOrderIndex = Value < 0 ? -1 : Value; }
    // The keyword a form description opened this component with, as a TFormHeader value (FormParser.h):
    // "object" (0), "inherited" (1) or "inline" (2); kept so that the writer gives it back.
    [[nodiscard]] uint8_t FormHeader() const { return FFormHeader; }
    void SetFormHeader(uint8_t Value) { FFormHeader = Value <= 2 ? Value : 0; }

    // A reference to a component of another form or module ("DataModule1.Table1") that the reader
    // could not resolve, by the property's path below this component ("DataSource",
    // "Items[0].Link"); kept for the writer. "" when none.
    [[nodiscard]] std::string ExternalReference(const std::string& PropPath) const;
    void SetExternalReference(const std::string& PropPath, const std::string& Name);

    // What a lenient form reading could not apply to this component or create inside it, as the text
    // it was read from (FormKeptText.h); the writer gives it back. nullptr when nothing was kept.
    [[nodiscard]] const TFormKeptText* KeptFormText() const { return FKeptFormText.get(); }
    TFormKeptText& KeepFormText();

    // Published methods of this component (a form's event handlers), by name.
    [[nodiscard]] virtual const TMethodBinding* FindMethod(const std::string& MethodName) const;

    // Streaming hooks. A control has a parent (the enclosing object in a form description); the reader
    // calls SetParentComponent with it. GetChildren lists, in creation order, the components that a
    // form description nests directly inside this one when Root is the root being written.
    [[nodiscard]] virtual bool HasParent() const { return false; }
    [[nodiscard]] virtual TComponent* GetParentComponent() const { return nullptr; }
    virtual void SetParentComponent(TComponent*) {}
    virtual void GetChildren(const std::function<void(TComponent*)>& Proc, const TComponent* Root) const;
    // Called on the root once every value is applied and every reference resolved, before any
    // Loaded (a form scales its controls here).
    virtual void ReadStateDone() {}

    // Free notification, as the classic library has it: a component that keeps a pointer to another
    // one it does not own asks to be told when that one goes. The link is two-way, so either side may
    // be destroyed first; each side gets Notification(other, opRemove) when the other is destroyed.
    // Asking again, or for oneself, adds nothing.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

    // Whether one of this component's published reference properties names Target.
    // Classes whose references live elsewhere too (in sub-objects) add them.
    [[nodiscard]] virtual bool References(const TComponent* Target) const;

  protected:
    // AComponent is being destroyed (opRemove): by the time this runs only its TComponent part is
    // left, so compare the pointer and drop it, never call into it. The base empties every published
    // reference property that names AComponent, through the property's setter with nullptr; a
    // class that overrides this calls the base first.
    virtual void Notification(TComponent* AComponent, TOperation Operation);

    // Published references (TPropKind::Component entries of the class's table): their setters call
    // this with the old and the new target after storing the new one. The component is then told when
    // the new target goes (and Notification empties the property); the link to the old target is
    // dropped once neither side names the other any more. So a reference property needs its table
    // entry and this one call, and never dangles. A reference setter given nullptr must touch the old
    // target only as a TComponent: it may be half destroyed.
    void ReferenceChanged(TComponent* Old, TComponent* New);

    // For a destructor about to free owned components: nothing looks their names up any more, so each
    // goes without a search of the index.
    void DropNameIndex() { FNameIndex.Clear(); }

    TComponentState FComponentState = 0;

  private:
    void InsertComponent(TComponent* Child);
    void RemoveComponent(TComponent* Child);
    // The owned components by name, so looking a name up costs the same for 10 or 50,000 of them
    // (names compare without regard to ASCII case).
    void IndexName(TComponent* Child, const std::string& NewName);
    void UnindexName(TComponent* Child);

    TComponent* FOwner = nullptr;
    std::string FName;
    std::vector<TComponent*> FComponents;
    size_t FRemovedAt = 0; // where RemoveComponent last found a component: the next is often just before
    std::vector<TComponent*> FFreeNotifies;
    TComponentNameIndex FNameIndex;
    std::vector<std::pair<std::string, std::string>> FEventNames;
    std::vector<std::pair<std::string, std::string>> FExternalReferences;
    std::unique_ptr<TFormKeptText> FKeptFormText;
    int32_t FDesignInfo = 0;
    int FFormOrderIndex = -1;
    uint8_t FFormHeader = 0;
};

// A published method: its name and the handler, one alternative per TEventSignature (same order).
struct TMethodBinding {
    std::string Name;
    std::variant<TNotifyEvent, TClickEvent, TMouseEvent, TMouseMoveEvent, TKeyEvent, TKeyPressEvent,
                 TContextPopupEvent, TCloseEvent, TCloseQueryEvent>
        Method;
};

// ---------------------------------------------------------------------------------------------------
// Collections
//
// Update rules: an item's Changed(false) calls Update(item); an add, a delete, a clear, and the
// EndUpdate that brings the update count back to zero call Update(nullptr); nothing calls Update while
// the count is above zero. Assign clears and copies inside one bracket, so exactly one Update(nullptr)
// follows. Destroying a collection deletes its items without any Update.

class TCollectionItem : public TPersistent {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TCollectionItem(TCollection* ACollection);
    ~TCollectionItem() override;
    [[nodiscard]] TCollection* Collection() const { return FCollection; }
    [[nodiscard]] int Index() const;
    [[nodiscard]] TPersistent* GetOwner() const override;

  protected:
    // AllItems true: the change affects the whole collection (Update(nullptr)).
    void Changed(bool AllItems);

  private:
    friend class TCollection;
    TCollection* FCollection;
};

using TCollectionItemClass = std::function<std::unique_ptr<TCollectionItem>(TCollection*)>;

class TCollection : public TPersistent {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    TCollection(TCollectionItemClass ItemClass, const TClassInfo& ItemInfo);
    ~TCollection() override;
    [[nodiscard]] const TClassInfo& ItemClassInfo() const { return *FItemInfo; }

    [[nodiscard]] int Count() const { return int(FItems.size()); }
    TCollectionItem* Add();
    void Delete(int Index);
    void Clear();
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    [[nodiscard]] int UpdateCount() const { return FUpdateCount; }
    // Items(Index) with a range check: Exception "List index out of bounds (%d)".
    [[nodiscard]] TCollectionItem* GetItem(int Index) const;
    // The items moved out, and given back: for a reader that refills the collection inside an
    // update bracket and, when it fails, leaves it as it was.
    [[nodiscard]] std::vector<std::unique_ptr<TCollectionItem>> TakeItems() {
        return std::exchange(FItems, {});
    }
    void RestoreItems(std::vector<std::unique_ptr<TCollectionItem>> Items) { FItems = std::move(Items); }

    void Assign(const TPersistent* Source) override;

  protected:
    // Called with the changed item, or nullptr when the collection as a whole changed.
    virtual void Update(TCollectionItem* Item);
    [[nodiscard]] TCollectionItem* ItemAt(int Index) const { return FItems[size_t(Index)].get(); }

  private:
    friend class TCollectionItem;
    void Changed(TCollectionItem* Item);

    TCollectionItemClass FItemClass;
    const TClassInfo* FItemInfo;
    std::vector<std::unique_ptr<TCollectionItem>> FItems;
    int FUpdateCount = 0;
    bool FDestroying = false;
};

// ---------------------------------------------------------------------------------------------------
// Helpers for declaring published properties with one shape.

template <class T, class V>
TPropInfo OrdProp(std::string Name, TPropKind Kind, V (T::*Getter)() const, void (T::*Setter)(V),
                  std::optional<int64_t> Default, const TTypeInfo* Type = nullptr) {
    TPropInfo P;
    P.Name = std::move(Name);
    P.Kind = Kind;
    P.Type = Type;
    P.GetOrd = [Getter](const TPersistent& O) { return int64_t((static_cast<const T&>(O).*Getter)()); };
    P.SetOrd = [Setter](TPersistent& O, int64_t V2) { (static_cast<T&>(O).*Setter)(V(V2)); };
    P.Default = Default;
    return P;
}

template <class T, class V>
TPropInfo StringProp(std::string Name, V (T::*Getter)() const, void (T::*Setter)(const std::string&),
                     std::optional<std::string> Default = std::string()) {
    TPropInfo P;
    P.Name = std::move(Name);
    P.Kind = TPropKind::String;
    P.GetString = [Getter](const TPersistent& O) {
        return std::string((static_cast<const T&>(O).*Getter)());
    };
    P.SetString = [Setter](TPersistent& O, const std::string& V2) { (static_cast<T&>(O).*Setter)(V2); };
    P.DefaultString = std::move(Default);
    return P;
}

// A reference to another component, named in form text and resolved after loading. A setter that takes
// a narrower class than TComponent is given only that class: another component raises Exception
// "<Class>: <Name> must be a <Target class>". ReferenceClass, when set, is checked by the form reader.
template <class T, class Target>
TPropInfo ComponentProp(std::string Name, Target* (T::*Getter)() const, void (T::*Setter)(Target*),
                        const TClassInfo* ReferenceClass = nullptr) {
    TPropInfo P;
    P.Name = Name;
    P.Kind = TPropKind::Component;
    P.GetComponent = [Getter](const TPersistent& O) -> TComponent* {
        return (static_cast<const T&>(O).*Getter)();
    };
    P.SetComponent = [Setter, Name](TPersistent& O, TComponent* C) {
        if constexpr (std::is_same_v<Target, TComponent>) {
            (static_cast<T&>(O).*Setter)(C);
        } else {
            auto* Typed = dynamic_cast<Target*>(C);
            if (C && !Typed)
                throw Exception(O.ClassName() + ": " + Name + " must be a " + Target::StaticClassInfo().Name);
            (static_cast<T&>(O).*Setter)(Typed);
        }
    };
    P.ReferenceClass = ReferenceClass;
    return P;
}

template <class T, class Sub> TPropInfo ObjectProp(std::string Name, Sub* (T::*Getter)()) {
    TPropInfo P;
    P.Name = std::move(Name);
    P.Kind = TPropKind::Object;
    P.GetObject = [Getter](TPersistent& O) -> TPersistent* { return (static_cast<T&>(O).*Getter)(); };
    return P;
}

// A binary property (a graphic's Data) read and written through free functions of the class, stored
// only while Stored says so.
template <class T>
TPropInfo BinaryProp(std::string Name, std::vector<uint8_t> (*Get)(const T&),
                     void (*Set)(T&, const std::vector<uint8_t>&), bool (*Stored)(const T&)) {
    TPropInfo P;
    P.Name = std::move(Name);
    P.Kind = TPropKind::Binary;
    P.GetBinary = [Get](const TPersistent& O) { return Get(static_cast<const T&>(O)); };
    P.SetBinary = [Set](TPersistent& O, const std::vector<uint8_t>& Bytes) {
        Set(static_cast<T&>(O), Bytes);
    };
    P.Stored = [Stored](const TPersistent& O) { return Stored(static_cast<const T&>(O)); };
    return P;
}

// An event property over a setter taking the handler (TNotifyEvent or TClickEvent). The handler
// name is kept on the component for the writer.
template <class T, class F>
TPropInfo EventProp(std::string Name, void (T::*Setter)(F), TEventSignature Signature) {
    using Handler = std::decay_t<F>;
    TPropInfo P;
    P.Name = Name;
    P.Kind = TPropKind::Event;
    P.Signature = Signature;
    P.GetHandlerName = [Name](const TPersistent& O) {
        return static_cast<const TComponent&>(O).EventHandlerName(Name);
    };
    P.SetHandler = [Name, Setter](TPersistent& O, const TMethodBinding& M) {
        auto& C = static_cast<T&>(O);
        const Handler* H = std::get_if<Handler>(&M.Method);
        (C.*Setter)(H ? *H : Handler());
        C.SetEventHandlerName(Name, H ? M.Name : std::string());
    };
    return P;
}

} // namespace vcl
