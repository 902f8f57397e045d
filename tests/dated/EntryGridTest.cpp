// Picking numbers on the data-entry grid, the five slots they fill, and the archive an entry makes.

#include "dated/EntryGrid.h"
#include "data/DrawHistory.h"
#include "data/HistoryFile.h"
#include "dated/EntrySaving.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace {

// What a left click at a point picks: nothing outside the click area.
int Picked(int x, int y) {
    // Two checks can give 0. A point outside the click area never reaches EntryGridNumber, while
    // one inside it may still lie in no column, as x 279 does below.
    return InEntryClickArea(x, y) ? EntryGridNumber(x, y) : 0;
}

TEST(EntryGrid, ClicksPickTheNumberOfTheirCell) {
    struct Case {
        int x, y, number;
    };
    // Numbers run down the columns, seven to each: the third row of column 2, counted from 0, is 2
    // * 7 + 3 = 17, picked at (176, 237). The pairs x 114 and 115, y 178 and 179 straddle a cell
    // border, so a border moved by one pixel fails.
    const Case cases[] = {
        {100, 150, 1}, {100, 400, 7},  {250, 150, 29}, {250, 400, 35},
        {74, 143, 1},  {278, 410, 35}, {176, 237, 17}, {258, 198, 30},
        {114, 150, 1}, {115, 150, 8},  {100, 178, 1},  {100, 179, 2}, // the cells, not the frames
        {73, 150, 0},  {280, 150, 0},  {100, 142, 0},  {100, 411, 0}, // outside the click area
        {279, 150, 0}, {279, 400, 0},                                 // in the area, but column 5
    };
    for (const Case& c : cases)
        EXPECT_EQ(Picked(c.x, c.y), c.number) << c.x << ", " << c.y;
    // The point a paint sets so that its redraw applies no click.
    EXPECT_EQ(EntryGridNumber(1000, 0), 0);
}

TEST(EntryGrid, TogglingKeepsTheSlotsAscendingAndDistinct) {
    struct Case {
        const char* name;
        EntrySlots start;
        std::initializer_list<int> clicks;
        EntrySlots slots;
        bool complete;
    };
    // A free slot holds 0, so free slots sort to the front. With all five taken, a new number is
    // ignored until one is deselected: in {1, 31, 1} the first 1 finds no room, 31 frees a slot
    // and the second 1 takes it.
    const Case cases[] = {
        {"the next draw, five numbers", {0, 0, 0, 0, 0}, {30, 2, 17, 9, 25}, {2, 9, 17, 25, 30}, true},
        {"deselecting one", {7, 11, 12, 21, 31}, {12}, {0, 7, 11, 21, 31}, false},
        {"then another instead", {7, 11, 12, 21, 31}, {12, 5}, {5, 7, 11, 21, 31}, true},
        {"a sixth is not taken", {7, 11, 12, 21, 31}, {1}, {7, 11, 12, 21, 31}, true},
        {"a number twice is none", {0, 0, 0, 0, 0}, {3, 3}, {0, 0, 0, 0, 0}, false},
        {"free again after a deselection", {7, 11, 12, 21, 31}, {1, 31, 1}, {1, 7, 11, 12, 21}, true},
        {"a stored draw out of order is sorted by a click",
         {21, 24, 27, 26, 31},
         {24},
         {0, 21, 26, 27, 31},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntrySlots slots = c.start;
        for (int n : c.clicks)
            ToggleEntry(slots, n);
        EXPECT_EQ(slots, c.slots);
        EXPECT_EQ(IsEntryComplete(slots), c.complete);
    }
}

TEST(EntryGrid, ToggleTellsWhatItDid) {
    EntrySlots slots{0, 0, 0, 0, 34};
    // This empties the entry, so the numbers 1 to 5 just fill it and 6 is the first to find no
    // room.
    EXPECT_EQ(ToggleEntry(slots, 34), EntryToggle::Deselected);
    for (int n : {1, 2, 3, 4})
        EXPECT_EQ(ToggleEntry(slots, n), EntryToggle::Selected);
    EXPECT_EQ(ToggleEntry(slots, 5), EntryToggle::Selected);
    EXPECT_EQ(ToggleEntry(slots, 6), EntryToggle::Unchanged);
}

Draw Entry() {
    return Draw{{3, 9, 14, 22, 30}};
}

TEST(EntryArchive, ReplacesOneOfTheLast208OrAppendsTheNextDraw) {
    DrawHistory history;
    history.LoadHistory();
    struct Case {
        int selectedRecent;
        std::size_t size;
        int drawIndex;
    };
    // The selection counts from 1 at the oldest of the last 208 draws. With 618 stored, 1 is index
    // 618 - 208 = 410 and 208 is 617; 209 falls one past the end and appends at 618.
    for (Case c : {Case{208, 618, 617}, Case{1, 618, 410}, Case{209, 619, 618}}) {
        SCOPED_TRACE(c.selectedRecent);
        auto archive = ArchiveWithEntry(history, c.selectedRecent, Entry());
        ASSERT_TRUE(archive);
        ASSERT_EQ(archive->size(), c.size);
        // ArchiveDraw is read only where the entry does not stand, so an append never asks the
        // history for index 618, which it lacks.
        for (int k = 0; k < static_cast<int>(c.size); ++k)
            EXPECT_EQ((*archive)[k], k == c.drawIndex ? Entry() : history.ArchiveDraw(k)) << k;
    }
}

TEST(EntryArchive, GrowsNoFurtherThanAHistoryFileMayHold) {
    DrawHistory history;
    for (int count : {MaximumHistoryDraws - 1, MaximumHistoryDraws}) {
        // Only the count matters here, so the draws may all be equal. One below the maximum, an
        // append just reaches it; at the maximum it gives no archive.
        history.RebuildFromArchive(std::vector<Draw>(count, Entry()));
        auto archive = ArchiveWithEntry(history, NextRecentIndex, Entry());
        EXPECT_EQ(archive.has_value(), count < MaximumHistoryDraws) << count;
        // A correction is always possible.
        EXPECT_TRUE(ArchiveWithEntry(history, 208, Entry()));
    }
}

} // namespace
