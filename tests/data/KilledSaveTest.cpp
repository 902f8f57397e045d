// Saves killed at random moments, as a crash or a kill -9 would end them.
//
// The normal run kills 300 saves in a few seconds; PELK_KILLS sets another count for a long run, e.g.
//     PELK_KILLS=1000 build/tests/data_tests --gtest_filter='KilledSave.*'
// and PELK_KILL_SEED the seed of the moments (the run prints the seed it used).

#include "data/DrawHistory.h"
#include "data/HistoryFile.h"
#include "data/HistoryLock.h"
#include "data/HistorySave.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

int FromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : otherwise;
}

// A save flushes its file to the disk, which on a real disk takes milliseconds; a killed save is the same on
// a file system in memory, where hundreds of them fit in a few seconds.
std::filesystem::path QuickFolder() {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error) && access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

int TemporaryFilesIn(const std::filesystem::path& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        count += entry.path().filename().string().starts_with(".draws.csv.") ? 1 : 0;
    return count;
}

// A process that holds the lock, as the desktop face does, and saves the two histories in turn without end
// until it is killed. It says once that its first save is done, so that every kill lands among its saves.
class SavingProcess {
  public:
    SavingProcess(const std::filesystem::path& file, const std::vector<Draw>& first,
                  const std::vector<Draw>& second) {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            close(ready[0]);
            auto lock = HistoryLock::Take(file);
            for (long k = 0;; ++k) {
                if (!ReplaceHistoryFile(file, k % 2 == 0 ? first : second))
                    _exit(1);
                if (k == 0 && write(ready[1], "s", 1) != 1)
                    _exit(1);
            }
        }
        close(ready[1]);
        char saved = 0;
        m_ready = m_pid > 0 && read(ready[0], &saved, 1) == 1;
        close(ready[0]);
    }
    ~SavingProcess() { kill(); }
    SavingProcess(const SavingProcess&) = delete;
    SavingProcess& operator=(const SavingProcess&) = delete;

    bool ready() const { return m_ready; }

    // True when the kill ended it, false when it had ended by itself.
    bool kill() {
        if (m_pid <= 0)
            return false;
        ::kill(m_pid, SIGKILL);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

  private:
    pid_t m_pid = -1;
    bool m_ready = false;
};

// After every kill the file and its backup each hold the old history or the new one, whole and loadable;
// the next save, under the lock, leaves no temporary file behind.
TEST(KilledSave, LeavesTheOldHistoryOrTheNewOneAndTheNextSaveCleansUp) {
    const int kills = FromEnvironment("PELK_KILLS", 300);
    const auto seed =
        static_cast<unsigned>(FromEnvironment("PELK_KILL_SEED", std::random_device{}() % 100000));
    const test_support::TempFolder folder("pelk-killed-save", QuickFolder());
    const std::filesystem::path file = folder / "draws.csv";
    DrawHistory history;
    history.LoadHistory();
    const std::vector<Draw> older = history.DrawArchive();
    std::vector<Draw> newer = older;
    newer.push_back(Draw{{3, 9, 14, 22, 30}});
    const std::string olderText = FormatHistoryText(older);
    const std::string newerText = FormatHistoryText(newer);

    ASSERT_TRUE(ReplaceHistoryFile(file, older));
    auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < 5; ++k)
        ASSERT_TRUE(ReplaceHistoryFile(file, older));
    const auto saveTime = (std::chrono::steady_clock::now() - start) / 5;

    std::mt19937 random(seed);
    std::uniform_int_distribution<long long> moment(0, 2 * saveTime.count());
    int leftTemporary = 0;
    for (int k = 0; k < kills; ++k) {
        SavingProcess saving(file, newer, older);
        ASSERT_TRUE(saving.ready()) << "kill " << k;
        std::this_thread::sleep_for(std::chrono::steady_clock::duration(moment(random)));
        ASSERT_TRUE(saving.kill()) << "kill " << k;

        std::string text = test_support::read_file(file);
        ASSERT_TRUE(text == olderText || text == newerText) << "kill " << k << " of seed " << seed;
        const std::string backup = test_support::read_file(BackupFileOf(file));
        ASSERT_TRUE(backup == olderText || backup == newerText) << "kill " << k << " of seed " << seed;
        HistoryReadResult read = ReadHistoryFile(file);
        ASSERT_TRUE(read) << read.error().text();
        ASSERT_TRUE(read.value() == older || read.value() == newer);
        leftTemporary += TemporaryFilesIn(folder.path()) > 0 ? 1 : 0;

        auto lock = HistoryLock::Take(file);
        ASSERT_TRUE(lock);
        ASSERT_TRUE(ReplaceHistoryFile(file, older));
        ASSERT_EQ(TemporaryFilesIn(folder.path()), 0) << "kill " << k;
    }
    std::printf("%d saves killed (seed %u), %d of them part way, leaving a temporary file\n", kills, seed,
                leftTemporary);
    // Most kills land inside a save: the test is worth nothing if none does.
    EXPECT_GT(leftTemporary, 0);
}

} // namespace
