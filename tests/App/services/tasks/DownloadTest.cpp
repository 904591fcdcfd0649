/*
 * Runs the two download managers against a real server on the loopback address, so that threads,
 * cache files and logged failures take part as they do in the app. A test requests a download by
 * name and address, then steps frames through finish until the task is done or has failed. One
 * manager keeps the answer in memory and ignores the cache folder, while the other stores it as a
 * file there. The last test ends a process while work is still under way.
 */
#include "App/services/DownloadManager.h"
#include "App/services/IconTextureManager.h"
#include "tests/App/services/tasks/LoopbackServer.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HubFixture.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;
using Download = TaskManager::Handle<DownloadTask>;

Download request(DownloadManager& manager, const std::string& name, const std::string& address) {
    Download download = manager.get<DownloadTask>(name, 0, address);
    download->allow(true);
    return download;
}

/// Comes before the Java VM, which complains when the server changes the handling of SIGPIPE under it.
struct StartedServer {
    StartedServer() { server.start(); }

    LoopbackServer server;
};

// Bases are built in the order listed and destroyed in reverse, so the server runs before the hub
// starts and outlives its downloads.
class DownloadThreads : public StartedServer, public HubFixture {};

TEST_F(DownloadThreads, TheMemoryManagerPostsTheQueryAndIgnoresTheCache) {
    writeFile(app.cacheFolder() + "name", "stale");
    const Download download = request(*hub.memoryDownloads, "name", "https://server.test/echo?b=x y&a=1");
    ASSERT_TRUE(finish(download));
    // The query has left the target and become the POST body, sorted by name and escaped: "b=x
    // y&a=1" arrives as "a=1&b=x%20y".
    EXPECT_EQ(download->task().receivedText(), "server.test/echo a=1&b=x%20y");
    EXPECT_EQ(readFile(app.cacheFolder() + "name"), "stale");
}

TEST_F(DownloadThreads, TheFileManagerAsksOnlyForWhatTheCacheLacks) {
    writeFile(app.cacheFolder() + "old", "cached");
    // The message is there without a single frame stepped, so a cache hit is settled during the
    // request itself.
    EXPECT_EQ(request(*hub.fileDownloads, "old", "http://server.test/file")->task().message(), "loaded from cache");

    const std::string path = app.cacheFolder() + "new";
    const Download download = request(*hub.fileDownloads, "new", "http://server.test/file");
    ASSERT_TRUE(finish(download));
    EXPECT_TRUE(download->task().received.isEmpty());
    // Allowing a finished download again must not fetch it again while its file exists. The count
    // of 1 also shows that "old" never reached the server.
    download->allow(true);
    ASSERT_TRUE(finish(download));
    EXPECT_EQ(server.fileRequests, 1);

    // The system empties the cache: once under a handle that is kept, once before a new one.
    std::filesystem::remove(path);
    download->allow(true);
    ASSERT_TRUE(finish(download));
    EXPECT_EQ(readFile(path), "content");
    std::filesystem::remove(path);
    ASSERT_TRUE(finish(request(*hub.fileDownloads, "new", "http://server.test/file")));
    EXPECT_EQ(readFile(path), "content");
}

TEST_F(DownloadThreads, EveryFailureIsLoggedAndLeavesNoFile) {
    // Nothing is expected to listen on port 1, so the connection is refused at once.
    engine::HttpClient::route("refusing.test", "127.0.0.1:1");
    // A directory stands where a file would have to be written, which makes the "unwritable" case
    // fail although the server answers it.
    std::filesystem::create_directory(app.cacheFolder() + "~unwritable");
    // Started ahead of the loop so that its long wait for the speed limit overlaps the other
    // cases.
    const Download stalled = request(*hub.fileDownloads, "stalled", "http://server.test/stall");
    const Download quiet = request(*hub.fileDownloads, "quiet", "http://server.test/nothing");
    quiet->task().quiet = true;

    // Messages are compared by their beginning, and the empty one accepts any text. Status 0
    // stands for a transfer that failed, even for "cut", where the server had sent 200 but 4 of
    // the 8 promised bytes.
    const struct {
        const char *name, *address, *message;
    } cases[] = {
        {"missing", "http://server.test/nothing?a=1", "404:"},
        {"cut", "http://server.test/cut", "0:transfer closed"},
        {"refused", "http://refusing.test/file", "0:Failed to connect"},
        {"unwritable", "http://server.test/file", ""},
        {"stalled", "http://server.test/stall", "0:Operation too slow"},
    };
    for (const auto& [name, address, message] : cases) {
        const Download download = request(*hub.fileDownloads, name, address);
        EXPECT_FALSE(finish(download)) << name;
        EXPECT_THAT(download->task().message(), StartsWith(message));
        EXPECT_FALSE(download->task().hasCacheFile()) << name;
    }
    // The quiet download also asks for a missing address, yet adds no event of its own. POST
    // belongs to the one case whose address has a query.
    EXPECT_THAT(app.journal().eventValues("error_download", "status_code"), ElementsAre("404", "0", "0", "0"));
    EXPECT_THAT(app.journal().eventValues("error_download", "method"), ElementsAre("POST", "GET", "GET", "GET"));
}

TEST(ExitThreads, IsCleanWithDownloadsAndIconsInFlight) {
    // Never started: the system accepts its connections, and nobody answers them.
    const LoopbackServer silent;
    // The server's start would set this route, but it is not called here, so the test sets it. The
    // port is already bound by the constructor.
    engine::HttpClient::route("server.test", silent.address());
    runInChild([] {
        RunningHub bare;
        request(*bare.hub.fileDownloads, "connected", "http://server.test/file");
        // Gives the first download time to connect, so that the hub is torn down with one transfer
        // waiting for an answer and others barely begun.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        request(*bare.hub.memoryDownloads, "just sent", "http://server.test/file");
        bare.hub.icons->get<IconTextureTask>("local-1", 0, IconUrl::installed(1))->allow(true);
    });
}

}  // namespace
