// quorbly-server as its operator runs it: options, signals, stops, backups, a busy or full disk, and its log.
#include <fstream>
#include <sstream>
#include <thread>

#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include "backend/storage/database.h"
#include "backend_fixture.h"
#include "loopback_socket.h"
#include "records_database.h"
#include "support/raw_room_client.h"
#include "support/server_process.h"

namespace quorbly {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// A status of 0 means that no HTTP answer came back.
struct HttpAnswer {
    int status = 0;
    std::string body;
};

// Makes one request on a connection of its own. "Connection: close" makes the server end the
// connection after its answer, which is what lets readToEnd return.
HttpAnswer request(const std::string& address, const std::string& method, const std::string& path,
                   const std::string& body = "", const std::string& credential = "") {
    const LoopbackSocket socket(address);
    const std::string authorization = credential.empty() ? "" : "Authorization: Bearer " + credential + "\r\n";
    socket.write(fmt::format("{} {} HTTP/1.1\r\nHost: test\r\nConnection: close\r\n{}Content-Length: {}\r\n\r\n{}",
                             method, path, authorization, body.size(), body));
    const std::string answer = socket.readToEnd().value_or("");
    if (!answer.starts_with("HTTP/1.1 ")) return {};
    const std::size_t bodyStart = answer.find("\r\n\r\n");
    // "HTTP/1.1 " has nine characters, so "HTTP/1.1 200 OK" gives 200. The body starts after the
    // four characters of the blank line that ends the headers.
    return {std::stoi(answer.substr(9, 3)), bodyStart == std::string::npos ? "" : answer.substr(bodyStart + 4)};
}

// Gives an empty credential when the registration fails, so the failure shows in the first request
// that uses it.
std::string newCredential(const ServerProcess& server) {
    return RawRoomClient::registerDevice(server.address(), "127.0.0.1").value_or("");
}

// Writes the one record that readRecord reads back. fmt turns doubled braces into single ones, so
// 41 is sent as {"path": "user_progress/keeper", "value": {"coins": 41}}.
HttpAnswer writeRecord(const ServerProcess& server, const std::string& credential, int value) {
    return request(server.address(), "POST", "/v1/records/write",
                   fmt::format(R"({{"path": "user_progress/keeper", "value": {{"coins": {}}}}})", value), credential);
}

HttpAnswer readRecord(const ServerProcess& server, const std::string& credential) {
    return request(server.address(), "POST", "/v1/records/read", R"({"path": "user_progress/keeper"})", credential);
}

/// A small tmpfs of its own, so that a test can fill a disk. Mounting needs root.
class SmallDisk {
public:
    // A mount that fails is only remembered, so that the test can skip itself. folder_ is declared
    // before mounted_ and therefore exists when the mount needs its path.
    explicit SmallDisk(std::size_t bytes)
        : mounted_(mount("tmpfs", folder_.path().c_str(), "tmpfs", 0, fmt::format("size={}", bytes).c_str()) == 0) {}
    // A copy would unmount the same folder a second time.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        // Detaching works even while a file on the disk is still open. It runs before folder_ is
        // destroyed, so the folder is a plain one again by then.
        if (mounted_) umount2(folder_.path().c_str(), MNT_DETACH);
    }

    [[nodiscard]] bool mounted() const { return mounted_; }
    [[nodiscard]] const fs::path& path() const { return folder_.path(); }
    [[nodiscard]] fs::path filler() const { return path() / "filler"; }

    /// Leaves not a byte free.
    void fill() const {
        std::ofstream stream(filler(), std::ios::binary);
        const std::string block(4096, 'f');
        // The first write that finds no room puts the stream into a failed state, which ends the
        // loop.
        while (stream.write(block.data(), block.size())) {
        }
    }

private:
    TempFolder folder_;
    bool mounted_;
};

// A macro, because GTEST_SKIP returns from the function that it stands in. Inside a helper it
// would leave the helper and let the test run on.
#define SKIP_WITHOUT_MOUNT(disk) \
    if (!(disk).mounted()) GTEST_SKIP() << "a full disk needs a tmpfs, and this test may not mount one"

// Two equal numbers before and after show that a path still leads to the same file and that no
// other was moved into its place. A file that cannot be examined gives 0.
ino_t inodeOf(const fs::path& file) {
    struct stat status {};
    return stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

/// As in "2026-12-23T10:00:00.000Z quorbly-server: what happened".
bool stampedInUtc(const std::string& line) {
    // A "d" stands for any digit, and every other character for itself. This works because the
    // program's name has no "d" in it.
    constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:dd.dddZ quorbly-server: ";
    // A line no longer than the shape has a stamp but says nothing, so it does not count.
    if (line.size() <= kShape.size()) return false;
    for (std::size_t at = 0; at < kShape.size(); ++at) {
        // Without the cast a byte above 127 could reach isdigit as a negative number, for which
        // its behaviour is undefined.
        const bool digit = std::isdigit(static_cast<unsigned char>(line[at])) != 0;
        if (kShape[at] == 'd' ? !digit : line[at] != kShape[at]) return false;
    }
    return true;
}

// Tells an exit with this code from a run that did start and from one ended by a signal.
// WEXITSTATUS means something only once WIFEXITED is true.
bool exitedWith(const Refused& run, int code) {
    return !run.started && WIFEXITED(run.status) && WEXITSTATUS(run.status) == code;
}

TEST(ServerOptions, EachSlipIsRefusedWithTheOptionOrAddressAtFault) {
    const TempFolder data;
    // Runs for the whole test, so that its port is in use when the last case asks for it.
    const ServerProcess taken;
    const std::string takenAddress = taken.address().substr(taken.address().rfind('/') + 1);
    struct Case {
        std::vector<std::string> arguments;
        std::string fault;
    };
    const Case cases[] = {
        {{"--stop-limit", "120"}, "--stop-limit: 120 has no unit"},
        {{"--stop-limit", "soon"}, "--stop-limit: soon is not a duration"},
        {{"--stop-limit", "5 s"}, "--stop-limit: 5 s is not a duration"},
        {{"--devices-per-address", "-5"}, "--devices-per-address: -5 is below 0"},
        {{"--listen", "127.0.0.1:70000"}, "the port of '127.0.0.1:70000' is out of range"},
        {{"--listen", "127.0.0.1:http"}, "'127.0.0.1:http' is not a numeric HOST:PORT"},
        {{"--listen", takenAddress}, fmt::format("cannot listen on {}: another program listens there", takenAddress)},
    };
    for (const auto& [arguments, fault] : cases) {
        std::vector<std::string> command{"--data-dir", data.path()};
        // Port 0 lets the system choose a free one, so the option under test is the only thing
        // that can be refused.
        if (arguments[0] != "--listen") command.insert(command.end(), {"--listen", "127.0.0.1:0"});
        command.insert(command.end(), arguments.begin(), arguments.end());
        const Refused run = runServer(command);
        EXPECT_FALSE(run.started) << arguments[1];
        EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) != 0) << arguments[1];
        // The message is for the operator, so it must not name a source file of a library.
        EXPECT_THAT(run.output, AllOf(HasSubstr(fault), Not(HasSubstr(".hpp")))) << arguments[1];
    }

    for (const char* limit : {"80s", "5s", "1m", "5000ms"}) {
        // All four runs use one data folder in turn, so each must also have let go of it for the
        // next to start.
        EXPECT_TRUE(runServer({"--listen", "127.0.0.1:0", "--data-dir", data.path(), "--stop-limit", limit}).started)
            << limit;
    }
    const Refused help = runServer({"--help"});
    for (const char* variable :
         {"QUORBLY_OPERATOR_TOKEN", "QUORBLY_DICTIONARY_KEY", "QUORBLY_GAME_API_KEY", "QUORBLY_GAME_SECRET_KEY"}) {
        EXPECT_THAT(help.output, HasSubstr(variable));
    }
}

TEST(ServerSignals, OnlyTermAndIntEndItAndNeitherDoesAReaderOfItsOutputThatGoesAway) {
    ServerProcess server;
    // Left to its default action, each of these signals would end the process. The answered
    // request shows that the server is still there.
    for (const int number : {SIGHUP, SIGUSR1, SIGUSR2, SIGPIPE}) {
        server.signal(number);
        EXPECT_EQ(request(server.address(), "GET", "/v1/settings").status, 200) << strsignal(number);
    }
    EXPECT_TRUE(server.stop());

    // Both of its streams go to a reader that stops reading once the server listens, as `| head -1` does.
    int ends[2];
    // The flag closes both ends in the child when it starts the program, while the copies made by
    // dup2 do not carry it and stay open. Otherwise the server would hold the reading end itself,
    // and the pipe would still have a reader after the test closed its own.
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    const TempFolder data;
    const std::string program = programFolder() / "quorbly-server";
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execl(program.c_str(), program.c_str(), "--listen", "127.0.0.1:0", "--data-dir", data.path().c_str(), nullptr);
        // Reached only if the program could not be started. _exit leaves without running the exit
        // handlers that the child inherited from the test.
        _exit(EXIT_FAILURE);
    }
    // With the test's own writing end closed, the loop below ends if the server dies before it has
    // written a line, instead of waiting for ever.
    close(ends[1]);
    std::string output;
    for (char c = 0; read(ends[0], &c, 1) == 1 && c != '\n';) output += c;
    // From here on, each line that the server writes goes to a pipe without a reader, which raises
    // SIGPIPE or fails the write.
    close(ends[0]);
    ASSERT_THAT(output, HasSubstr("Listening on http://"));
    const std::string address = output.substr(output.find("http://"));
    // The stop logs its lines to nobody.
    EXPECT_EQ(request(address, "GET", "/v1/settings").status, 200);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    // A server killed by SIGPIPE during its stop would show up here as ended by a signal instead
    // of having exited with 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "its exit status");
}

// Runs the fixture's players against a real server process instead of the embedded backend. The
// address has to be set before the first player is made, which is why the constructor does it.
class ServerStop : public BackendFixture {
protected:
    explicit ServerStop(std::vector<std::string> arguments = {"--stop-limit", "1s"}) : server(std::move(arguments)) {
        serverAddress = server.address();
    }

    // Returns once ann's room has both players, since the server waits at its stop only for races
    // in progress.
    void startRace() {
        Player& ann = newPlayer("ann");
        newPlayer("bob");
        ASSERT_TRUE(runUntil([&] { return ann.room.users.size() == 2; }));
    }

    ServerProcess server;
};

TEST_F(ServerStop, CutShortByItsLimitSaysSoAndExitsWithAFailingStatus) {
    startRace();
    // The race goes on for longer than the limit of 1 s, so the server gives up on it. Status 3
    // tells this apart from a stop that let every race end.
    EXPECT_EQ(server.endBy(SIGTERM), 3);
    const std::string log = server.log();
    EXPECT_THAT(log, HasSubstr("stopping on SIGTERM: taking no new players, and waiting up to 1s for the races in 1 "
                               "room to end"));
    EXPECT_THAT(log, HasSubstr("stopped at the stop limit of 1s, with the races in 1 room still going"));
}

TEST_F(ServerStop, WithNoRaceInProgressEndsAtOnceWithStatusZeroAndSaysSo) {
    ASSERT_EQ(request(server.address(), "GET", "/v1/settings").status, 200);
    EXPECT_EQ(server.endBy(SIGINT), 0);
    EXPECT_THAT(server.log(), AllOf(HasSubstr("stopping on SIGINT: no race is in progress"),
                                    HasSubstr("stopped: every race had ended")));
}

TEST(ServerLog, EachLineHasItsTimeAndAFailedRequestNamesTheRequestAndTheClient) {
    // The limit is set to 7 so that the number can be found in the log below.
    ServerProcess server({"--devices-per-address", "7"});
    const std::string credential = newCredential(server);
    ASSERT_EQ(writeRecord(server, credential, 1).status, 200);
    // Removes the table through a second connection while the server runs, so that the next read
    // fails inside the server and not because of the request.
    backend::Database(server.dataFolder() / "backend.db").run("DROP TABLE records");
    EXPECT_EQ(readRecord(server, credential).status, 500);
    ASSERT_TRUE(server.stop());

    const std::string log = server.log();
    EXPECT_THAT(log, HasSubstr(fmt::format("started on {}, with the records in {}", server.address(),
                                           server.dataFolder().string())));
    EXPECT_THAT(log, HasSubstr("7 devices an address an hour"));
    EXPECT_THAT(log, HasSubstr("POST /v1/records/read from 127.0.0.1 failed: no such table: records"));
    EXPECT_THAT(log, HasSubstr("stopping on SIGTERM"));
    std::istringstream lines(log);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) EXPECT_TRUE(stampedInUtc(line)) << line;
    // Keeps the loop from passing on a log that is empty or nearly so.
    EXPECT_GE(count, 4);
}

TEST(ServerLog, ARoomsRequestThatFailsEndsItsConnectionAndIsLoggedWhileTheServerServesOn) {
    ServerProcess server;
    const std::string credential = newCredential(server);
    // Done after the registration, so that the first thing to fail is the connect message.
    backend::Database(server.dataFolder() / "backend.db").run("DROP TABLE owners");
    RawRoomClient client(server.address());
    client.send({{"op", "connect"}, {"user", "ann"}, {"credential", credential}});
    // The connection ends without an answer to the message. The request after it shows that only
    // this connection was lost.
    EXPECT_EQ(client.next(), std::nullopt);
    EXPECT_EQ(request(server.address(), "GET", "/v1/settings").status, 200);
    EXPECT_TRUE(server.stop());
    EXPECT_THAT(server.log(), HasSubstr("a message on /v1/rooms from 127.0.0.1 failed: no such table: owners"));
}

TEST(BusyDatabase, EveryWriteWaitsForAnotherProcessThatHoldsItsWriteLock) {
    ServerProcess server;
    const std::string credential = newCredential(server);
    ASSERT_EQ(writeRecord(server, credential, 1).status, 200);

    backend::Database holder(server.dataFolder() / "backend.db");
    // Takes the write lock at once, rather than at the first write, so it is certainly held when
    // the server tries to write.
    holder.run("BEGIN IMMEDIATE");
    holder.run("INSERT INTO records VALUES ('user_progress', 'somebody else', '{}')");
    // Declared after holder, so that even if the test ends early the thread is joined before the
    // connection it uses is destroyed.
    std::jthread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        holder.run("COMMIT");
    });
    // Begins while the lock is still held and must wait for the commit, about 1.5 s later, instead
    // of failing because the database is busy.
    const HttpAnswer written = writeRecord(server, credential, 2);
    EXPECT_EQ(written.status, 200) << written.body;
    release.join();
    EXPECT_THAT(readRecord(server, credential).body, HasSubstr(R"("coins":2)"));
}

TEST(DataFolder, AFirstStartThatFailsOnAFullDiskLeavesNothingThatBlocksTheNext) {
    const SmallDisk disk(256 * 1024);
    SKIP_WITHOUT_MOUNT(disk);
    const fs::path data = disk.path() / "data";
    // Made while there is still room, so that the server fails on its database and not on its
    // folder.
    fs::create_directories(data);
    disk.fill();
    const Refused full = runServer({"--listen", "127.0.0.1:0", "--data-dir", data});
    EXPECT_FALSE(full.started);
    EXPECT_THAT(full.output, HasSubstr((data / "backend.db").string()));

    // Only the filler goes. Whatever the failed start left in the data folder stays there for the
    // next start to cope with.
    fs::remove(disk.filler());
    const Refused next = runServer({"--listen", "127.0.0.1:0", "--data-dir", data});
    EXPECT_TRUE(next.started) << next.output;
}

class Backups : public testing::Test {
protected:
    Backups() {
        credential = newCredential(server);
        // An EXPECT, since an ASSERT returns from its function and so cannot stand in a
        // constructor. The 41 is what later reads look for.
        EXPECT_EQ(writeRecord(server, credential, 41).status, 200);
    }

    [[nodiscard]] fs::path database() const { return server.dataFolder() / "backend.db"; }

    // Runs the program a second time on the data folder of the server that is still serving.
    Refused backUp(const fs::path& copy) const {
        return runServer({"--data-dir", server.dataFolder(), "--backup", copy});
    }

    /// The server goes on serving what it served, from the file that it opened.
    void expectDatabaseUntouched(ino_t inode, const std::string& what) {
        // The content alone would not be enough: a copy moved into the database's place would read
        // the same, while the server went on writing to a file that no longer has a name.
        EXPECT_EQ(inodeOf(database()), inode) << what;
        const HttpAnswer read = readRecord(server, credential);
        EXPECT_THAT(read.body, HasSubstr(R"("coins":41)")) << what;
        EXPECT_EQ(writeRecord(server, credential, 41).status, 200) << what;
    }

    ServerProcess server;
    std::string credential;
    TempFolder elsewhere;
};

TEST_F(Backups, NeverWriteTheServingDatabaseOrTheFilesBesideItUnderAnyName) {
    const fs::path folder = server.dataFolder();
    fs::create_symlink(database(), elsewhere.path() / "link.db");
    fs::create_hard_link(database(), folder / "second-name.db");
    // A backup is first written to a file with ".partial" after its name. This link makes that
    // file the database itself, although "sneaky.db" does not exist and looks harmless.
    fs::create_hard_link(database(), elsewhere.path() / "sneaky.db.partial");
    // The same by a symbolic link, which must not be followed: opening the partial file fails
    // instead.
    fs::create_symlink(database(), elsewhere.path() / "leading.db.partial");
    fs::create_directories(elsewhere.path() / "a folder");
    const ino_t inode = inodeOf(database());
    struct Case {
        fs::path copy;
        std::string fault;
    };
    // The message names the file that the target really is, so a link or a roundabout path is
    // reported under the database's own name.
    const Case cases[] = {
        {database(), "it is " + database().string()},
        {folder / "." / "backend.db", "it is " + database().string()},
        {elsewhere.path() / "link.db", "it is " + database().string()},
        {folder / "second-name.db", "it is " + database().string()},
        {folder / "backend.db-wal", "it is " + (folder / "backend.db-wal").string()},
        {folder / "backend.db-journal", "it is " + (folder / "backend.db-journal").string()},
        {folder / "server.lock", "it is " + (folder / "server.lock").string()},
        {elsewhere.path() / "sneaky.db", "it is " + database().string()},
        {elsewhere.path() / "leading.db", "cannot open"},
        {elsewhere.path() / "a folder", "it is a folder"},
    };
    for (const auto& [copy, fault] : cases) {
        const Refused run = backUp(copy);
        EXPECT_TRUE(exitedWith(run, EXIT_FAILURE)) << copy;
        EXPECT_THAT(run.output, HasSubstr(fmt::format("cannot back up to {}: {}", copy.string(), fault))) << copy;
        expectDatabaseUntouched(inode, copy);
    }
    EXPECT_TRUE(fs::is_empty(elsewhere.path() / "a folder"));
    // One of the cases names this file, and its refusal must not have created it.
    EXPECT_FALSE(fs::exists(folder / "backend.db-journal"));
}

TEST_F(Backups, ToAFileThatAnotherIsWritingIsRefusedAndLeavesTheOthersWorkAlone) {
    const fs::path copy = elsewhere.path() / "nightly.db";
    // Leaves a good earlier copy, which the refused backup further down must not replace.
    ASSERT_TRUE(exitedWith(backUp(copy), EXIT_SUCCESS));
    const ino_t earlier = inodeOf(copy);

    // The other backup, half way through its copy.
    const fs::path partial = elsewhere.path() / "nightly.db.partial";
    const int other = open(partial.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // The lock belongs to this opening of the file, so it keeps out the backup process just as a
    // second backup would.
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    ASSERT_EQ(write(other, "half", 4), 4);
    const Refused run = backUp(copy);
    EXPECT_TRUE(exitedWith(run, EXIT_FAILURE));
    EXPECT_THAT(run.output, HasSubstr(fmt::format("cannot back up to {}: another backup to it is running, and it "
                                                  "holds {}",
                                                  copy.string(), partial.string())));
    EXPECT_EQ(inodeOf(copy), earlier);
    // Still the four bytes of "half", so the refused backup did not empty the file before it found
    // the lock.
    EXPECT_EQ(fs::file_size(partial), 4U);
    // Closing the only descriptor gives up the lock but leaves the half-written file in place.
    close(other);

    // Once it has gone, its leftovers are no obstacle, and the copy restores.
    std::ofstream(elsewhere.path() / "nightly.db.partial-journal") << "stale";
    ASSERT_TRUE(exitedWith(backUp(copy), EXIT_SUCCESS));
    EXPECT_FALSE(fs::exists(partial));
    EXPECT_FALSE(fs::exists(elsewhere.path() / "nightly.db.partial-journal"));
    server.kill();
    fs::copy_file(copy, database(), fs::copy_options::overwrite_existing);
    // These two belong to the database that was just overwritten. Left in place, the old log could
    // be applied to the restored copy.
    fs::remove(server.dataFolder() / "backend.db-wal");
    fs::remove(server.dataFolder() / "backend.db-shm");
    server.start();
    EXPECT_THAT(readRecord(server, credential).body, HasSubstr(R"("coins":41)"));
}

TEST_F(Backups, ThatFailOnAFullDiskNameTheirTargetAndLeaveNothingBehind) {
    // Makes the database several times larger than the 128 KB disk, so the copy runs out of room
    // part of the way.
    fillWithRecords(server.dataFolder());
    const SmallDisk disk(128 * 1024);
    SKIP_WITHOUT_MOUNT(disk);
    const fs::path copy = disk.path() / "backup.db";
    const Refused run = backUp(copy);
    EXPECT_TRUE(exitedWith(run, EXIT_FAILURE));
    // The disk of the copy is at fault, so the message must name the target and not blame the
    // database being read.
    EXPECT_THAT(run.output, AllOf(HasSubstr("cannot back up to " + copy.string()), HasSubstr("full"),
                                  Not(HasSubstr("cannot use the database"))));
    // The unfinished partial file has to go as well, or it would keep the small disk full.
    EXPECT_TRUE(fs::is_empty(disk.path()));
}

}  // namespace
}  // namespace quorbly
