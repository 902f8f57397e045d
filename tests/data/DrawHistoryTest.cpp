/*
 * Checks that the archive, the ring of 208 slots and the table of recent draws agree, whether the
 * store is rebuilt from an archive or loaded from an image. One helper states the relations
 * between the three, and the tests apply it to several sizes and to the built-in data. The last
 * test goes the other way, from archive to image bytes.
 */
#include "data/DrawHistory.h"
#include "data/HistoryImageLayout.h"

#include <gtest/gtest.h>

namespace {

// A draw that names its own position, so that a test can see which draw landed where.
Draw DrawNumbered(int k) {
    // The offsets 0, 7, 14, 21 and 28 differ modulo 35, so the five numbers are distinct: k = 0
    // gives 1, 8, 15, 22, 29. The pattern repeats every 35 draws, yet draws one ring apart still
    // differ, since 208 leaves 33.
    Draw d;
    for (int i = 0; i < NumbersPerDraw; ++i)
        d.numbers[i] = static_cast<std::uint8_t>((k + 7 * i) % 35 + 1);
    return d;
}

std::vector<Draw> ArchiveOf(int count) {
    std::vector<Draw> archive;
    for (int k = 0; k < count; ++k)
        archive.push_back(DrawNumbered(k));
    return archive;
}

void ExpectInvariants(const DrawHistory& history) {
    int count = history.DrawCount();
    // With fewer draws the archive indexes below would turn negative.
    ASSERT_GE(count, RingSize);
    EXPECT_GE(history.RingLatest(), 1);
    EXPECT_LE(history.RingLatest(), RingSize);
    // The latest slot runs from 1 to 208, never 0: 416 draws are 1 cycle and slot 208, 417 are 2
    // cycles and slot 1.
    EXPECT_EQ(count, history.RingCycles() * RingSize + history.RingLatest());
    for (int s = 1; s <= RingSize; ++s) {
        // The newest archive index that falls on slot s: with 209 draws, slot 1 holds draw 208 and
        // slot 2 still holds draw 1.
        int k = count - 1 - ((count - 1 - (s - 1)) % RingSize);
        EXPECT_EQ(history.RingSlot(s), history.ArchiveDraw(k)) << "slot " << s;
    }
    for (int r = 1; r <= RingSize; ++r)
        EXPECT_EQ(history.RecentDraw(r), history.ArchiveDraw(count - 209 + r)) << "row " << r;
    EXPECT_EQ(history.RecentDraw(NextRecentIndex), Draw{});
}

TEST(DrawHistory, RebuildKeepsTheInvariantsForAnySize) {
    // Sizes on both sides of a wrap: 208 just fills the ring, 209 overwrites its first slot.
    for (int count : {208, 209, 415, 416, 417, 618, 619, 1000}) {
        SCOPED_TRACE(count);
        DrawHistory history;
        history.RebuildFromArchive(ArchiveOf(count));
        EXPECT_EQ(history.DrawCount(), count);
        ExpectInvariants(history);
    }
}

TEST(DrawHistory, RebuildOfTheBuiltInArchiveGivesTheBuiltInStore) {
    DrawHistory loaded;
    loaded.LoadHistory();
    DrawHistory rebuilt;
    rebuilt.RebuildFromArchive(loaded.DrawArchive());
    EXPECT_EQ(rebuilt.RingLatest(), loaded.RingLatest());
    EXPECT_EQ(rebuilt.RingCycles(), loaded.RingCycles());
    for (int s = 1; s <= RingSize; ++s)
        EXPECT_EQ(rebuilt.RingSlot(s), loaded.RingSlot(s));
    for (int r = 1; r <= NextRecentIndex; ++r)
        EXPECT_EQ(rebuilt.RecentDraw(r), loaded.RecentDraw(r));
    // Equal stores could still be wrong alike, so one is also held against its archive.
    ExpectInvariants(loaded);
}

// The step past slot 208 wraps to 1 before the first copy, so a ring whose latest draw is in slot 208
// lists its slots in their own order.
TEST(DrawHistory, LoadWithTheLatestDrawInTheLastSlot) {
    HistoryImageBytes image{};
    image[HistoryImageLayout::RingLatestOffset] = 208;
    image[HistoryImageLayout::RingCyclesOffset] = 1;
    for (int s = 1; s <= RingSize; ++s) {
        Draw d = DrawNumbered(s);
        // Slot s starts at byte 5 * s. The archive part stays zero, so ExpectInvariants would not
        // hold for this image.
        std::copy(d.numbers.begin(), d.numbers.end(), image.begin() + 5 * s);
    }
    DrawHistory history;
    history.LoadHistory(image);
    EXPECT_EQ(history.DrawCount(), 416);
    EXPECT_EQ(history.RecentDraw(1), DrawNumbered(1));
    EXPECT_EQ(history.RecentDraw(208), DrawNumbered(208));
    EXPECT_EQ(history.RecentDraw(209), Draw{});
}

TEST(DrawHistory, WindowTables) {
    DrawHistory history;
    history.LoadHistory();
    const int starts[] = {1, 105, 157, 183, 196, 209};
    const int lengths[] = {208, 104, 52, 26, 13};
    // Each divisor is half the window length, rounded up: 13 gives 7.
    const int divisors[] = {104, 52, 26, 13, 7};
    for (int s = 1; s <= 6; ++s)
        EXPECT_EQ(history.WindowStartTable(s), starts[s - 1]);
    for (int s = 1; s <= 5; ++s) {
        EXPECT_EQ(history.WindowLengthTable(s), lengths[s - 1]);
        EXPECT_EQ(history.WindowStartTable(s), 209 - history.WindowLengthTable(s));
        EXPECT_EQ(history.OverdueDivisors(s), divisors[s - 1]);
    }
}

TEST(HistoryImage, LayoutOfTheBuiltInImage) {
    DrawHistory history;
    history.LoadHistory();
    HistoryImageBytes image = BuildHistoryImage(history.DrawArchive());
    EXPECT_EQ(image.size(), 4156u);
    EXPECT_EQ(image[0], 202);
    EXPECT_EQ(image[1], 2);
    for (std::size_t pad : {2u, 3u, 4u, 1045u, 4143u, 4136u, 4144u, 4150u})
        EXPECT_EQ(image[pad], 0) << pad;
    // The newest draw is stored twice: in the archive, and in ring slot 617 % 208 + 1 = 202.
    EXPECT_EQ(DrawAtOffset(image, 1046 + 5 * 617), history.ArchiveDraw(617));
    EXPECT_EQ(DrawAtOffset(image, 5 * 202), history.ArchiveDraw(617));
    EXPECT_EQ(image[4142], 209);
    EXPECT_EQ(image[4155], 7);
}

} // namespace
