// Fuzz target for the text form-description reader, with the test classes of tests/FormTestClasses.h
// as the registered component tree (every property kind, a collection, sub-objects, references,
// events).
//
// Rejections (vcl::Exception) are the expected answer to most inputs. Anything else is a finding: a
// sanitizer report, another exception, or a broken invariant checked here: a form that reads must
// write as text that reads back and writes again to the same text (the writer may refuse a state it
// has no text for, such as a component renamed to 'a b' through a Name line).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FormTestClasses.h"
#include "vcl/Streaming.h"
#include "vcl/SysUtils.h"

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
        std::abort(); // the writer's own text must read
    }
    if (vcl::WriteComponentText(Again) != First) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    static const bool Registered = (formtest::RegisterFormTestClasses(), true);
    (void)Registered;
    const std::string Text(reinterpret_cast<const char*>(Data), Size);
    formtest::TTestForm Form(nullptr);
    try {
        vcl::ReadComponentText(Text, Form);
    } catch (const vcl::Exception&) {
        return 0;
    }
    CheckRoundTrip(Form);
    return 0;
}
