// SPDX-License-Identifier: MIT
// TPicture: choosing the graphic class by extension, keeping the old graphic when a load fails,
// Bitmap() on other graphics, change notification, and the form-file Data layouts of TBitmap and
// TPicture.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <streambuf>
#include <sys/stat.h>
#include <unistd.h>

#include "ImageCompare.h"
#include "vcl/Bitmap.h"
#include "vcl/Graphic.h"
#include "vcl/Icon.h"
#include "vcl/Picture.h"
#include "vcl/SysUtils.h"

using namespace vcl;
namespace fs = std::filesystem;

namespace {

// The 32 x 32 bitmap from the assets folder; tests copy it into the scratch folder or load it
// directly, and they expect a width of 32.
const std::string Portrait = (fs::path(ASSETS_DIR) / "portrait-32x32.bmp").string();

// A 1 x 1 icon: one 24-bit image with its mask (6 + 16 + 40 + 4 + 4 bytes).
std::vector<uint8_t> TinyIcon() {
    // These 22 bytes are the 6 + 16 of the comment above; the 40-byte info header follows them.
    std::vector<uint8_t> File = {0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 0, 24, 0, 48, 0, 0, 0, 22, 0, 0, 0};
    const std::vector<uint8_t> Info = {40, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0};
    // Info holds only the first 16 bytes of the info header; the resize below adds the other 24 as
    // zeros.
    File.insert(File.end(), Info.begin(), Info.end());
    File.resize(File.size() + 24, 0);               // rest of the info header
    File.insert(File.end(), {0x10, 0x20, 0x30, 0}); // one pixel B, G, R and padding
    File.insert(File.end(), {0, 0, 0, 0});          // mask: opaque
    return File;
}

// Hex gives two upper-case digits per byte for the first Count bytes, or for every byte when there
// are fewer; {0x36, 0x0C} with Count 8 gives "360C".
std::string Hex(const std::vector<uint8_t>& Bytes, size_t Count) {
    std::string Text;
    // Two digits plus the terminator fit exactly, so snprintf never truncates a byte.
    char Digits[3];
    for (size_t I = 0; I < std::min(Count, Bytes.size()); ++I) {
        std::snprintf(Digits, sizeof Digits, "%02X", Bytes[I]);
        Text += Digits;
    }
    return Text;
}

// A scratch folder with the files the tests load, removed afterwards.
class PictureFiles : public testing::Test {
  protected:
    void SetUp() override {
        // The process id in the folder name keeps separate runs of the test binary from sharing or
        // removing each other's files.
        Folder = fs::temp_directory_path() / ("picture-test-" + std::to_string(getpid()));
        // A directory whose name has a dot, so that a file inside it without an extension must not
        // take the directory's suffix as one.
        fs::create_directories(Folder / "dotted.dir");
        fs::copy_file(Portrait, Path("p.bmp"));
        // The same bitmap under an upper-case name, and the icons below under mixed case, test
        // that extensions match in any case.
        fs::copy_file(Portrait, Path("P.BMP"));
        Write("i.ico", TinyIcon());
        Write("I.IcO", TinyIcon());
        // Known extensions but too few bytes, so the failure must come from the reader of that
        // format.
        Write("broken.bmp", {'B', 'M', 1, 2, 3});
        Write("broken.ico", {1, 2, 3});
        // A single byte with an extension no reader claims: the extension is refused before the
        // content matters.
        Write("x.png", {1});
    }
    void TearDown() override { fs::remove_all(Folder); }

    [[nodiscard]] std::string Path(const std::string& Name) const { return (Folder / Name).string(); }
    void Write(const std::string& Name, const std::vector<uint8_t>& Bytes) const {
        // Binary mode keeps the bytes as given; the temporary stream closes at the end of the
        // statement, so the file is complete before any test loads it.
        std::ofstream(Path(Name), std::ios::binary)
            .write(reinterpret_cast<const char*>(Bytes.data()), std::streamsize(Bytes.size()));
    }

    fs::path Folder;
};

// LoadError returns the message of the vcl Exception a load raises; a load that succeeds records a
// failure and gives an empty string, while other exception types propagate.
std::string LoadError(TPicture& Picture, const std::string& FileName) {
    try {
        Picture.LoadFromFile(FileName);
    } catch (const Exception& E) {
        return E.Message();
    }
    ADD_FAILURE() << FileName << " loaded";
    return {};
}

TEST_F(PictureFiles, ChoosesTheGraphicByExtensionInAnyCase) {
    const std::vector<std::pair<std::string, std::string>> Cases = {
        {"p.bmp", "TBitmap"}, {"P.BMP", "TBitmap"}, {"i.ico", "TIcon"}, {"I.IcO", "TIcon"}};
    for (const auto& [Name, ClassName] : Cases) {
        TPicture Picture;
        Picture.LoadFromFile(Path(Name));
        ASSERT_NE(Picture.Graphic(), nullptr) << Name;
        EXPECT_EQ(Picture.Graphic()->ClassName(), ClassName) << Name;
        // Bitmaps are 32 wide and the icons 1 wide, so the width also shows the right file was
        // read.
        EXPECT_EQ(Picture.Width(), ClassName == "TBitmap" ? 32 : 1) << Name;
    }
}

TEST_F(PictureFiles, UnknownExtensionsAreNamedWithoutTheirDot) {
    const std::vector<std::pair<std::string, std::string>> Cases = {
        {"x.png", "png"}, {"archive.tar.GZ", "GZ"}, {"noextension", ""}, {"dotted.dir/noextension", ""}};
    for (const auto& [Name, Extension] : Cases) {
        TPicture Picture;
        EXPECT_EQ(LoadError(Picture, Path(Name)), "Unknown picture file extension (." + Extension + ")")
            << Name;
        EXPECT_EQ(Picture.Graphic(), nullptr);
    }
}

TEST_F(PictureFiles, FailedLoadKeepsTheOldGraphicAndDoesNotNotify) {
    TPicture Picture;
    Picture.LoadFromFile(Path("p.bmp"));
    const TGraphic* Old = Picture.Graphic();
    int Changes = 0;
    Picture.SetOnChange([&](TObject* Sender) {
        EXPECT_EQ(Sender, &Picture);
        ++Changes;
    });

    // rfind at position 0 checks only that the message starts with the reader's prefix; what
    // follows is not fixed here.
    EXPECT_EQ(LoadError(Picture, Path("broken.bmp")).rfind("Bitmap file: ", 0), 0u);
    EXPECT_EQ(LoadError(Picture, Path("broken.ico")).rfind("Icon file: ", 0), 0u);
    EXPECT_EQ(LoadError(Picture, Path("x.png")), "Unknown picture file extension (.png)");
    const std::string Missing = LoadError(Picture, Path("missing.bmp"));
    // find rather than equality, since more text may follow the quoted path.
    EXPECT_NE(Missing.find("Cannot open file \"" + Path("missing.bmp") + "\""), std::string::npos) << Missing;

    EXPECT_EQ(Picture.Graphic(), Old);
    EXPECT_EQ(Picture.Width(), 32);
    // None of the four failed loads notified; only the successful icon load below does.
    EXPECT_EQ(Changes, 0);
    Picture.LoadFromFile(Path("i.ico"));
    EXPECT_EQ(Changes, 1);
}

// A FIFO without a writer would block a plain open for ever; a directory or a device has nothing to
// read as a picture. Every reader refuses them at once, naming what they are. A reader that blocks
// anyway is set free (a writer opens and closes the FIFO) so the test fails instead of hanging.
TEST_F(PictureFiles, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
    // A FIFO with no writer, under both known extensions.
    ASSERT_EQ(::mkfifo(Path("pipe.bmp").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(Path("pipe.ico").c_str(), 0600), 0);
    fs::create_directory(Folder / "folder.bmp");
    // /dev/null is reached through a symlink, so the refusal must look at what the link points to.
    fs::create_symlink("/dev/null", Folder / "null.ico");
    const std::string Fifo = "it is a FIFO (named pipe), not a regular file";
    const std::vector<std::pair<std::string, std::string>> Files = {
        {"pipe.bmp", Fifo},
        {"pipe.ico", Fifo},
        {"folder.bmp", "it is a directory"},
        {"null.ico", "it is a device, not a regular file"}};
    using TLoad = std::function<void(const std::string&)>;
    const std::vector<std::pair<std::string, TLoad>> Readers = {
        {"TBitmap", [](const std::string& F) { TBitmap().LoadFromFile(F); }},
        {"TIcon", [](const std::string& F) { TIcon().LoadFromFile(F); }},
        {"TPicture", [](const std::string& F) { TPicture().LoadFromFile(F); }},
        {"ReadFileBytes", [](const std::string& F) { (void)ReadFileBytes(F); }}};
    // Every reader is tried against every file.
    for (const auto& [Reader, Load] : Readers)
        for (const auto& [Name, Reason] : Files) {
            const std::string File = Path(Name);
            // The load runs on its own thread, so a blocking open cannot hang the test thread;
            // File is captured by value, and Load outlives the future because get is called within
            // the same iteration.
            auto Result = std::async(std::launch::async, [&Load, File]() -> std::string {
                try {
                    Load(File);
                } catch (const Exception& E) {
                    return E.Message();
                }
                return "loaded";
            });
            if (Result.wait_for(std::chrono::seconds(3)) != std::future_status::ready) {
                ADD_FAILURE() << Reader << " blocked on " << Name;
                // A non-blocking write-side open only succeeds while a reader has the FIFO open,
                // so it is retried every 50 ms; each success lets a reader blocked in open go on.
                while (Result.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
                    if (const int Writer = ::open(File.c_str(), O_WRONLY | O_NONBLOCK); Writer >= 0)
                        ::close(Writer);
            }
            EXPECT_EQ(Result.get(), "Cannot open file \"" + File + "\": " + Reason) << Reader;
        }
}

TEST_F(PictureFiles, SavesTheHeldGraphicInItsOwnFormat) {
    TPicture Picture;
    Picture.LoadFromFile(Path("i.ico"));
    Picture.SaveToFile(Path("copy.ico"));
    // The icon must come back byte for byte; the bitmap below is compared by its pixels after a
    // reload.
    EXPECT_EQ(ReadFileBytes(Path("copy.ico")), TinyIcon());

    Picture.LoadFromFile(Path("p.bmp"));
    Picture.SaveToFile(Path("copy.bmp"));
    TPicture Again;
    Again.LoadFromFile(Path("copy.bmp"));
    EXPECT_TRUE(imagetest::ImagesEqual(*Picture.Bitmap(), *Again.Bitmap(), "picture-save-load"));
}

TEST(Picture, BitmapReplacesAnotherGraphicByAnEmptyBitmap) {
    TPicture Picture;
    TIcon Icon;
    Icon.LoadFromBytes(TinyIcon());
    Picture.SetGraphic(&Icon);
    int Changes = 0;
    Picture.SetOnChange([&](TObject*) { ++Changes; });

    TBitmap* Bitmap = Picture.Bitmap();
    ASSERT_NE(Bitmap, nullptr);
    EXPECT_TRUE(Bitmap->Empty());
    EXPECT_EQ(Picture.Graphic(), Bitmap);
    EXPECT_EQ(Changes, 1);
    // A second call on a picture that already holds a bitmap returns the same object and sends no
    // change.
    EXPECT_EQ(Picture.Bitmap(), Bitmap); // already a bitmap: kept, no notification
    EXPECT_EQ(Changes, 1);
    // The icon keeps its width of 1, so replacing the picture's graphic did not touch it.
    EXPECT_EQ(Icon.Width(), 1); // the picture held a copy
}

TEST(Picture, SetGraphicAndAssignStoreCopies) {
    TBitmap Bitmap;
    Bitmap.LoadFromFile(Portrait);
    TPicture Picture;
    int Changes = 0;
    Picture.SetOnChange([&](TObject*) { ++Changes; });
    Picture.SetGraphic(&Bitmap);
    ASSERT_NE(Picture.Graphic(), nullptr);
    EXPECT_NE(Picture.Graphic(), &Bitmap);
    Bitmap.SetSize(1, 1);
    // Resizing the source bitmap leaves the picture's copy at 32 x 32.
    EXPECT_EQ(Picture.Width(), 32);

    TPicture Other;
    Other.Assign(&Picture);
    EXPECT_NE(Other.Graphic(), Picture.Graphic());
    EXPECT_EQ(Other.Height(), 32);
    Picture.Assign(nullptr);
    EXPECT_EQ(Picture.Graphic(), nullptr);
    EXPECT_EQ(Picture.Width(), 0);
    // SetGraphic and Assign(nullptr) each notified once; Other.Assign changes Other, whose handler
    // is not set.
    EXPECT_EQ(Changes, 2);
}

// ---------------------------------------------------------------------------------------------------
// Streams

// Claims to hold 1 GiB but holds nothing: a reader must refuse it from its length alone.
class THugeStreamBuffer : public std::streambuf {
  protected:
    pos_type seekoff(off_type Offset, std::ios_base::seekdir Dir, std::ios_base::openmode) override {
        // Positions are reckoned against a made-up size of 1 GiB, so seeking to the end reports
        // that length without any data behind it.
        FPosition = Dir == std::ios_base::beg   ? Offset
                    : Dir == std::ios_base::end ? Size + Offset
                                                : FPosition + Offset;
        return FPosition;
    }
    pos_type seekpos(pos_type Position, std::ios_base::openmode) override { return FPosition = Position; }
    // Any attempt to read a byte fails the test: the size check has to come first.
    int_type underflow() override {
        ADD_FAILURE() << "the stream was read";
        return traits_type::eof();
    }

  private:
    static constexpr off_type Size = off_type(1) << 30;
    off_type FPosition = 0;
};

TEST(GraphicStreams, StreamsOverTheLimitAreRefusedBeforeReading) {
    THugeStreamBuffer Buffer;
    std::istream Stream(&Buffer);
    TBitmap Bitmap;
    Bitmap.LoadFromFile(Portrait);
    try {
        Bitmap.LoadFromStream(Stream);
        ADD_FAILURE() << "loaded";
    } catch (const Exception& E) {
        // 1 GiB exceeds the 512 MiB limit; the bitmap keeps its old 32 x 32 image.
        EXPECT_EQ(E.Message(), "Graphic file is larger than the limit of 512 MiB");
    }
    EXPECT_EQ(Bitmap.Width(), 32);
}

TEST(GraphicStreams, ReadFromTheCurrentPositionToTheEnd) {
    TBitmap Bitmap;
    Bitmap.LoadFromFile(Portrait);
    std::stringstream Stream;
    Stream << "header";
    Bitmap.SaveToStream(Stream);
    // Six is the length of "header", so the load must start at the current position, not at the
    // start of the stream.
    Stream.seekg(6);
    TBitmap Copy;
    Copy.LoadFromStream(Stream);
    EXPECT_TRUE(imagetest::ImagesEqual(Bitmap, Copy, "stream-round-trip"));
}

TEST(GraphicStreams, FilesThatCannotBeOpenedAreNamed) {
    const std::string Folder = fs::temp_directory_path().string();
    // Rethrowing inside EXPECT_THROW checks both the exception type and its message.
    EXPECT_THROW(
        {
            try {
                (void)ReadFileBytes(Folder);
            } catch (const Exception& E) {
                EXPECT_EQ(E.Message(), "Cannot open file \"" + Folder + "\": it is a directory");
                throw;
            }
        },
        Exception);
}

// ---------------------------------------------------------------------------------------------------
// Form data

const TPropInfo& DataProperty(const TPersistent& Object) {
    const TPropInfo* Data = Object.ClassInfo().FindProperty("Data");
    // A missing or non-binary Data property is a broken test setup, not a vcl error, hence
    // std::runtime_error.
    if (!Data || Data->Kind != TPropKind::Binary) throw std::runtime_error("no binary Data property");
    return *Data;
}

TEST(GraphicData, BitmapDataIsLengthAndFile) {
    TBitmap Bitmap;
    const TPropInfo& Data = DataProperty(Bitmap);
    EXPECT_FALSE(Data.Stored(Bitmap));
    // An empty bitmap is not stored; its data is a zero length field alone, so Hex asked for 8
    // bytes prints only the 4 present.
    EXPECT_EQ(Hex(Data.GetBinary(Bitmap), 8), "00000000");

    Bitmap.LoadFromFile(Portrait);
    EXPECT_TRUE(Data.Stored(Bitmap));
    const std::vector<uint8_t> Bytes = Data.GetBinary(Bitmap);
    // A 4-byte length field followed by the bitmap file; the ten bytes shown cover that field and
    // the first six bytes of the file.
    ASSERT_EQ(Bytes.size(), 4u + 0xC36);
    EXPECT_EQ(Hex(Bytes, 10), "360C0000424D360C0000");

    TBitmap Copy;
    Data.SetBinary(Copy, Bytes);
    EXPECT_TRUE(imagetest::ImagesEqual(Bitmap, Copy, "bitmap-data"));
    // A zero length field leaves the bitmap empty.
    Data.SetBinary(Copy, {0, 0, 0, 0});
    EXPECT_TRUE(Copy.Empty());
}

TEST(GraphicData, PictureDataIsClassNameThenTheClassesData) {
    TPicture Picture;
    const TPropInfo& Data = DataProperty(Picture);
    EXPECT_FALSE(Data.Stored(Picture));

    Picture.LoadFromFile(Portrait);
    EXPECT_TRUE(Data.Stored(Picture));
    const std::vector<uint8_t> Bytes = Data.GetBinary(Picture);
    EXPECT_EQ(Hex(Bytes, 18), "07544269746D6170360C0000424D360C0000");
    // 8 is the length byte plus the seven characters of "TBitmap"; after them comes the bitmap's
    // own Data layout: a length field and the file.
    EXPECT_EQ(Bytes.size(), 8u + 4 + 0xC36);

    TPicture Copy;
    int Changes = 0;
    Copy.SetOnChange([&](TObject*) { ++Changes; });
    Data.SetBinary(Copy, Bytes);
    ASSERT_NE(dynamic_cast<TBitmap*>(Copy.Graphic()), nullptr);
    EXPECT_TRUE(imagetest::ImagesEqual(*Picture.Bitmap(), *Copy.Bitmap(), "picture-data"));
    // SetBinary replaced the graphic with a single change notification.
    EXPECT_EQ(Changes, 1);

    TIcon Icon;
    Icon.LoadFromBytes(TinyIcon());
    Picture.SetGraphic(&Icon);
    std::vector<uint8_t> Expected = {5, 'T', 'I', 'c', 'o', 'n'};
    const std::vector<uint8_t> IconFile = TinyIcon();
    Expected.insert(Expected.end(), IconFile.begin(), IconFile.end());
    // For an icon, the class's data is the icon file itself with no length field in front.
    EXPECT_EQ(Data.GetBinary(Picture), Expected);
    Data.SetBinary(Copy, Expected);
    EXPECT_EQ(Copy.Graphic()->ClassName(), "TIcon");
    EXPECT_EQ(Copy.Graphic()->SaveToBytes(), TinyIcon());

    // An empty class name with nothing after it leaves the picture without a graphic.
    Data.SetBinary(Copy, {0});
    EXPECT_EQ(Copy.Graphic(), nullptr);
}

TEST(GraphicData, BadPictureDataRaisesAndKeepsTheGraphic) {
    // Errors come from three layers in turn: the picture's class name, the bitmap's length field,
    // then the bitmap file itself.
    const std::vector<std::pair<std::vector<uint8_t>, std::string>> Cases = {
        {{}, "Picture data: the class name is missing"},
        {{9, 'T', 'B'}, "Picture data: the 9-character class name is cut off"},
        {{0, 7, 'T'}, "Picture data: 2 bytes follow an empty class name"},
        {{9, 'T', 'M', 'e', 't', 'a', 'f', 'i', 'l', 'e'}, "Picture data: unknown graphic class 'TMetafile'"},
        {{7, 'T', 'B', 'i', 't', 'm', 'a', 'p', 1, 0},
         "Bitmap data: 2 bytes are too short for the length field"},
        {{7, 'T', 'B', 'i', 't', 'm', 'a', 'p', 9, 0, 0, 0, 'B', 'M'},
         "Bitmap data: the length field says 9 bytes but 2 follow"},
        {{7, 'T', 'B', 'i', 't', 'm', 'a', 'p', 2, 0, 0, 0, 'B', 'M'},
         "Bitmap file: 2 bytes are too short for a bitmap header"},
    };
    TPicture Picture;
    Picture.LoadFromFile(Portrait);
    const TGraphic* Old = Picture.Graphic();
    for (const auto& [Bytes, Message] : Cases) {
        try {
            DataProperty(Picture).SetBinary(Picture, Bytes);
            ADD_FAILURE() << Message;
        } catch (const Exception& E) {
            EXPECT_EQ(E.Message(), Message);
        }
        // Whichever layer refuses the data, the graphic loaded before stays in place.
        EXPECT_EQ(Picture.Graphic(), Old);
    }
}

} // namespace
