/*
 * The meter control is loaded from its library and checked through its messages, its exported
 * functions and the pixels it paints. The fixture loads the library before each test, and the
 * window class exists only while the library is loaded, so CreateMeter depends on that member.
 * Pictures of the window are saved to a file and read back to count the filled part.
 */
#include "meter/meter.h"

#include <gtest/gtest.h>

#include "meter/entry_points.h"
#include "platform/automation/automation.h"
#include "platform/surface.h"
#include "platform/system.h"
#include "support/temp_dir.h"
#include "support/user.h"

namespace {

class Meter : public testing::Test {
  protected:
    Library library{ProgramDirectory() / kMeterLibrary};
};

// The width of 102 less a frame of one pixel on each side leaves 100, so a count of filled pixels
// reads as a percentage.
Window CreateMeter() {
    RegisterClass({.name = "MeterHost", .procedure = DefWindowProc});
    const Window host = CreateWindow("MeterHost", {.kind = WindowKind::kPopup, .rect = {0, 0, 200, 50}});
    return CreateWindow(kMeterClass, {.parent = host, .rect = {0, 0, 102, 20}});
}

// Of the 100 pixels inside the frame.
int FilledPixels(Window meter) {
    automation::SaveWindowPicture(meter, TempPath("meter.png"));
    const Bitmap picture = Bitmap::FromImageFile(FileBytes(TempPath("meter.png")));
    int filled = 0;
    for (int x = 0; x < picture.GetSize().width; ++x) {
        // Row 10 is in the middle of the height of 20, clear of the frame above and below.
        filled += picture.GetPixel({x, 10}) == GetSysColor(SystemColor::kHighlight);
    }
    return filled;
}

}  // namespace

TEST_F(Meter, ShowsItsShareAtOnceWhateverTheNumbers) {
    const Window meter = CreateMeter();
    UpdateWindow(meter);
    EXPECT_EQ(FilledPixels(meter), 50);
    const struct {
        int64_t range, position;
        int filled;
    } cases[] = {{3, 2, 66}, {0, 5, 0}, {10, 99, 100}, {10, -1, 0}, {4'000'000'000, 3'000'000'000, 75}};
    for (const auto& c : cases) {
        SetMeterRange(meter, c.range);
        SetMeterPosition(meter, c.position);
        // No UpdateWindow comes between the setting and the picture, so the new share must show
        // without one.
        EXPECT_EQ(FilledPixels(meter), c.filled) << c.position << " of " << c.range;
    }
    DestroyWindow(meter);
}

TEST_F(Meter, TheClassLivesAsLongAsTheLibrary) {
    // This second load ends at once, and the class must survive it because the fixture still holds
    // the library.
    EXPECT_TRUE(Library(ProgramDirectory() / kMeterLibrary));
    const Window meter = CreateMeter();
    EXPECT_TRUE(meter);
    DestroyWindow(meter);
    library = {};
    EXPECT_FALSE(CreateMeter());
    EXPECT_FALSE(Library(ProgramDirectory() / "missing.so"));
}

// A library cut short, as an interrupted copy leaves it, is refused: loaded, it would bring the process down.
TEST_F(Meter, ALibraryCutShortIsRefused) {
    const std::string whole = FileBytes(ProgramDirectory() / kMeterLibrary);
    for (const size_t length : {size_t{0}, size_t{100}, size_t{3000}, whole.size() / 2}) {
        const Path cut = MakeFile(TempPath("cut" + std::to_string(length) + ".so"), whole.substr(0, length));
        EXPECT_FALSE(Library(cut)) << length << " of " << whole.size() << " bytes";
    }
}

TEST_F(Meter, KeepsItsFourValues) {
    const Window meter = CreateMeter();
    // The number that sets a value comes first in each pair, which in the last one is the higher
    // of the two. The value written below does not fit in 32 bits, so a shortened one would show.
    const struct {
        int set, get;
        int64_t initial;
    } values[] = {{0, 1, 100}, {2, 3, 50}, {4, 5, 0xFF0000}, {7, 6, 0xFFFFFF}};
    for (const auto& value : values) {
        EXPECT_EQ(SendMessage(meter, {.id = UserMessage(value.get)}), value.initial);
        SendMessage(meter, {.id = UserMessage(value.set), .value = 5'000'000'000});
        EXPECT_EQ(SendMessage(meter, {.id = UserMessage(value.get)}), 5'000'000'000);
    }
    DestroyWindow(meter);
}

TEST_F(Meter, DescribesItselfToADialogEditor) {
    const CTLINFO& info = *library.Find<decltype(METERINFO)>("METERINFO")();
    EXPECT_EQ(info.className, "KV Meter");
    ASSERT_EQ(info.types.size(), 1u);
    EXPECT_EQ(info.types[0].size, (Size{40, 12}));
    // The text starts filled to prove that the call empties it.
    std::string names = "stale";
    EXPECT_EQ(library.Find<decltype(METERFLAGS)>("METERFLAGS")(0, names), 0);
    EXPECT_EQ(names, "");
}

TEST_F(Meter, TheStyleDialogStaysUntilTheEditorTakesTheId) {
    // The first function turns a typed name into an id, or nothing if it is unknown, and the
    // second turns an id into text. An empty name greys OK, and "bad" keeps the dialog open until
    // Cancel, so the id stays 7.
    CTLSTYLE style{.id = 7};
    const auto edit = [&](std::string_view script) {
        const ScriptedUser user(script);
        return library.Find<decltype(METERSTYLE)>("METERSTYLE")(
            {}, style, [](const std::string& text) { return text == "ID_BAR" ? std::optional(42) : std::nullopt; },
            [](int id) { return std::to_string(id); });
    };
    EXPECT_FALSE(edit("expect control 100 \"7\"\nset 100\nexpect usable 1 false\nset 100 bad\npress 1\npress 2"));
    EXPECT_EQ(style.id, 7);
    EXPECT_TRUE(edit("set 100 ID_BAR\npress 1"));
    EXPECT_EQ(style.id, 42);
}
