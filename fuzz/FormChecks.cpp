// SPDX-License-Identifier: MIT
// The form-description reader's fuzz check (see FuzzChecks.h). The writer may refuse a state it has
// no text for, such as a component renamed to 'a b' through a Name line.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FormTestClasses.h"
#include "FuzzChecks.h"
#include "vcl/Streaming.h"
#include "vcl/SysUtils.h"

namespace fuzzcheck {

namespace {

void CheckRoundTrip(const formtest::TTestForm& Form) {
    std::string First;
    try {
        First = vcl::WriteComponentText(Form);
    } catch (const vcl::Exception&) {
        return;
    }
    formtest::TTestForm Again(nullptr);
    try {
        vcl::ReadComponentText(First, Again);
    } catch (const vcl::Exception&) {
        Finding("the writer's own text does not read");
    }
    if (vcl::WriteComponentText(Again) != First) Finding("the writer's text reads back as another form");
}

vcl::TFormReadOptions LenientOptions() {
    vcl::TFormReadOptions Options;
    Options.Lenient = true;
    Options.AnyRootClass = true;
    Options.LeaveUnknownHandlersEmpty = true;
    return Options;
}

// Lenient reading: every object is counted once, and the written text, placeholders and kept text
// included, reads back leniently to the same text. Returns whether the text read. Strict is the
// text of the same input read strictly, when that succeeded: lenient reading must then write it too.
bool CheckLenient(const std::string& Text, const std::string* Strict) {
    formtest::TTestForm Form(nullptr);
    vcl::TFormReadReport Report;
    try {
        Report = vcl::ReadComponentText(Text, Form, LenientOptions());
    } catch (const vcl::Exception&) {
        if (Strict) Finding("a text that reads strictly does not read leniently");
        return false;
    }
    const vcl::TFormInventory& I = Report.Inventory;
    if (I.Objects != I.Shown + I.Placeholders) Finding("the inventory does not count every object once");
    std::string First;
    try {
        First = vcl::WriteComponentText(Form);
    } catch (const vcl::Exception&) {
        return true;
    }
    if (Strict && First != *Strict) Finding("lenient reading of a strict form writes another text");
    formtest::TTestForm Again(nullptr);
    try {
        (void)vcl::ReadComponentText(First, Again, LenientOptions());
    } catch (const vcl::Exception&) {
        Finding("the writer's own text does not read leniently");
    }
    if (vcl::WriteComponentText(Again) != First) Finding("the lenient round trip is no fixed point");
    return true;
}

} // namespace

bool CheckFormInput(const uint8_t* Data, size_t Size) {
    static const bool Registered = (formtest::RegisterFormTestClasses(), true);
    (void)Registered;
    const std::string Text(reinterpret_cast<const char*>(Data), Size);
    std::string StrictText;
    bool Strict = false;
    {
        formtest::TTestForm Form(nullptr);
        try {
            vcl::ReadComponentText(Text, Form);
            Strict = true;
        } catch (const vcl::Exception&) {
        }
        if (Strict) {
            CheckRoundTrip(Form);
            try {
                StrictText = vcl::WriteComponentText(Form);
            } catch (const vcl::Exception&) {
                Strict = false; // nothing to compare with
            }
        }
    }
    return CheckLenient(Text, Strict ? &StrictText : nullptr) || Strict;
}

} // namespace fuzzcheck
