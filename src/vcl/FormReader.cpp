// SPDX-License-Identifier: MIT
// ReadComponentText: applies a parsed form description to a root component (see Streaming.h).
//
// Sections: validation of the parsed tree; creating components; applying values by property kind;
// collections; references and events.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "vcl/Classes.h"
#include "vcl/Color.h"
#include "vcl/FormAncestors.h"
#include "vcl/FormKeptText.h"
#include "vcl/FormParser.h"
#include "vcl/FormPlaceholders.h"
#include "vcl/Frames.h"
#include "vcl/ScopeGuard.h"
#include "vcl/Streaming.h"
#include "vcl/SysUtils.h"
#include "vcl/native/NativeText.h"

namespace vcl {

namespace {

int IndexOfName(const std::vector<std::string>& Names, const std::string& Name) {
    for (size_t I = 0; I < Names.size(); ++I)
        if (SameText(Names[I], Name)) return int(I);
    return -1;
}

// The handler type that each TEventSignature (and each TMethodBinding alternative) stands for.
std::string SignatureName(TEventSignature Signature) {
    static const char* const Names[] = {"TNotifyEvent",       "TClickEvent", "TMouseEvent",
                                        "TMouseMoveEvent",    "TKeyEvent",   "TKeyPressEvent",
                                        "TContextPopupEvent", "TCloseEvent", "TCloseQueryEvent"};
    const auto Index = size_t(Signature);
    return Index < std::size(Names) ? Names[Index] : "event #" + std::to_string(Index);
}

// A property the class does not publish: lenient reading skips it apart from refused values.
class TUnpublishedProperty : public Exception {
  public:
    using Exception::Exception;
};

char LowerAscii(char C) { return C >= 'A' && C <= 'Z' ? char(C - 'A' + 'a') : C; }

// SameText without strings: names are ASCII, and a form names properties a great many times.
bool SameName(std::string_view A, std::string_view B) {
    if (A.size() != B.size()) return false;
    // Forms nearly always write a name as the class spells it.
    if (A == B) return true;
    for (size_t I = 0; I < A.size(); ++I)
        if (LowerAscii(A[I]) != LowerAscii(B[I])) return false;
    return true;
}

// The reader's message without its "Form description, line N: " start.
std::string WithoutPlace(const std::string& Message) {
    const size_t Colon = Message.find(": ");
    return Message.starts_with("Form description, line ") && Colon != std::string::npos
               ? Message.substr(Colon + 2)
               : Message;
}

// Where an object of an unknown class stands and how large it is, from its property lines.
struct TPlaceholderBounds {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool HasSize = false;
    std::string Align;

    // Whether Take looks at the property of this path: the values of the others are only kept.
    static bool Wants(std::string_view Path) {
        static const char* const Names[] = {"Left",       "Top",        "Width",      "Height",     "Align",
                                            "Position.X", "Position.Y", "Size.Width", "Size.Height"};
        for (const char* Name : Names)
            if (SameName(Path, Name)) return true;
        return false;
    }

    void Take(const TFormProperty& P) {
        if (P.Value.Kind == TFormValue::TKind::Ident && SameName(P.Path, "Align")) Align = P.Value.Text;
        if (P.Value.Kind != TFormValue::TKind::Integer && P.Value.Kind != TFormValue::TKind::Float) return;
        const double Raw =
            P.Value.Kind == TFormValue::TKind::Integer ? double(P.Value.Integer) : P.Value.Float;
        if (!(Raw > -1e6 && Raw < 1e6)) return; // nothing a screen shows
        const int V = int(Raw);
        // The classic designers store Left/Top/Width/Height; the cross-platform one Position and Size.
        if (SameName(P.Path, "Left") || SameName(P.Path, "Position.X")) Left = V;
        if (SameName(P.Path, "Top") || SameName(P.Path, "Position.Y")) Top = V;
        if (SameName(P.Path, "Width") || SameName(P.Path, "Size.Width")) {
            Width = V;
            HasSize = true;
        }
        if (SameName(P.Path, "Height") || SameName(P.Path, "Size.Height")) {
            Height = V;
            HasSize = true;
        }
    }
};

// Runs a setter or factory and reports its Exception with the line and the property path.
template <class F> void Guarded(int Line, const std::string& Path, F&& Action) {
    try {
        Action();
    } catch (const Exception& E) {
        RaiseFormError(Line, Path.empty() ? E.Message() : Path + ": " + E.Message());
    }
}

// One value on its way into one property.
struct TAssignment {
    TPersistent& Instance;
    const TPropInfo& Prop;
    const TFormValue& Value;
    int Line;
    const std::string& Owner;  // "Button1", "LED1.Palette[2]"
    std::string_view Property; // "Font.Size", "Value"

    // "Button1.Font.Size", "LED1.Palette[2].Value": made only for a message or a kept reference, as
    // most values are read without either.
    [[nodiscard]] std::string Path() const {
        std::string Result;
        Result.reserve(Owner.size() + 1 + Property.size());
        return Result.append(Owner).append(1, '.').append(Property);
    }
};

// Guarded for a value's setter: the path is made only when the setter fails.
template <class F> void Guarded(const TAssignment& A, F&& Action) {
    try {
        Action();
    } catch (const Exception& E) {
        RaiseFormError(A.Line, A.Path() + ": " + E.Message());
    }
}

// A handler that fits no event: an empty one of the event's own type, so the event stays empty but
// keeps the handler's name for the writer.
TMethodBinding EmptyHandler(const std::string& Name, TEventSignature Signature) {
    switch (Signature) {
    case TEventSignature::Notify:
        return {Name, TNotifyEvent()};
    case TEventSignature::Click:
        return {Name, TClickEvent()};
    case TEventSignature::Mouse:
        return {Name, TMouseEvent()};
    case TEventSignature::MouseMove:
        return {Name, TMouseMoveEvent()};
    case TEventSignature::Key:
        return {Name, TKeyEvent()};
    case TEventSignature::KeyPress:
        return {Name, TKeyPressEvent()};
    case TEventSignature::ContextPopup:
        return {Name, TContextPopupEvent()};
    case TEventSignature::Close:
        return {Name, TCloseEvent()};
    case TEventSignature::CloseQuery:
        return {Name, TCloseQueryEvent()};
    }
    return {Name, TNotifyEvent()};
}

// A component reference waiting until every component of the form exists.
struct TPendingReference {
    TPersistent* Instance;
    const TPropInfo* Prop;
    std::string Name;
    int Line;
    std::string Path;
    // The component whose description holds the reference, and the path below it.
    TComponent* Component;
    std::string RelativePath;
    // The collections whose items (directly or deeper) hold Instance: refilling one of them destroys
    // Instance, and the reference goes with it.
    std::vector<const TCollection*> Collections;
};

// Which property of which instance a pending reference is for.
struct TReferenceKey {
    const TPersistent* Instance;
    const TPropInfo* Prop;
    bool operator==(const TReferenceKey&) const = default;
};
struct TReferenceKeyHash {
    size_t operator()(const TReferenceKey& K) const {
        return std::hash<const void*>()(K.Instance) * 31 + std::hash<const void*>()(K.Prop);
    }
};

// The inline frames of one reading: shared by the readers of the form and of the frames on it.
struct TInlineFrames {
    size_t Objects = 0;                          // in the frame files of the uses read so far
    std::unique_ptr<TFormAncestorFolders> Index; // made at the first inline object
    // What each frame file gives its root and components (CaptureAncestorStates), by the file's layer.
    std::unordered_map<const TFormLayer*, std::vector<std::shared_ptr<const TFormAncestorState>>> States;
    std::vector<std::string> Reading; // the frame classes being read, outermost first (LowerCase)
};

size_t CountObjects(const TFormObject& Node) {
    size_t Count = 1;
    for (const TFormObject& Child : Node.Children) Count += CountObjects(Child);
    return Count;
}

class TFormReader {
  public:
    // Chain: the form's ancestors, outermost first, then the form itself (FindFormAncestors).
    // Frames: those of the reading this one is part of. A nested reading reads an inline frame into
    // Root, which the enclosing reading created, named and finishes loading (LoadOrder).
    TFormReader(const TFormChain& Chain, TComponent& Root, const TFormReadOptions& Options,
                TInlineFrames* Frames = nullptr, bool Nested = false)
        : FChain(Chain), FRoot(Root), FScope(&Root), FOptions(Options), FLenient(Options.Lenient),
          FFrames(Frames ? Frames : &FOwnFrames), FNested(Nested) {}

    // Every component the reading created, in creation order, those inside its frames after each frame.
    [[nodiscard]] std::vector<TComponent*> LoadOrder() const {
        std::vector<TComponent*> Order;
        Order.reserve(FCreated.size());
        for (TComponent* C : FCreated) {
            Order.push_back(C);
            if (const auto It = FFrameParts.find(C); It != FFrameParts.end())
                Order.insert(Order.end(), It->second.begin(), It->second.end());
        }
        return Order;
    }

    TFormReadReport Read() {
        if (!FLenient && !FChain.Problem.empty())
            RaiseFormError(FChain.Layers.back()->Tree.Line, FChain.Problem);
        size_t Count = 0;
        for (size_t L = 0; L < FChain.Layers.size(); ++L) {
            EnterLayer(L);
            Count += Validate(FChain.Layers[L]->Tree);
        }
        const TFormObject& Own = FChain.Layers.back()->Tree;
        FReport.Inventory.Objects = Count + 1;
        FReport.Inventory.RootClass = Own.ClassName;
        for (size_t L = FChain.Layers.size() - 1; L-- > 0;)
            FReport.Inventory.Ancestors.push_back(FChain.Layers[L]->File);
        ++FReport.Inventory.Shown; // the root
        FRoot.ReserveComponents(Count);
        FCreated.reserve(Count);
        FRoot.BeginLoading();
        {
            const auto Discard = ScopeFail([&] { DiscardCreated(); });
            for (size_t L = 0; L < FChain.Layers.size(); ++L) {
                EnterLayer(L);
                const TFormObject& Tree = FChain.Layers[L]->Tree;
                if (!Tree.Name.empty() && !FNested) Guarded(Tree.Line, "", [&] { FRoot.SetName(Tree.Name); });
                FRoot.SetFormOrderIndex(Tree.OrderIndex);
                FRoot.SetFormHeader(uint8_t(Tree.Header));
                if (L == 0) NoteHeader(Tree, Label(Tree));
                EnterComponent(FRoot, Label(Tree));
                ReadComponentValues(FRoot, Tree, Label(Tree));
                ReadChildren(Tree, FRoot, Label(Tree));
                ResolveReferences();
                // Once, before the form's own text, and not when reading ancestors alone for it: a
                // chain of N texts (or frames in frames N deep) costs 2 N readings, not 2 ^ N.
                if (L + 2 == FChain.Layers.size() && !FSettling) CaptureAncestorStates();
            }
        }
        // Inherited objects merged into their ancestor's count once, and a frame's objects counted
        // from its own file.
        if (FChain.Layers.size() > 1 || !FFrameParts.empty())
            FReport.Inventory.Objects = FReport.Inventory.Shown + FReport.Inventory.Placeholders;
        if (FNested) return std::move(FReport);
        FRoot.ReadStateDone();
        FRoot.Loaded();
        for (TComponent* C : LoadOrder()) C->Loaded();
        return std::move(FReport);
    }

  private:
    // -----------------------------------------------------------------------------------------------
    // Validation of the tree, before anything changes

    // The layer whose text is read from now on.
    void EnterLayer(size_t Layer) {
        FLayer = Layer;
        FText = FChain.Layers[Layer]->Text;
        FBody = WithoutByteOrderMark(FText);
        FKeptSource = nullptr;
    }

    // Keeps FBody[Offset, End) on Kept (a component's kept text), as a property or an object.
    void Keep(TFormKeptText& Kept, bool Property, size_t Offset, size_t End, bool RawBytesAreUtf8) {
        if (!FKeptSource)
            FKeptSource = std::make_shared<TFormKeptSource>(TFormKeptSource{{}, RawBytesAreUtf8});
        const auto [Start, Stop] = AppendKeptPiece(FKeptSource->Text, FBody, Offset, End);
        if (Property)
            Kept.KeepProperty(FKeptSource, Start, Stop);
        else
            Kept.KeepObject(FKeptSource, Start, Stop);
    }

    // Keeps the text of P, of Block, on Component.
    void KeepProperty(TComponent& Component, const TFormPropertyBlock& Block, const TFormProperty& P) {
        Keep(Component.KeepFormText(), true, P.Offset, P.End, Block.RawBytesAreUtf8);
    }

    // Every component as its ancestor made it, for the writer to write only what the descendant changes.
    //
    // Two states (TFormAncestorState): the values the ancestors' texts gave, taken from Root now, and
    // the values once loaded, from the ancestor form read alone into a fresh root of Root's kind,
    // whose components match Root's by creation order. Without a class to create such a root the
    // loaded state is the first one.
    void CaptureAncestorStates() {
        // Every use of a frame starts from the same state of the frame's file: captured once.
        std::vector<std::shared_ptr<const TFormAncestorState>>* Shared = nullptr;
        if (FNested) {
            Shared = &FFrames->States[FChain.Layers[FLayer].get()];
        }
        std::vector<TScoped> Components;
        InScopeOrder(FRoot, FRoot, FChangedUses, Components);
        if (Shared && Shared->size() == Components.size()) {
            for (size_t I = 0; I < Components.size(); ++I)
                Components[I].Component->KeepFormText().Ancestor = (*Shared)[I];
            return;
        }
        const TClassInfo* Kind = &FRoot.ClassInfo();
        while (Kind && !Kind->Create) Kind = Kind->Parent;
        std::unique_ptr<TComponent> Alone;
        std::unordered_set<const TComponent*> AloneChangedUses;
        if (Kind) {
            TFormChain Ancestors{{FChain.Layers.begin(), FChain.Layers.begin() + ptrdiff_t(FLayer + 1)}, ""};
            TFormReadOptions Options = FOptions;
            Options.AnyRootClass = true;
            Options.LeaveUnknownHandlersEmpty = true;
            Alone.reset(Kind->Create(nullptr));
            if (Alone) {
                TFormReader Reader(Ancestors, *Alone, Options, FFrames);
                Reader.FSettling = true;
                (void)Reader.Read();
                AloneChangedUses = std::move(Reader.FChangedUses);
            }
        }
        std::vector<TScoped> Settled;
        if (Alone) InScopeOrder(*Alone, *Alone, AloneChangedUses, Settled);
        const bool Matches = Settled.size() == Components.size();
        for (size_t I = 0; I < Components.size(); ++I)
            CaptureAncestorState(Components[I], Matches ? &Settled[I] : nullptr);
        if (!Shared) return;
        Shared->clear();
        for (const TScoped& C : Components) Shared->push_back(C.Component->KeptFormText()->Ancestor);
    }

    // A component and the root its names and references count from.
    struct TScoped {
        TComponent* Component;
        const TComponent* Scope;
    };

    // Scope and the components it owns, in creation order, and after each frame use that the texts
    // read so far changed inside (Changed) its own. The others keep what their frame's file gave them.
    static void InScopeOrder(TComponent& Component, const TComponent& Scope,
                             const std::unordered_set<const TComponent*>& Changed,
                             std::vector<TScoped>& Out) {
        Out.push_back({&Component, &Scope});
        if (&Component != &Scope && !Changed.contains(&Component)) return;
        for (int I = 0; I < Component.ComponentCount(); ++I)
            InScopeOrder(*Component.Components(I), Component, Changed, Out);
    }

    // A component whose values have no text (the writer would refuse it) keeps no state: it is
    // written whole, and the writer says what it cannot write.
    void CaptureAncestorState(const TScoped& C, const TScoped* Loaded) {
        try {
            auto State =
                std::make_shared<TFormAncestorState>(CaptureFormAncestorState(*C.Component, *C.Scope));
            if (Loaded)
                State->Settled = CaptureFormAncestorState(*Loaded->Component, *Loaded->Scope).Properties;
            else
                State->Settled = State->Properties;
            C.Component->KeepFormText().Ancestor = std::move(State);
        } catch (const Exception&) {
            C.Component->KeepFormText().Ancestor = nullptr;
        }
    }

    // An inherited root or object is read as such only in a text whose ancestor was found, an inline
    // frame only when its frame's file is.
    bool HeaderFits(const TFormObject& Node) const {
        return Node.Header == TFormHeader::Object || (Node.Header == TFormHeader::Inherited && FLayer > 0) ||
               (Node.Header == TFormHeader::Inline && FrameFile(Node));
    }

    // The file of an inline object's frame in the ancestor folders; nullptr when there is none, and
    // for a frame that would hold itself (directly or through others), nests too deeply, or would take
    // the form's frames beyond TFormReadOptions::MaxFrameObjects (uses of uses multiply: a hostile file must
    // not).
    std::shared_ptr<const TFormLayer> FrameFile(const TFormObject& Node,
                                                std::string* Problem = nullptr) const {
        const auto Refuse = [&](std::string Why) -> std::shared_ptr<const TFormLayer> {
            if (Problem) *Problem = std::move(Why);
            return nullptr;
        };
        if (FOptions.AncestorFolders.empty())
            return Refuse("no ancestor folders to find the frame's file in");
        const std::string Class = LowerCase(Node.ClassName);
        if (std::find(FFrames->Reading.begin(), FFrames->Reading.end(), Class) != FFrames->Reading.end())
            return Refuse("the frame " + Node.ClassName + " holds itself");
        if (FFrames->Reading.size() >= size_t(MaxFormAncestors))
            return Refuse("frames nested more than " + std::to_string(MaxFormAncestors) + " deep");
        std::shared_ptr<const TFormLayer> File = FrameFileOfClass(Node);
        if (!File) return Refuse("no form file of class " + Node.ClassName + " in the ancestor folders");
        if (FFrames->Objects + CountObjects(File->Tree) > FOptions.MaxFrameObjects)
            return Refuse("the frames on the form hold more than " +
                          std::to_string(FOptions.MaxFrameObjects) + " objects");
        return File;
    }

    // Why FrameFile finds no file for Node.
    std::string FrameProblem(const TFormObject& Node) const {
        std::string Why;
        (void)FrameFile(Node, &Why);
        return Why;
    }

    // The frame file of Node's class in the folders, whatever else would stand in the way of reading it.
    std::shared_ptr<const TFormLayer> FrameFileOfClass(const TFormObject& Node) const {
        if (FOptions.AncestorFolders.empty()) return nullptr;
        if (!FFrames->Index)
            FFrames->Index =
                std::make_unique<TFormAncestorFolders>(FOptions.AncestorFolders, FOptions.CodePage);
        return FFrames->Index->FindFrame(Node.ClassName);
    }

    // Returns the number of components the tree creates.
    size_t Validate(const TFormObject& Tree) const {
        if (!FLenient && !HeaderFits(Tree)) CheckHeader(Tree);
        // Only the form's own root is Root's class; an ancestor's is another.
        if (FLayer + 1 == FChain.Layers.size() && !FOptions.AnyRootClass &&
            !SameText(Tree.ClassName, FRoot.ClassName()))
            RaiseFormError(Tree.Line,
                           "the root object is a " + Tree.ClassName + ", expected a " + FRoot.ClassName());
        // Hashed: checking a name costs the same however many components the form has.
        std::unordered_map<std::string, int> NameLines;
        NameLines.reserve(Tree.Children.size()); // room for the root's own children at once, no rehash
        size_t Count = 0;
        for (const TFormObject& Child : Tree.Children) Count += ValidateChild(Child, NameLines);
        return Count;
    }

    static std::string_view WithoutByteOrderMark(std::string_view Text) {
        return Text.starts_with("\xEF\xBB\xBF") ? Text.substr(3) : Text;
    }

    void CheckHeader(const TFormObject& Node) const {
        if (Node.Header == TFormHeader::Object) return;
        if (Node.Header == TFormHeader::Inline && !FOptions.AncestorFolders.empty())
            RaiseFormError(Node.Line, "inline frame '" + Label(Node) + "': " + FrameProblem(Node));
        const char* Keyword = Node.Header == TFormHeader::Inherited ? "inherited" : "inline";
        RaiseFormError(Node.Line,
                       std::string("'") + Keyword + "' objects are not supported; expected 'object'");
    }

    size_t ValidateChild(const TFormObject& Node, std::unordered_map<std::string, int>& NameLines) const {
        // An inline frame's class is its frame file's, and its objects are checked with that file.
        const bool Frame = Node.Header == TFormHeader::Inline && HeaderFits(Node);
        // A frame use of an ancestor's text, which this one changes: its class is a frame file's too.
        const bool InheritedUse =
            Node.Header == TFormHeader::Inherited && FLayer > 0 && FrameFileOfClass(Node);
        if (!FLenient && !Frame && !InheritedUse) {
            if (!HeaderFits(Node)) CheckHeader(Node);
            const TClassInfo* Info = FindClass(Node.ClassName);
            if (!Info) RaiseFormError(Node.Line, "unknown class '" + Node.ClassName + "'");
            if (!Info->Create)
                RaiseFormError(Node.Line, "class " + Info->Name + " cannot be created by a form description");
        }
        if (!Node.Name.empty()) {
            const auto [It, Inserted] = NameLines.emplace(LowerCase(Node.Name), Node.Line);
            if (!Inserted)
                RaiseFormError(Node.Line, "duplicate component name '" + Node.Name +
                                              "' (first used on line " + std::to_string(It->second) + ")");
        }
        if (Frame) return 1;
        size_t Count = 1;
        // The objects of an inline frame belong to the frame: their names are its own.
        std::unordered_map<std::string, int> FrameNames;
        auto& Names = Node.Header == TFormHeader::Inline || InheritedUse ? FrameNames : NameLines;
        for (const TFormObject& Child : Node.Children) Count += ValidateChild(Child, Names);
        return Count;
    }

    static const std::string& Label(const TFormObject& Node) {
        return Node.Name.empty() ? Node.ClassName : Node.Name;
    }

    // -----------------------------------------------------------------------------------------------
    // Components

    void ReadChildren(const TFormObject& Node, TComponent& Parent, const std::string& ParentPath) {
        std::string Path; // one buffer for the paths of all the children
        for (const TFormObject& ChildNode : Node.Children) {
            Path.assign(ParentPath).append(1, '.').append(Label(ChildNode));
            if (FLayer > 0 && ChildNode.Header == TFormHeader::Inherited && MergeInherited(ChildNode, Path)) {
                PlaceInOrder(ChildNode, Parent);
                continue;
            }
            if (ChildNode.Header == TFormHeader::Inline)
                if (const std::shared_ptr<const TFormLayer> File = FrameFile(ChildNode)) {
                    ReadInlineFrame(ChildNode, Parent, Path, File);
                    PlaceInOrder(ChildNode, Parent);
                    continue;
                }
            const TClassInfo* Info = FindClassOnce(ChildNode.ClassName);
            // An inline frame's objects are named in the frame's own scope: without its frame's file it
            // is a placeholder that keeps them as text.
            if (FLenient && (!Info || !Info->Create || ChildNode.Header == TFormHeader::Inline)) {
                ReadPlaceholder(ChildNode, Parent, Path);
                PlaceInOrder(ChildNode, Parent);
                continue;
            }
            TComponent* Child =
                FLenient ? TryCreateChild(ChildNode, Parent, Path) : &CreateChild(ChildNode, Parent);
            if (!Child) continue;
            ++FReport.Inventory.Shown;
            NoteHeader(ChildNode, Path);
            EnterComponent(*Child, Label(ChildNode));
            ReadComponentValues(*Child, ChildNode, Label(ChildNode));
            ReadChildren(ChildNode, *Child, Path);
            PlaceInOrder(ChildNode, Parent);
        }
    }

    // An inline frame: a TFrame of the frame's class, named and placed here, holding what the frame's
    // file (read with its own ancestors) makes, in its own scope; then the objects inside the inline
    // object, which change the frame's objects ("inherited") or add to them, in the frame's scope;
    // last the inline object's own values, in this form's scope (its anchors name this form's
    // controls). What the frame's file gave is remembered, so the writer writes only the changes.
    void ReadInlineFrame(const TFormObject& Node, TComponent& Parent, const std::string& Path,
                         const std::shared_ptr<const TFormLayer>& File) {
        FFrames->Objects += CountObjects(File->Tree);
        auto* Frame = new TFrame(FScope, Node.ClassName);
        FCreated.push_back(Frame);
        Frame->BeginLoading();
        if (!Node.Name.empty()) Guarded(Node.Line, "", [&] { Frame->SetName(Node.Name); });
        Guarded(Node.Line, Label(Node), [&] { Frame->SetParentComponent(&Parent); });
        TFormChain Chain = FindFormAncestors(File, *FFrames->Index);
        if (!FLenient && !Chain.Problem.empty())
            RaiseFormError(Node.Line, Label(Node) + ": " + Chain.Problem);
        // The inline object as a descendant of the frame's file: its objects without its values.
        auto Own = std::make_shared<TFormLayer>();
        Own->Text = FText;
        Own->Tree.Header = TFormHeader::Inherited;
        Own->Tree.Line = Node.Line;
        Own->Tree.Name = Node.Name;
        Own->Tree.ClassName = Node.ClassName;
        Own->Tree.Children = Node.Children;
        Own->Tree.Properties.Offset = Node.Properties.Offset;
        Own->Tree.Properties.Line = Node.Properties.Line;
        Chain.Layers.push_back(std::move(Own));
        TFormReadOptions Options = FOptions;
        Options.AnyRootClass = true;
        FFrames->Reading.push_back(LowerCase(Node.ClassName));
        const auto Leave = ScopeExit([&] { FFrames->Reading.pop_back(); });
        TFormReader Reader(Chain, *Frame, Options, FFrames, true);
        Reader.FSettling = FSettling;
        Reader.FFormsOwnText = InFormsOwnText();
        TakeFrameReport(Reader.Read(), Path, Node.Line);
        FFrameParts[Frame] = Reader.LoadOrder();
        // What the use's objects hold now is this text's doing: captured with it (CaptureAncestorStates).
        if (!Node.Children.empty()) FChangedUses.insert(Frame);
        FChangedUses.merge(Reader.FChangedUses);
        Frame->SetFormOrderIndex(Node.OrderIndex);
        // A use that an ancestor's text (or a frame's file) holds is inherited by the text being read.
        const bool OwnText = InFormsOwnText();
        Frame->SetFormHeader(uint8_t(OwnText ? TFormHeader::Inline : TFormHeader::Inherited));
        Frame->KeepFormText().NamedInOwnText = OwnText;
        EnterComponent(*Frame, Label(Node));
        ReadComponentValues(*Frame, Node, Label(Node));
    }

    // A frame's reading counts into this one (the frame itself is its reading's root). What the
    // frame's file holds is listed with that file's lines and names.
    void TakeFrameReport(TFormReadReport Frame, const std::string& Path, int Line) {
        TFormInventory& Own = FReport.Inventory;
        TFormInventory& Got = Frame.Inventory;
        Own.Shown += Got.Shown;
        Own.Placeholders += Got.Placeholders;
        for (const TFormUnknownClass& Class : Got.UnknownClasses)
            NoteUnknownClass(Class.ClassName, Class.FirstLine, Class.Count);
        auto Append = [](auto& To, auto& From) {
            std::move(From.begin(), From.end(), std::back_inserter(To));
        };
        Append(Own.SkippedProperties, Got.SkippedProperties);
        Append(Own.KeptObjects, Got.KeptObjects);
        Append(Own.MissingAncestors, Got.MissingAncestors);
        Own.Frames.push_back({Line, Path, Got.Ancestors.empty() ? "" : Got.Ancestors.front()});
        Append(Own.Frames, Got.Frames);
        Append(FReport.UnboundHandlers, Frame.UnboundHandlers);
        Append(FReport.UnresolvedReferences, Frame.UnresolvedReferences);
    }

    // A descendant's order index "[N]" puts the control at place N among its parent's controls,
    // between those the ancestor made.
    void PlaceInOrder(const TFormObject& Node, TComponent& Parent) const {
        if (FLayer == 0 || Node.OrderIndex < 0 || Node.Name.empty()) return;
        auto* Container = dynamic_cast<TWinControl*>(&Parent);
        auto* Control = dynamic_cast<TControl*>(FScope->FindComponent(Node.Name));
        if (Container && Control && Control->Parent() == Container)
            Container->SetChildOrder(Control, Node.OrderIndex);
    }

    // An inherited object of a descendant's text changes its ancestor's object of the same name:
    // the values and objects it holds are read on top of what the ancestor's text gave it. False when
    // the ancestor has no such object (strict reading: an error; lenient: created as a plain object).
    bool MergeInherited(const TFormObject& Node, const std::string& Path) {
        TComponent* Existing = Node.Name.empty() ? nullptr : FScope->FindComponent(Node.Name);
        if (!Existing) {
            if (!FLenient)
                RaiseFormError(Node.Line,
                               "inherited object '" + Label(Node) + "' is not in the ancestor form");
            FReport.Inventory.MissingAncestors.push_back(
                {Node.Line, Path, "inherited object not in the ancestor form: read as 'object'"});
            return false;
        }
        if (Node.OrderIndex >= 0) Existing->SetFormOrderIndex(Node.OrderIndex);
        if (InFormsOwnText()) Existing->KeepFormText().NamedInOwnText = true;
        if (IsPlaceholder(*Existing)) {
            ReadFormProperties(
                FText, Node.Properties, [](std::string_view) { return false; },
                [&](const TFormProperty& P) { KeepProperty(*Existing, Node.Properties, P); });
            if (auto* Control = dynamic_cast<TPlaceholderControl*>(Existing))
                ReadChildren(Node, *Control, Path);
            else
                for (const TFormObject& Child : Node.Children) KeepObject(*Existing, Child);
            return true;
        }
        EnterComponent(*Existing, Label(Node));
        ReadComponentValues(*Existing, Node, Label(Node));
        // A frame use's objects are the frame's: changed and added in its scope.
        TComponent* const Outer = FScope;
        if (IsFrameUse(*Existing)) {
            FScope = Existing;
            FChangedUses.insert(Existing);
        }
        const auto Restore = ScopeExit([&] { FScope = Outer; });
        ReadChildren(Node, *Existing, Path);
        return true;
    }

    static bool IsFrameUse(const TComponent& C) {
        return dynamic_cast<const TFrame*>(&C) && C.FormHeader() != 0;
    }

    // -----------------------------------------------------------------------------------------------
    // Lenient reading: placeholders, kept text and the inventory

    // Without ancestors an inherited root or an inline frame is read as a plain object (lenient
    // reading only). The inherited objects inside them come from the same ancestor: not noted again.
    void NoteHeader(const TFormObject& Node, const std::string& Path) {
        const bool Root = Path.find('.') == std::string::npos;
        if (Node.Header == TFormHeader::Object || (Node.Header == TFormHeader::Inherited && !Root)) return;
        if (Node.Header == TFormHeader::Inline && !FOptions.AncestorFolders.empty()) {
            FReport.Inventory.MissingAncestors.push_back(
                {Node.Line, Path, "inline frame: " + FrameProblem(Node) + ": kept as a placeholder"});
            return;
        }
        const std::string Why = Root && !FChain.Problem.empty()
                                    ? FChain.Problem
                                    : "no ancestor form of class " + Node.ClassName + " found";
        FReport.Inventory.MissingAncestors.push_back({Node.Line, Path, Why + ": read as 'object'"});
    }

    // Like CreateChild, but a class that fails to create or a parent that refuses the child keeps the
    // object as text on the parent instead (nullptr).
    TComponent* TryCreateChild(const TFormObject& Node, TComponent& Parent, const std::string& Path) {
        const size_t Created = FCreated.size();
        try {
            return &CreateChild(Node, Parent);
        } catch (const Exception& E) {
            while (FCreated.size() > Created) {
                delete FCreated.back();
                FCreated.pop_back();
            }
            FReport.Inventory.KeptObjects.push_back({Node.Line, Path, WithoutPlace(E.Message())});
            KeepObject(Parent, Node);
            return nullptr;
        }
    }

    // Node and everything inside it, as text on Holder: all of it counts as placeholders.
    void KeepObject(TComponent& Holder, const TFormObject& Node) {
        Keep(Holder.KeepFormText(), false, Node.Offset, Node.End, RawBytesAreUtf8(Node));
        CountKept(Node);
    }

    void CountKept(const TFormObject& Node) {
        ++FReport.Inventory.Placeholders;
        for (const TFormObject& Child : Node.Children) CountKept(Child);
    }

    static bool RawBytesAreUtf8(const TFormObject& Node) { return Node.Properties.RawBytesAreUtf8; }

    // Count objects of ClassName, which the platform does not know; Line: where it was first met.
    void NoteUnknownClass(const std::string& ClassName, int Line, size_t Count = 1) {
        auto& Classes = FReport.Inventory.UnknownClasses;
        auto It = FUnknownClassIndex.find(std::string_view(ClassName));
        if (It == FUnknownClassIndex.end()) {
            It = FUnknownClassIndex.emplace(ClassName, Classes.size()).first;
            Classes.push_back({ClassName, 0, Line});
        }
        Classes[It->second].Count += Count;
    }

    // FindClass, remembered by name for the reading: a class the platform does not know is looked for
    // through the whole registry, and a form names the same few classes thousands of times.
    const TClassInfo* FindClassOnce(const std::string& Name) {
        const auto Known = FClasses.find(std::string_view(Name));
        if (Known != FClasses.end()) return Known->second;
        const TClassInfo* Info = FindClass(Name);
        FClasses.emplace(Name, Info);
        return Info;
    }

    // An object of a class the platform does not know (or cannot create): a placeholder control when
    // it has a size and its parent holds controls, else a non-visual placeholder that keeps what is
    // inside it as text. Either way all its properties are kept as text.
    void ReadPlaceholder(const TFormObject& Node, TComponent& Parent, const std::string& Path) {
        NoteHeader(Node, Path);
        NoteUnknownClass(Node.ClassName, Node.Line);
        ++FReport.Inventory.Placeholders;
        TPlaceholderBounds Bounds;
        TFormKeptText Kept;
        Kept.ReserveProperties(Node.Properties.Count);
        ReadFormProperties(FText, Node.Properties, TPlaceholderBounds::Wants, [&](const TFormProperty& P) {
            if (P.HasValue) Bounds.Take(P);
            Keep(Kept, true, P.Offset, P.End, Node.Properties.RawBytesAreUtf8);
        });
        auto* Container = dynamic_cast<TWinControl*>(&Parent);
        TComponent* Placeholder = nullptr;
        if (Bounds.HasSize && Container)
            Placeholder = new TPlaceholderControl(FScope, Node.ClassName);
        else
            Placeholder = new TPlaceholderComponent(FScope, Node.ClassName);
        FCreated.push_back(Placeholder);
        Placeholder->BeginLoading();
        Placeholder->SetFormOrderIndex(Node.OrderIndex);
        Placeholder->SetFormHeader(uint8_t(Node.Header));
        if (!Node.Name.empty()) Guarded(Node.Line, "", [&] { Placeholder->SetName(Node.Name); });
        Placeholder->KeepFormText() = std::move(Kept);
        if (auto* Control = dynamic_cast<TPlaceholderControl*>(Placeholder)) {
            Control->SetParent(Container);
            Control->SetBounds(Bounds.Left, Bounds.Top, Bounds.Width, Bounds.Height);
            ApplyPlaceholderAlign(*Control, Bounds.Align);
            if (Node.Header != TFormHeader::Inline) return ReadChildren(Node, *Control, Path);
        } else {
            Placeholder->SetDesignInfo(
                int32_t(uint32_t(uint16_t(Bounds.Left)) | (uint32_t(uint16_t(Bounds.Top)) << 16)));
        }
        for (const TFormObject& Child : Node.Children) KeepObject(*Placeholder, Child);
    }

    // A placeholder keeps its place in the parent's alignment when the platform's controls publish
    // Align; the value stays in the kept text either way.
    static void ApplyPlaceholderAlign(TPlaceholderControl& Control, const std::string& Align) {
        if (Align.empty()) return;
        const TPropInfo* Prop = TControl::StaticClassInfo().FindProperty("Align");
        if (!Prop || Prop->Kind != TPropKind::Enumeration || !Prop->Type || !Prop->SetOrd) return;
        const int Index = IndexOfName(Prop->Type->Names, Align);
        if (Index < 0) return;
        try {
            Prop->SetOrd(Control, Index);
        } catch (const Exception&) {
            // The box stays where its bounds put it.
        }
    }

    // A component's property lines. Lenient reading skips what cannot be applied and keeps its text.
    void ReadComponentValues(TComponent& Component, const TFormObject& Node, const std::string& Owner) {
        const TClassInfo& Info = Component.ClassInfo();
        if (!FLenient) return ReadValues(Component, Info, Node.Properties, Owner);
        // A property the class does not publish is only kept: its value is not read.
        const auto Published = [&](std::string_view Path) { return IsPublishedPath(Component, Info, Path); };
        ReadFormProperties(FText, Node.Properties, Published, [&](const TFormProperty& P) {
            if (!P.HasValue) return SkipProperty(Component, Info, Node, P, Owner, "", false);
            bool Unpublished = false;
            try {
                // The property IsPublishedPath found, without looking for it again.
                if (FResolvedProperty)
                    Apply({*FResolvedTarget, *FResolvedProperty, P.Value, P.Line, Owner, P.Path});
                else
                    ApplyProperty(Component, Info, P, Owner, &Unpublished);
            } catch (const TUnpublishedProperty& E) { // below a collection item
                return SkipProperty(Component, Info, Node, P, Owner, WithoutPlace(E.Message()), false);
            } catch (const Exception& E) {
                return SkipProperty(Component, Info, Node, P, Owner, WithoutPlace(E.Message()), true);
            }
            if (Unpublished) SkipProperty(Component, Info, Node, P, Owner, "", false);
        });
    }

    // False when Path names no published property of Instance (a sub-object's property included);
    // true when it does, or when only setting it can tell (ApplyProperty then says what is wrong).
    // The property found is kept in FResolvedTarget and FResolvedProperty (nullptr when none is).
    bool IsPublishedPath(TPersistent& Instance, const TClassInfo& Info, std::string_view Path) {
        FResolvedProperty = nullptr;
        TPersistent* Target = &Instance;
        const TClassInfo* TargetInfo = &Info;
        for (size_t Start = 0;;) {
            const size_t Dot = Path.find('.', Start);
            const TPropInfo* Prop = FindProperty(
                *TargetInfo, Path.substr(Start, Dot == std::string_view::npos ? Dot : Dot - Start));
            if (Prop && Dot == std::string_view::npos) {
                FResolvedTarget = Target;
                FResolvedProperty = Prop;
                return true;
            }
            if (!Prop || Prop->Kind != TPropKind::Object || !Prop->GetObject) return false;
            TPersistent* Sub = nullptr;
            try {
                Sub = Prop->GetObject(*Target);
            } catch (const Exception&) {
                return true;
            }
            if (!Sub) return true;
            Target = Sub;
            TargetInfo = &Sub->ClassInfo();
            Start = Dot + 1;
        }
    }

    // The text that the skipped properties of this reading keep their names in.
    const std::shared_ptr<std::string>& SkippedNames() {
        if (!FSkippedNames) FSkippedNames = std::make_shared<std::string>();
        return FSkippedNames;
    }

    // Message empty: the property is not published (the inventory makes the message when asked for).
    void SkipProperty(TComponent& Component, const TClassInfo& Info, const TFormObject& Node,
                      const TFormProperty& P, const std::string& Owner, std::string Message, bool Refused) {
        FReport.Inventory.SkippedProperties.emplace_back(P.Line, SkippedNames(), Owner, P.Path, Info.Name,
                                                         Message, Refused);
        TFormKeptText& Kept = Component.KeepFormText();
        // Room at once for a few: a component that has one skipped property usually has more.
        if (Kept.PropertyCount() == 0) Kept.ReserveProperties(std::min<size_t>(Node.Properties.Count, 4));
        Keep(Kept, true, P.Offset, P.End, Node.Properties.RawBytesAreUtf8);
    }

    TComponent& CreateChild(const TFormObject& Node, TComponent& Parent) {
        const TClassInfo& Info = *FindClass(Node.ClassName); // checked by Validate
        TComponent* Child = nullptr;
        Guarded(Node.Line, Label(Node), [&] { Child = Info.Create(FScope); });
        if (!Child || Child->Owner() != FScope) {
            if (Child && !Child->Owner()) delete Child;
            RaiseFormError(Node.Line, "class " + Info.Name + " did not create a component owned by the form");
        }
        FCreated.push_back(Child);
        Child->BeginLoading();
        Child->SetFormOrderIndex(Node.OrderIndex);
        Child->SetFormHeader(uint8_t(Node.Header));
        if (!Node.Name.empty()) Guarded(Node.Line, "", [&] { Child->SetName(Node.Name); });
        Guarded(Node.Line, Label(Node), [&] { Child->SetParentComponent(&Parent); });
        return *Child;
    }

    // The classic reader frees the component it failed on; this one frees all it created, newest
    // first (children before their parents), so the root owns nothing half read.
    void DiscardCreated() {
        for (auto It = FCreated.rbegin(); It != FCreated.rend(); ++It) delete *It;
        FCreated.clear();
    }

    // The component whose values are being read: external references are kept on it.
    void EnterComponent(TComponent& Component, const std::string& Label) {
        FComponent = &Component;
        FComponentLabel = Label;
    }

    // -----------------------------------------------------------------------------------------------
    // Values

    // The property lines are parsed again here, one at a time, from the text the tree was checked on.
    void ReadValues(TPersistent& Instance, const TClassInfo& Info, const TFormPropertyBlock& Properties,
                    const std::string& Owner) {
        ReadFormProperties(FText, Properties,
                           [&](const TFormProperty& P) { ApplyProperty(Instance, Info, P, Owner); });
    }

    // Follows a dotted path through sub-objects to the property it names, then applies the value.
    // Unpublished, when given, is set instead of raising for a property the class does not publish
    // (lenient reading meets thousands of them: an exception each would cost more than the reading).
    void ApplyProperty(TPersistent& Instance, const TClassInfo& Info, const TFormProperty& P,
                       const std::string& Owner, bool* Unpublished = nullptr) {
        const auto Path = [&] { return Owner + "." + P.Path; };
        const std::string_view Whole = P.Path;
        TPersistent* Target = &Instance;
        const TClassInfo* TargetInfo = &Info;
        for (size_t Start = 0;;) {
            const size_t Dot = Whole.find('.', Start);
            const std::string_view Segment =
                Whole.substr(Start, Dot == std::string_view::npos ? Dot : Dot - Start);
            const TPropInfo* Prop = FindProperty(*TargetInfo, Segment);
            if (Prop && Dot == std::string_view::npos)
                return Apply({*Target, *Prop, P.Value, P.Line, Owner, Whole});
            if ((!Prop || Prop->Kind != TPropKind::Object || !Prop->GetObject) && Unpublished) {
                *Unpublished = true;
                return;
            }
            if (!Prop || Prop->Kind != TPropKind::Object || !Prop->GetObject)
                throw TUnpublishedProperty("Form description, line " + std::to_string(P.Line) + ": " +
                                           Path() + ": unknown property '" + P.Path + "' of " + Info.Name);
            TPersistent* Sub = nullptr;
            try {
                Sub = Prop->GetObject(*Target);
            } catch (const Exception& E) {
                RaiseFormError(P.Line, Path() + ": " + E.Message());
            }
            if (!Sub)
                RaiseFormError(P.Line,
                               Path() + ": " + std::string(Segment) + " has no object to take the value");
            Target = Sub;
            TargetInfo = &Sub->ClassInfo();
            Start = Dot + 1;
        }
    }

    // A property name's hash and comparison ignoring ASCII case, so that names are looked up as they
    // are written, without a lower-case copy each.
    struct TNameHash {
        using is_transparent = void;
        size_t operator()(std::string_view Name) const {
            size_t H = 14695981039346656037ull;
            for (const char C : Name)
                H = (H ^ size_t(static_cast<unsigned char>(C) | 0x20)) * 1099511628211ull;
            return H;
        }
    };
    struct TNameEqual {
        using is_transparent = void;
        bool operator()(std::string_view A, std::string_view B) const { return SameName(A, B); }
    };
    using TPropertyIndex = std::unordered_map<std::string, const TPropInfo*, TNameHash, TNameEqual>;

    // TClassInfo::FindProperty, from an index made once per class: a form may name properties millions
    // of times, and collecting a class's properties each time costs as much as the list is long.
    // The index of the class asked for last is kept at hand: a component's properties come in a row.
    const TPropInfo* FindProperty(const TClassInfo& Info, std::string_view Name) {
        if (&Info != FLastIndexed) {
            auto [It, Inserted] = FPropertyIndex.try_emplace(&Info);
            if (Inserted) {
                for (const TPropInfo* P : Info.AllProperties()) It->second.emplace(P->Name, P);
                for (const TPropInfo* P : Info.AllDefinedProperties()) It->second.emplace(P->Name, P);
            }
            FLastIndexed = &Info;
            FLastIndex = &It->second; // a map's elements stay where they are
        }
        const auto Found = FLastIndex->find(Name);
        return Found == FLastIndex->end() ? nullptr : Found->second;
    }

    [[noreturn]] static void Fail(const TAssignment& A, const std::string& What) {
        RaiseFormError(A.Line, A.Path() + ": " + What);
    }
    [[noreturn]] static void WrongKind(const TAssignment& A, const std::string& Expected) {
        Fail(A, "expected " + Expected + ", found " + DescribeFormValue(A.Value));
    }
    static bool Is(const TAssignment& A, TFormValue::TKind Kind) { return A.Value.Kind == Kind; }

    void Apply(const TAssignment& A) {
        switch (A.Prop.Kind) {
        case TPropKind::Integer:
            return ApplyInteger(A);
        case TPropKind::Boolean:
            return ApplyBoolean(A);
        case TPropKind::Enumeration:
            return ApplyEnumeration(A);
        case TPropKind::Set:
            return ApplySet(A);
        case TPropKind::Color:
            return ApplyColor(A);
        case TPropKind::Float:
            return ApplyFloat(A);
        case TPropKind::String:
            return ApplyString(A);
        case TPropKind::Object:
            return ApplyObject(A);
        case TPropKind::Component:
            return RecordReference(A);
        case TPropKind::Event:
            return ApplyEvent(A);
        case TPropKind::Binary:
            return ApplyBinary(A);
        case TPropKind::Strings:
            return ApplyStrings(A);
        }
        Fail(A, "the property cannot be read");
    }

    static void SetOrdinal(const TAssignment& A, int64_t Value) {
        if (!A.Prop.SetOrd) Fail(A, "the property is read-only");
        Guarded(A, [&] { A.Prop.SetOrd(A.Instance, Value); });
    }

    static void ApplyInteger(const TAssignment& A) {
        if (!Is(A, TFormValue::TKind::Integer)) WrongKind(A, "an integer");
        const int64_t V = A.Value.Integer;
        if (V < std::numeric_limits<int32_t>::min() || V > std::numeric_limits<int32_t>::max())
            Fail(A, std::to_string(V) + " is out of the integer range");
        SetOrdinal(A, V);
    }

    static void ApplyBoolean(const TAssignment& A) {
        if (Is(A, TFormValue::TKind::Ident) && SameText(A.Value.Text, "True")) return SetOrdinal(A, 1);
        if (Is(A, TFormValue::TKind::Ident) && SameText(A.Value.Text, "False")) return SetOrdinal(A, 0);
        WrongKind(A, "True or False");
    }

    static const TTypeInfo& TypeOf(const TAssignment& A) {
        if (!A.Prop.Type) Fail(A, "the property has no type information");
        return *A.Prop.Type;
    }

    static void ApplyEnumeration(const TAssignment& A) {
        if (Is(A, TFormValue::TKind::Integer) && A.Prop.Type) {
            const std::optional<int> Index = OrdinalOfCode(*A.Prop.Type, A.Value.Integer);
            if (Index) return SetOrdinal(A, *Index);
        }
        if (!Is(A, TFormValue::TKind::Ident)) WrongKind(A, "an identifier");
        const TTypeInfo& Type = TypeOf(A);
        const int Index = IndexOfName(Type.Names, A.Value.Text);
        if (Index < 0) Fail(A, "unknown value '" + A.Value.Text + "' of " + Type.Name);
        SetOrdinal(A, Index);
    }

    static void ApplySet(const TAssignment& A) {
        if (!Is(A, TFormValue::TKind::Set)) WrongKind(A, "a set [...]");
        const TTypeInfo& Type = TypeOf(A);
        uint64_t Mask = 0;
        for (const std::string& Member : A.Value.Names) {
            const int Index = IndexOfName(Type.Names, Member);
            if (Index < 0 || Index >= 64) Fail(A, "unknown member '" + Member + "' of " + Type.Name);
            Mask |= uint64_t(1) << Index;
        }
        SetOrdinal(A, int64_t(Mask));
    }

    // A colour is a constant's name or an integer; integers up to $FFFFFFFF are taken as 32-bit
    // patterns, so system colours may be written either signed or unsigned.
    static void ApplyColor(const TAssignment& A) {
        if (Is(A, TFormValue::TKind::Ident)) {
            const std::optional<TColor> Color = IdentToColor(A.Value.Text);
            if (!Color) Fail(A, "unknown colour '" + A.Value.Text + "'");
            return SetOrdinal(A, *Color);
        }
        if (!Is(A, TFormValue::TKind::Integer)) WrongKind(A, "a colour name or an integer");
        const int64_t V = A.Value.Integer;
        if (V < std::numeric_limits<int32_t>::min() || V > int64_t(std::numeric_limits<uint32_t>::max()))
            Fail(A, std::to_string(V) + " is out of the colour range");
        SetOrdinal(A, int32_t(uint32_t(V)));
    }

    static void ApplyFloat(const TAssignment& A) {
        if (!Is(A, TFormValue::TKind::Float) && !Is(A, TFormValue::TKind::Integer)) WrongKind(A, "a number");
        if (!A.Prop.SetFloat) Fail(A, "the property is read-only");
        const double V = Is(A, TFormValue::TKind::Float) ? A.Value.Float : double(A.Value.Integer);
        Guarded(A, [&] { A.Prop.SetFloat(A.Instance, V); });
    }

    static void ApplyString(const TAssignment& A) {
        if (!Is(A, TFormValue::TKind::String)) WrongKind(A, "a string");
        if (!A.Prop.SetString) Fail(A, "the property is read-only");
        Guarded(A, [&] { A.Prop.SetString(A.Instance, A.Value.Text); });
    }

    static void ApplyBinary(const TAssignment& A) {
        if (!Is(A, TFormValue::TKind::Binary)) WrongKind(A, "binary data { ... }");
        if (!A.Prop.SetBinary) Fail(A, "the property is read-only");
        Guarded(A, [&] { A.Prop.SetBinary(A.Instance, A.Value.Bytes); });
    }

    static void ApplyStrings(const TAssignment& A) {
        if (!Is(A, TFormValue::TKind::List)) WrongKind(A, "a list of strings ( ... )");
        if (A.Value.ListHasOthers) Fail(A, "expected only strings in the list");
        if (!A.Prop.SetStrings) Fail(A, "the property is read-only");
        Guarded(A, [&] { A.Prop.SetStrings(A.Instance, A.Value.Strings); });
    }

    // -----------------------------------------------------------------------------------------------
    // Sub-objects and collections

    void ApplyObject(const TAssignment& A) {
        TPersistent* Sub = nullptr;
        if (A.Prop.GetObject) Guarded(A, [&] { Sub = A.Prop.GetObject(A.Instance); });
        auto* Collection = dynamic_cast<TCollection*>(Sub);
        if (Collection && Is(A, TFormValue::TKind::Collection)) return ReadCollection(*Collection, A);
        if (Collection) WrongKind(A, "a collection < ... >");
        Fail(A, "expected values as '" + A.Prop.Name + ".Property = value', found " +
                    DescribeFormValue(A.Value));
    }

    // Like the classic reader: one update bracket around clearing and refilling, so the owner hears
    // of the new content once. The old items stay until the new ones are read: a value the reader
    // refuses leaves the collection as it was (lenient reading goes on and keeps its text whole),
    // so reading it again after the values that came later changes nothing either.
    void ReadCollection(TCollection& Collection, const TAssignment& A) {
        Collection.BeginUpdate();
        FCollections.push_back(&Collection);
        const size_t OldReferences = FReferences.size(); // those after it wait in the new items
        std::vector<std::unique_ptr<TCollectionItem>> Old = Collection.TakeItems();
        {
            const auto Close = ScopeFail([&] {
                FCollections.pop_back();
                DropReferencesInto(Collection, OldReferences, FReferences.size());
                Collection.RestoreItems(std::move(Old));
                Collection.EndUpdate();
            });
            for (size_t I = 0; I < A.Value.Items.size(); ++I) {
                const TFormItem& Node = A.Value.Items[I];
                TCollectionItem* Item = nullptr;
                Guarded(Node.Line, A.Path(), [&] { Item = Collection.Add(); });
                const std::string ItemPath = A.Path() + "[" + std::to_string(I) + "]";
                ReadValues(*Item, Collection.ItemClassInfo(), Node.Properties, ItemPath);
            }
        }
        FCollections.pop_back();
        DropReferencesInto(Collection, 0, OldReferences);
        Old.clear();
        Guarded(A, [&] { Collection.EndUpdate(); });
    }

    // The references among FReferences[From, To) that wait in Collection's items (directly or deeper).
    void DropReferencesInto(const TCollection& Collection, size_t From, size_t To) {
        if (FReferencesInCollections == 0) return; // the common case: nothing to look for
        size_t Kept = From;
        for (size_t K = From; K < FReferences.size(); ++K) {
            const std::vector<const TCollection*>& In = FReferences[K].Collections;
            if (K < To && std::find(In.begin(), In.end(), &Collection) != In.end()) continue;
            if (Kept != K) FReferences[Kept] = std::move(FReferences[K]);
            ++Kept;
        }
        if (Kept == FReferences.size()) return;
        FReferences.resize(Kept);
        FReferenceIndex.clear();
        FReferencesInCollections = 0;
        for (size_t K = 0; K < FReferences.size(); ++K) {
            FReferenceIndex.emplace(TReferenceKey{FReferences[K].Instance, FReferences[K].Prop}, K);
            FReferencesInCollections += !FReferences[K].Collections.empty();
        }
    }

    // -----------------------------------------------------------------------------------------------
    // References and events

    void RecordReference(const TAssignment& A) {
        if (!Is(A, TFormValue::TKind::Ident)) WrongKind(A, "a component name");
        if (!A.Prop.SetComponent) Fail(A, "the property is read-only");
        const std::string Path = A.Path();
        const std::string Relative = Path.substr(std::min(Path.size(), FComponentLabel.size() + 1));
        TPendingReference R{&A.Instance, &A.Prop,    A.Value.Text, A.Line,
                            Path,        FComponent, Relative,     FCollections};
        // A property named again takes the later value, as every other kind does: one reference waits
        // per property, however often the text repeats it.
        const auto [It, Inserted] =
            FReferenceIndex.try_emplace(TReferenceKey{&A.Instance, &A.Prop}, FReferences.size());
        if (!Inserted) {
            FReferencesInCollections -= !FReferences[It->second].Collections.empty();
            FReferences[It->second] = std::move(R);
        } else {
            FReferences.push_back(std::move(R));
        }
        FReferencesInCollections += !FCollections.empty();
    }

    // Root itself or one of its components, by plain name; nullptr if none.
    TComponent* FindLocal(const std::string& Name) const {
        TComponent* Target = FRoot.FindComponent(Name);
        // "Owner" is the classic name of the root itself in a reference.
        if (!Target && (SameText(FRoot.Name(), Name) || SameText(Name, "Owner"))) Target = &FRoot;
        return Target;
    }

    void ResolveReferences() {
        for (const TPendingReference& R : FReferences) {
            const size_t Dot = R.Name.find('.');
            TComponent* Target = nullptr;
            if (Dot == std::string::npos || SameText(R.Name.substr(0, Dot), FRoot.Name())) {
                Target = Dot == std::string::npos ? FindLocal(R.Name)
                                                  : FRoot.FindComponent(R.Name.substr(Dot + 1));
                if (!Target && FLenient) {
                    RefuseReference(R, "unknown component '" + R.Name + "'");
                    continue;
                }
                if (!Target) RaiseFormError(R.Line, R.Path + ": unknown component '" + R.Name + "'");
            } else {
                if (FOptions.FindGlobalComponent)
                    Guarded(R.Line, R.Path, [&] { Target = FOptions.FindGlobalComponent(R.Name); });
                if (!Target) {
                    KeepExternal(R);
                    continue;
                }
            }
            if (FLenient && !FitsReference(R, *Target)) {
                RefuseReference(R, R.Name + " is a " + Target->ClassName() + ", expected a " +
                                       R.Prop->ReferenceClass->Name);
                continue;
            }
            CheckReferenceClass(R, *Target);
            if (FLenient) {
                try {
                    R.Prop->SetComponent(*R.Instance, Target);
                } catch (const Exception& E) {
                    RefuseReference(R, E.Message());
                    continue;
                }
            } else
                Guarded(R.Line, R.Path, [&] { R.Prop->SetComponent(*R.Instance, Target); });
            if (R.Component) R.Component->SetExternalReference(R.RelativePath, "");
        }
        FReferences.clear();
        FReferenceIndex.clear();
        FReferencesInCollections = 0;
    }

    // The property stays nil; the name waits on the component for the writer.
    void KeepExternal(const TPendingReference& R) {
        Guarded(R.Line, R.Path, [&] { R.Prop->SetComponent(*R.Instance, nullptr); });
        if (R.Component) R.Component->SetExternalReference(R.RelativePath, R.Name);
        FReport.UnresolvedReferences.push_back({R.Line, R.Path, R.Name});
    }

    static bool FitsReference(const TPendingReference& R, const TComponent& Target) {
        return !R.Prop->ReferenceClass || Target.ClassInfo().InheritsFrom(*R.Prop->ReferenceClass);
    }

    // Lenient reading: a reference that names no fitting component stays empty; the name is kept on
    // the component for the writer, as for another form's component.
    void RefuseReference(const TPendingReference& R, const std::string& Why) {
        try {
            R.Prop->SetComponent(*R.Instance, nullptr);
        } catch (const Exception&) {
            // Already empty.
        }
        if (R.Component) R.Component->SetExternalReference(R.RelativePath, R.Name);
        const TClassInfo& Info = R.Component ? R.Component->ClassInfo() : FRoot.ClassInfo();
        const std::string_view Component = std::string_view(R.Path).substr(
            0, R.Path.size() > R.RelativePath.size() ? R.Path.size() - R.RelativePath.size() - 1 : 0);
        FReport.Inventory.SkippedProperties.emplace_back(R.Line, SkippedNames(), Component, R.RelativePath,
                                                         Info.Name, R.Path + ": " + Why, true);
    }

    static void CheckReferenceClass(const TPendingReference& R, const TComponent& Target) {
        const TClassInfo* Wanted = R.Prop->ReferenceClass;
        if (!Wanted || Target.ClassInfo().InheritsFrom(*Wanted)) return;
        RaiseFormError(R.Line, R.Path + ": " + R.Name + " is a " + Target.ClassName() + ", expected a " +
                                   Wanted->Name);
    }

    const TMethodBinding* FindHandler(const std::string& Name) const {
        for (const TMethodBinding& M : FOptions.Handlers)
            if (SameText(M.Name, Name)) return &M;
        return FRoot.FindMethod(Name);
    }

    void ApplyEvent(const TAssignment& A) {
        if (!Is(A, TFormValue::TKind::Ident)) WrongKind(A, "a handler name");
        if (!A.Prop.SetHandler) Fail(A, "the property is read-only");
        const TMethodBinding* Method = FindHandler(A.Value.Text);
        if (!Method && FOptions.LeaveUnknownHandlersEmpty) {
            FReport.UnboundHandlers.push_back({A.Line, A.Path(), A.Value.Text});
            const TMethodBinding Empty = EmptyHandler(A.Value.Text, A.Prop.Signature);
            return Guarded(A, [&] { A.Prop.SetHandler(A.Instance, Empty); });
        }
        if (!Method)
            Fail(A, "unknown handler '" + A.Value.Text + "': " + FRoot.ClassName() +
                        " has no such published method");
        // TMethodBinding's alternatives are in TEventSignature's order.
        const auto Has = TEventSignature(Method->Method.index());
        if (Has != A.Prop.Signature)
            Fail(A, "handler '" + A.Value.Text + "' is a " + SignatureName(Has) + ", the event takes a " +
                        SignatureName(A.Prop.Signature));
        Guarded(A, [&] { A.Prop.SetHandler(A.Instance, *Method); });
    }

    const TFormChain& FChain;
    size_t FLayer = 0; // the text being read: FChain.Layers[FLayer]
    std::string_view FText;
    std::string_view FBody; // FText after any byte-order mark: where the parser's offsets count from
    std::shared_ptr<TFormKeptSource> FKeptSource; // the pieces of FBody kept so far
    TComponent& FRoot;
    // Whose names the objects being read are, and who owns those created: Root, or a frame use of
    // an ancestor's text that the text being read changes (its objects are named in its own scope).
    TComponent* FScope;
    const TFormReadOptions& FOptions;
    bool FLenient;
    // Into the inventory's list, by class name ignoring case.
    std::unordered_map<std::string, size_t, TNameHash, TNameEqual> FUnknownClassIndex;
    std::unordered_map<std::string, const TClassInfo*, TNameHash, TNameEqual> FClasses; // see FindClassOnce
    std::shared_ptr<std::string> FSkippedNames;                                         // see SkippedNames
    TFormReadReport FReport;
    TComponent* FComponent = nullptr;
    std::string FComponentLabel;
    std::vector<TComponent*> FCreated; // in creation order
    std::vector<TPendingReference> FReferences;
    std::unordered_map<TReferenceKey, size_t, TReferenceKeyHash> FReferenceIndex; // into FReferences
    size_t FReferencesInCollections = 0;
    // Each class's properties by LowerCase name, published ones first (see FindProperty).
    std::unordered_map<const TClassInfo*, TPropertyIndex> FPropertyIndex;
    const TClassInfo* FLastIndexed = nullptr; // see FindProperty
    const TPropertyIndex* FLastIndex = nullptr;
    // What IsPublishedPath found for the property being read.
    TPersistent* FResolvedTarget = nullptr;
    const TPropInfo* FResolvedProperty = nullptr;
    std::vector<const TCollection*> FCollections; // the collections being filled, outermost first
    TInlineFrames FOwnFrames;
    TInlineFrames* FFrames;
    bool FNested;
    // The text being read is the form's own (not an ancestor's or a frame's file), when this reading's
    // last layer is read: what it names, the writer writes.
    bool FFormsOwnText = true;
    bool InFormsOwnText() const { return FFormsOwnText && FLayer + 1 == FChain.Layers.size(); }
    // Reading an ancestor alone, only for the values loading settles (CaptureAncestorStates): what
    // its own components' ancestors gave them is not needed.
    bool FSettling = false;
    // The frame uses of earlier texts whose objects a later text changed (CaptureAncestorStates).
    std::unordered_set<const TComponent*> FChangedUses;
    // Each inline frame's components, in their load order (Loaded follows the frame's own).
    std::unordered_map<const TComponent*, std::vector<TComponent*>> FFrameParts;
};

} // namespace

TFormReadReport ReadComponentText(const std::string& Text, TComponent& Root,
                                  const TFormReadOptions& Options) {
    if (!Options.CodePage.empty()) {
        bool Invalid = false;
        const std::optional<std::string> Utf8 = native::DecodeCodePage(Options.CodePage, Text, Invalid);
        if (!Utf8) throw Exception("Form description: unknown code page '" + Options.CodePage + "'");
        if (Invalid)
            throw Exception("Form description: the text holds bytes that are no characters of code page " +
                            Options.CodePage);
        TFormObject Tree = ParseFormText(*Utf8);
        const TFormChain Chain =
            FindFormAncestors(*Utf8, std::move(Tree), Options.AncestorFolders, Options.CodePage);
        return TFormReader(Chain, Root, Options).Read();
    }
    TFormObject Tree = ParseFormText(Text);
    const TFormChain Chain =
        FindFormAncestors(Text, std::move(Tree), Options.AncestorFolders, Options.CodePage);
    return TFormReader(Chain, Root, Options).Read();
}

void ReadComponentText(const std::string& Text, TComponent& Root) {
    (void)ReadComponentText(Text, Root, TFormReadOptions());
}

} // namespace vcl
