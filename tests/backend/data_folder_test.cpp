/*
 * Runs the real server program on data folders that are damaged, in use, missing or being backed
 * up. The start-up tests look at whether the server started, its exit status and its output. The
 * Backup fixture points the devices of BackendFixture at a running server process, lets them write
 * while a second process makes a copy, and then serves that copy in place of the original data.
 * Its checks rest on counts noted before the copy is begun and after the last write is answered.
 */
#include <fstream>

#include "backend_fixture.h"
#include "platform/engine/core/files.h"
#include "records_database.h"
#include "support/server_process.h"

namespace quorbly {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

// Opening for both input and output keeps the rest of the file, where output alone would empty it.
// The bytes run 0, 138, 25, 163 and so on, repeating after 251, so the damage is the same on each
// run and is not a block of zeros.
void overwrite(const fs::path& file, std::uintmax_t at, std::size_t count) {
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekp(static_cast<std::streamoff>(at));
    for (std::size_t written = 0; written < count; ++written) stream.put(static_cast<char>(written * 7919 % 251));
}

TEST(DataFolder, ADatabaseThatCannotBeUsedIsRefusedWithItsNameAndFaultAndOnlyAMissingOneIsMade) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
        const char* fault;
    };
    const Case cases[] = {
        {"empty",
         [](const fs::path& file) {
             std::ofstream{file, std::ios::trunc};
         },
         "the file is empty"},
        {"read-only", [](const fs::path& file) { fs::permissions(file, fs::perms::owner_read); }, "may not write it"},
        {"second page", [](const fs::path& file) { overwrite(file, 4096, 4096); }, "damaged"},
        {"64 KiB in the middle", [](const fs::path& file) { overwrite(file, fs::file_size(file) / 2, 65536); },
         "damaged"},
        {"not a database", [](const fs::path& file) { overwrite(file, 0, 100); }, "not a database"},
    };
    for (const auto& [what, spoil, fault] : cases) {
        // Each case gets a folder of its own, so one kind of damage cannot hide another.
        const TempFolder data;
        fillWithRecords(data.path());
        spoil(data.path() / "backend.db");
        // Port 0 lets the system choose a free port, so runs do not collide.
        const Refused run = runServer({"--listen", "127.0.0.1:0", "--data-dir", data.path()});
        EXPECT_FALSE(run.started) << what;
        // `WIFEXITED` is asked first because an exit status means something only for a process
        // that ended by itself; a crash by signal must not pass for a refusal.
        EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) != 0) << what;
        EXPECT_THAT(run.output, AllOf(HasSubstr((data.path() / "backend.db").string()), HasSubstr(fault))) << what;
    }

    const TempFolder fresh;
    // The folder "new" does not exist yet: a missing database is made, where an empty file in its
    // place was refused above.
    EXPECT_TRUE(runServer({"--listen", "127.0.0.1:0", "--data-dir", fresh.path() / "new"}).started);
}

TEST(DataFolder, ASecondServerOnAFolderInUseIsRefused) {
    ServerProcess first;
    const Refused second = runServer({"--listen", "127.0.0.1:0", "--data-dir", first.dataFolder()});
    EXPECT_FALSE(second.started);
    EXPECT_NE(WEXITSTATUS(second.status), 0);
    EXPECT_THAT(second.output, HasSubstr("another server is serving from " + first.dataFolder().string()));
    EXPECT_TRUE(first.stop());
    // Once the first server has stopped, the same folder is accepted, so the refusal came from the
    // folder being in use and not from its contents.
    EXPECT_TRUE(runServer({"--listen", "127.0.0.1:0", "--data-dir", first.dataFolder()}).started);
}

class Backup : public BackendFixture {
protected:
    // `server` is already running when this body executes, and no device exists yet, so those made
    // by the test connect to the process.
    Backup() { serverAddress = server.address(); }

    ServerProcess server;
};

TEST_F(Backup, TakenWhileWritersRunItHoldsEveryAcknowledgedWriteAndServesThemToTheirDevices) {
    constexpr int kWriters = 8;
    std::vector<TestDevice*> writers;
    std::vector<int> acknowledged(kWriters, 0);
    std::vector<bool> inFlight(kWriters, false);
    for (int writer = 0; writer < kWriters; ++writer) writers.push_back(&newDevice());
    auto path = [](int writer) { return fmt::format("user_progress/writer{}", writer); };
    // Each writer has one write in flight at all times, of a count one above its last acknowledged one.
    auto keepWriting = [&] {
        // Called from inside the conditions given to `runUntil`, so it runs between frames. It
        // starts a write for those writers whose last one has been answered, and its result of
        // false lets the `||` go on to the real condition.
        for (int writer = 0; writer < kWriters; ++writer) {
            if (inFlight[writer]) continue;
            inFlight[writer] = true;
            const int next = acknowledged[writer] + 1;
            // `writer` and `next` are captured by value because the loop has moved on when the
            // answer comes; the vectors are captured by reference and must outlive the writes.
            writers[writer]->hosted.records().set(path(writer), {{"9|cn", next}},
                                                  {*writers[writer], [&, writer, next](const Answer<Json>& answer) {
                                                       ASSERT_TRUE(answer.ok()) << answer.error;
                                                       acknowledged[writer] = next;
                                                       inFlight[writer] = false;
                                                   }});
        }
        return false;
    };
    (void)runUntil([&] { return keepWriting() || std::ranges::min(acknowledged) >= 50; });

    const TempFolder copies;
    const fs::path copy = copies.path() / "backup.db";
    // Noted before the fork, this is the lower bound: whatever was acknowledged by now has to be
    // in the copy. A writer at 52 here and at 60 in the end may be found in the copy with anything
    // from 52 to 60.
    const std::vector<int> beforeBackup = acknowledged;
    const pid_t backup = fork();
    if (backup == 0) {
        const std::string program = programFolder() / "quorbly-server";
        execl(program.c_str(), program.c_str(), "--data-dir", server.dataFolder().c_str(), "--backup", copy.c_str(),
              nullptr);
        // Reached only when the program cannot be started. `_exit` leaves without running the
        // destructors and exit handlers that the child shares with the test.
        _exit(EXIT_FAILURE);
    }
    // The value -1 does not count as a normal exit, so a backup that never ends fails the
    // assertion below. `runUntil` asks once more after the child has been reaped; `waitpid` then
    // fails and leaves `status` alone, which is why that result is not used.
    int status = -1;
    (void)runUntil([&] { return keepWriting() || waitpid(backup, &status, WNOHANG) == backup; });
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::vector<int> afterBackup = acknowledged;
    // `keepWriting` is no longer called, so the open writes run out. After that `acknowledged`
    // covers all that was sent, and it can serve as the upper bound.
    ASSERT_TRUE(runUntil([&] { return std::ranges::none_of(inFlight, std::identity{}); }));

    server.kill();
    // All files go, not just the database, so what is read afterwards can come only from the copy.
    // The server is stopped first, as it would otherwise still hold them open.
    for (const auto& file : fs::directory_iterator(server.dataFolder())) fs::remove(file);
    fs::copy_file(copy, server.dataFolder() / "backend.db");
    server.start();
    for (int writer = 0; writer < kWriters; ++writer) {
        // The devices are the ones from before and keep the address they were made with, so the
        // restarted server has to answer there.
        const Answer<Json> stored = read(*writers[writer], path(writer) + "/9|cn");
        ASSERT_TRUE(stored.ok()) << stored.error;
        EXPECT_GE(stored.value.get<int>(), beforeBackup[writer]);
        EXPECT_LE(stored.value.get<int>(), acknowledged[writer]);
    }
    // The writers went on while the copy was made.
    EXPECT_NE(afterBackup, beforeBackup);
}

TEST(DataFolderBackup, OfAFolderWithoutADatabaseFailsAndMakesNone) {
    const TempFolder empty;
    const Refused run = runServer({"--data-dir", empty.path(), "--backup", empty.path() / "copy.db"});
    EXPECT_NE(WEXITSTATUS(run.status), 0);
    EXPECT_THAT(run.output, HasSubstr("no such file"));
    // The copy would have gone into this same folder, so an empty folder shows that neither a
    // database nor a partial copy was left.
    EXPECT_TRUE(fs::is_empty(empty.path()));
}

}  // namespace
}  // namespace quorbly
