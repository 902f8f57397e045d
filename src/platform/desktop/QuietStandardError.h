#pragma once

namespace platform {

// Standard error sent to /dev/null for as long as this lives. SDL and the libraries under it (Wayland,
// Mesa) print their own complaints while they look for a display; the presenter reports why it has none
// in its own words instead.
class QuietStandardError {
  public:
    QuietStandardError();
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    int m_saved = -1;
};

} // namespace platform
