// SPDX-License-Identifier: MIT
// The previewer on real form files of public applications (tests/data/realforms, SOURCES.md there):
// each one gives a picture, counts every object once, and writing it back is a fixed point.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <fstream>
#include <iterator>
#include <string>

#include "FormPreview.h"
#include "vcl/Streaming.h"

namespace {

class FormViewRealForms : public testing::Test {
  protected:
    static void SetUpTestSuite() { formview::RegisterPreviewClasses(); }
};

TEST_F(FormViewRealForms, EveryFileIsShownAndWritesBackToAFixedPoint) {
    const QStringList Files =
        QDir(TEST_DATA_DIR "/realforms").entryList({"*.dfm", "*.lfm"}, QDir::Files, QDir::Name);
    ASSERT_GE(Files.size(), 30);
    size_t Objects = 0, Shown = 0;
    for (const QString& Name : Files) {
        SCOPED_TRACE(Name.toStdString());
        const std::string Text = formview::ReadFormFile(TEST_DATA_DIR "/realforms/" + Name.toStdString());
        formview::TPreviewForm Form(nullptr, Text);
        const vcl::TFormInventory& Inventory = Form.Report().Inventory;
        EXPECT_GT(Inventory.Objects, 1u);
        EXPECT_EQ(Inventory.Objects, Inventory.Shown + Inventory.Placeholders);
        Objects += Inventory.Objects;
        Shown += Inventory.Shown;
        EXPECT_FALSE(formview::RenderForm(Form).isNull());

        const std::string First = vcl::WriteComponentText(Form);
        formview::TPreviewForm Again(nullptr, First);
        EXPECT_EQ(vcl::WriteComponentText(Again), First);
        EXPECT_EQ(Again.Report().Inventory.Objects, Inventory.Objects);
        EXPECT_EQ(Again.ClassName(), Inventory.RootClass);
    }
    // What the standard controls cover today; for the record, not a goal.
    RecordProperty("objects", int(Objects));
    RecordProperty("shown", int(Shown));
}

// The guide's table of published properties is the registry's: regenerate it with
// ledarray-classtable when a class changes. (The program's registry, not this process's, which holds
// the test classes too.)
TEST_F(FormViewRealForms, TheGuidesClassTableIsTheRegistrys) {
    std::ifstream File(DOCS_DIR "/form-descriptions.md");
    const std::string Guide((std::istreambuf_iterator<char>(File)), std::istreambuf_iterator<char>());
    const std::string Begin = "<!-- class table begin -->\n", End = "<!-- class table end -->";
    const size_t Start = Guide.find(Begin), Stop = Guide.find(End);
    ASSERT_NE(Start, std::string::npos);
    ASSERT_NE(Stop, std::string::npos);
    QProcess Program;
    Program.start(CLASSTABLE_EXE, {});
    ASSERT_TRUE(Program.waitForFinished(30000));
    EXPECT_EQ(Program.exitCode(), 0);
    EXPECT_EQ(Guide.substr(Start + Begin.size(), Stop - Start - Begin.size()),
              Program.readAllStandardOutput().toStdString());
}

} // namespace
