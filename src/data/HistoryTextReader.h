#pragma once

#include "data/Draw.h"
#include "data/DrawCalendar.h"
#include "data/HistoryFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads a history text piece by piece, as a file is read: each piece is the bytes the last one left unread
// and the bytes read after them. Whole lines are read as they come, so a piece of any size holds all that
// must be kept of the file. Gives the same draws and the same fault as the text read in one piece.
class HistoryTextReader {
  public:
    // expectedBytes, when known, sizes the archive ahead.
    HistoryTextReader(std::string fileName, std::size_t expectedBytes);

    // Reads the whole lines at the start of `piece`, and when it is the last piece all of it; returns the
    // bytes read. Reads nothing once a fault is found.
    std::size_t Read(std::string_view piece, bool last);
    bool Faulted() const { return m_fault.has_value(); }
    // The draws, or the fault; after the last piece.
    HistoryReadResult Finish();

  private:
    std::size_t Fail(int line, std::string reason);

    std::string m_fileName;
    std::vector<Draw> m_archive;
    std::optional<HistoryFault> m_fault;
    DrawDateWalk m_walk;
    bool m_headerRead = false;
    int m_lineNumber = 1; // the line last read; the header is line 1
};
