// SPDX-License-Identifier: MIT
#include "FormInventoryReport.h"

#include <algorithm>
#include <map>

#include "vcl/SysUtils.h"

namespace formview {

namespace {

// Entries of one group: a key, how often it occurs, and the first occurrence's line and detail.
struct TGroup {
    std::string Key;
    size_t Count = 0;
    int FirstLine = 0;
    std::string Detail;
};

void SortByCount(std::vector<TGroup>& Groups) {
    std::stable_sort(Groups.begin(), Groups.end(), [](const TGroup& A, const TGroup& B) {
        return A.Count != B.Count ? A.Count > B.Count : vcl::LowerCase(A.Key) < vcl::LowerCase(B.Key);
    });
}

// Groups entries by key (ignoring case), keeping the first one's line and detail.
template <class T, class K, class D>
std::vector<TGroup> GroupBy(const std::vector<T>& Entries, K Key, D Detail) {
    std::vector<TGroup> Groups;
    std::map<std::string, size_t> Index;
    for (const T& Entry : Entries) {
        const std::string Name = Key(Entry);
        const auto [It, Inserted] = Index.try_emplace(vcl::LowerCase(Name), Groups.size());
        if (Inserted) Groups.push_back({Name, 0, Entry.Line, Detail(Entry)});
        ++Groups[It->second].Count;
    }
    SortByCount(Groups);
    return Groups;
}

size_t Total(const std::vector<TGroup>& Groups) {
    size_t N = 0;
    for (const TGroup& G : Groups) N += G.Count;
    return N;
}

void AddGroup(std::vector<std::string>& Lines, const std::string& Title, const std::vector<TGroup>& Groups) {
    if (Groups.empty()) return;
    Lines.push_back(Title + " (" + std::to_string(Total(Groups)) + "):");
    for (const TGroup& G : Groups)
        Lines.push_back("  " + std::to_string(G.Count) + " x " + G.Key + " (first on line " +
                        std::to_string(G.FirstLine) + (G.Detail.empty() ? "" : ": " + G.Detail) + ")");
}

} // namespace

std::string InventoryCounts(const vcl::TFormInventory& Inventory) {
    return "objects: " + std::to_string(Inventory.Objects) + " shown: " + std::to_string(Inventory.Shown) +
           " placeholders: " + std::to_string(Inventory.Placeholders) +
           " skipped properties: " + std::to_string(Inventory.SkippedProperties.size());
}

std::vector<std::string> DescribeInventory(const vcl::TFormInventory& Inventory) {
    std::vector<std::string> Lines;
    std::vector<TGroup> Classes;
    for (const vcl::TFormUnknownClass& C : Inventory.UnknownClasses)
        Classes.push_back({C.ClassName, C.Count, C.FirstLine, ""});
    SortByCount(Classes);
    AddGroup(Lines, "unknown classes, shown as placeholders", Classes);

    std::vector<vcl::TFormSkippedProperty> Unpublished, Refused;
    for (const vcl::TFormSkippedProperty& P : Inventory.SkippedProperties)
        (P.Refused ? Refused : Unpublished).push_back(P);
    const auto Property = [](const vcl::TFormSkippedProperty& P) { return P.Property(); };
    AddGroup(Lines, "properties not published, skipped",
             GroupBy(Unpublished, Property, [](const vcl::TFormSkippedProperty& P) { return P.Path(); }));
    AddGroup(Lines, "values refused, skipped",
             GroupBy(Refused, Property, [](const vcl::TFormSkippedProperty& P) { return P.Message(); }));

    const auto Message = [](const vcl::TFormObjectNote& N) { return N.Message; };
    const auto Path = [](const vcl::TFormObjectNote& N) { return N.Path; };
    AddGroup(Lines, "objects their parent cannot hold, kept as text",
             GroupBy(Inventory.KeptObjects, Message, Path));
    AddGroup(Lines, "ancestors not found", GroupBy(Inventory.MissingAncestors, Message, Path));
    for (const std::string& File : Inventory.Ancestors)
        Lines.push_back("read on top of the ancestor " + File);
    for (const vcl::TFormObjectNote& Frame : Inventory.Frames)
        Lines.push_back("frame " + Frame.Path + " (line " + std::to_string(Frame.Line) + ") read from " +
                        Frame.Message);
    Lines.push_back(InventoryCounts(Inventory));
    return Lines;
}

} // namespace formview
