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

[[noreturn]] void Finding(const char* What) {
    std::fprintf(stderr, "fuzz check failed: %s\n", What);
    std::abort();
}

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

} // namespace

bool CheckFormInput(const uint8_t* Data, size_t Size) {
    static const bool Registered = (formtest::RegisterFormTestClasses(), true);
    (void)Registered;
    const std::string Text(reinterpret_cast<const char*>(Data), Size);
    formtest::TTestForm Form(nullptr);
    try {
        vcl::ReadComponentText(Text, Form);
    } catch (const vcl::Exception&) {
        return false;
    }
    CheckRoundTrip(Form);
    return true;
}

} // namespace fuzzcheck
