// Golden pictures are compared by their decoded pixels: a shot written with a palette equals a golden
// written as RGB, and a mismatch names the first pixel that differs.
#include "support/GoldenPicture.h"
#include "platform/Png.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using platform::Bitmap;

class GoldenPicture : public testing::Test {
  protected:
    // The variable is cleared first because a run started with it set would rewrite goldens
    // instead of comparing them. The tests work on a copy in the temporary folder, so the updating
    // test can't touch the committed picture. If the committed file can't be read, the fatal
    // assertion keeps the test body from running with an empty picture.
    void SetUp() override {
        unsetenv("PELK_UPDATE_GOLDENS");
        auto decoded = platform::read_png(m_committed);
        ASSERT_TRUE(decoded) << decoded.error().reason;
        m_picture = std::move(*decoded);
        // The committed goldens are RGB files; the same pixels written now take a palette.
        fs::copy_file(m_committed, m_golden, fs::copy_options::overwrite_existing);
    }
    void TearDown() override { unsetenv("PELK_UPDATE_GOLDENS"); }

    fs::path made(const Bitmap& picture, const std::string& name) const {
        const fs::path file = m_folder / name;
        EXPECT_TRUE(platform::write_png(file, picture));
        return file;
    }

    const fs::path m_committed =
        fs::path(PELK_SOURCE_DIR) / "tests" / "golden" / "platform" / "demo-main.png";
    // Must stay declared before m_golden, whose initialiser builds its path from this folder.
    const test_support::TempFolder m_folder{"golden-picture"};
    const fs::path m_golden = m_folder / "golden.png";
    Bitmap m_picture;
};

TEST_F(GoldenPicture, SamePixelsInAnotherEncodingAreEqual) {
    const fs::path shot = made(m_picture, "shot.png");
    // Guards the premise: if both files had the same bytes, the comparison below would prove
    // nothing about decoding.
    ASSERT_NE(test_support::read_file(shot), test_support::read_file(m_golden))
        << "the shot should be encoded otherwise than the golden";
    EXPECT_EQ(test_support::compare_with_golden(shot, m_golden), "");
}

TEST_F(GoldenPicture, AMismatchNamesTheFirstDifferingPixel) {
    Bitmap changed = m_picture;
    // The first pixel is the first in row order: (300, 200) comes before (7, 401) because its row
    // is higher up, although its column is further right.
    changed.set_pixel(300, 200, {1, 2, 3});
    changed.set_pixel(7, 401, {4, 5, 6});
    const fs::path shot = made(changed, "shot.png");
    const platform::Color was = m_picture.pixel(300, 200);
    const std::string first = "2 pixels differ, the first at (300, 200) is (1, 2, 3), expected (" +
                              std::to_string(was.red) + ", " + std::to_string(was.green) + ", " +
                              std::to_string(was.blue) + ")";
    const std::string result = test_support::compare_with_golden(shot, m_golden);
    EXPECT_NE(result.find(first), std::string::npos) << result;
    EXPECT_NE(result.find(shot.string()), std::string::npos) << result;
    EXPECT_NE(result.find(m_golden.string()), std::string::npos) << result;

    // Both bitmaps hold six pixels, so a check of the pixel count alone would miss that the shapes
    // differ.
    EXPECT_EQ(test_support::picture_difference(Bitmap(3, 2), Bitmap(2, 3)), "size 3x2, expected 2x3");
    // A missing golden and a missing shot are reported with different words, so the reader knows
    // which side to make.
    EXPECT_NE(test_support::compare_with_golden(shot, m_folder / "missing.png").find("no golden picture"),
              std::string::npos);
    EXPECT_NE(test_support::compare_with_golden(m_folder / "missing.png", m_golden).find("made no picture"),
              std::string::npos);
}

// Re-making the goldens rewrites only those whose pixels changed, so an unchanged golden keeps its bytes.
TEST_F(GoldenPicture, UpdatingRewritesOnlyChangedPictures) {
    // Stays set for the rest of this test; TearDown clears it so that later tests compare again.
    setenv("PELK_UPDATE_GOLDENS", "1", 1);
    const std::string committed = test_support::read_file(m_golden);
    EXPECT_EQ(test_support::compare_with_golden(made(m_picture, "same.png"), m_golden), "");
    // The shot has the same pixels but other bytes, as the first test asserts, so unchanged bytes
    // here mean that the golden was not rewritten.
    EXPECT_EQ(test_support::read_file(m_golden), committed);

    Bitmap changed = m_picture;
    changed.set_pixel(0, 0, {1, 2, 3});
    const fs::path shot = made(changed, "changed.png");
    EXPECT_EQ(test_support::compare_with_golden(shot, m_golden), "");
    // One changed pixel is enough, and the golden then takes the shot's bytes exactly.
    EXPECT_EQ(test_support::read_file(m_golden), test_support::read_file(shot));
}

} // namespace
