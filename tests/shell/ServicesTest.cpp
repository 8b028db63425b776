/*
 * Tests desktop services against the real system: files in a temporary folder and HTTP over
 * loopback sockets, then dates and screen geometry. The file tests rely on the names key.tmp and
 * analytics.jsonl inside that folder, so they change with them. An error that a test provokes has
 * to be taken from _errors, or the fixture fails the test at its end.
 */
#include <csignal>
#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Screen.h"
#include "shell/desktop/FileAnalytics.h"
#include "shell/desktop/FileStore.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace sh {
namespace {

using ServicesTest = EngineTest;

TEST_F(ServicesTest, AStoreKilledInMidWriteHoldsTheOldValueOrTheNew) {
    const TemporaryFolder folder;
    FileStore store(folder.Path());
    // The values differ in length and letter, so a file cut short or mixed from both equals
    // neither.
    const std::string values[] = {std::string(300'000, 'a'), std::string(200'000, 'b')};
    store.Set("key", values[0]);
    for (int round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        // Only the child, where fork returned 0, enters this loop, and it writes until it is
        // killed.
        for (int i = 0; writer == 0; ++i)
            store.Set("key", values[i % 2]);
        // The wait grows from 500 to 7549 microseconds over the 20 rounds, so the kill meets
        // different moments of a write.
        usleep(500 + 371 * round);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        ASSERT_TRUE(store.Get("key") == values[0] || store.Get("key") == values[1]);
    }
}

TEST_F(ServicesTest, AFullDiskIsLoggedAndLeavesTheOldValue) {
    const TemporaryFolder folder;
    FileStore store(folder.Path());
    store.Set("key", "old");
    // Writes to /dev/full fail for lack of space, and the link leads the store's temporary file
    // there.
    std::filesystem::create_symlink("/dev/full", folder.Path() + "/key.tmp");
    EXPECT_FALSE(store.Set("key", "new"));
    EXPECT_EQ(store.Get("key"), "old");
    EXPECT_THAT(_errors.Take(), testing::ElementsAre(testing::HasSubstr("No space left")));
}

TEST_F(ServicesTest, TheAnalyticsFileStaysBounded) {
    const TemporaryFolder folder;
    FileAnalytics analytics(folder.Path());
    for (int i = 0; i < 30; ++i)
        analytics.LogEvent(std::string(100'000, 'x'));
    EXPECT_LE(std::filesystem::file_size(folder.Path() + "/analytics.jsonl"), FileAnalytics::MAX_BYTES);
}

TEST_F(ServicesTest, EveryRequestIsAnsweredOnce) {
    LoopbackServer server;
    server.Answer("/ok", "body", "DATE:  today \r\n");
    server.AnswerRaw("/garbled", "\x01\x02 nonsense");
    // Ends the request for /slow, which the server leaves open without an answer.
    _platform.Http.TimeoutSeconds = 1;

    const Object owner;
    std::map<std::string, HttpResponse> answers;
    for (const auto& url : {server.Url("/ok"), server.Url("/garbled"), server.Url("/slow"),
                            LoopbackServer::RefusedUrl(), std::string("file:///etc/passwd"), std::string()})
        _platform.Http.Get(url, {&owner, [&, url](const HttpResponse& response) { answers[url] = response; }});
    while (_platform.Http.IsBusy())
        Step();

    EXPECT_EQ(answers.size(), 6u);
    for (const auto& [url, response] : answers)
        EXPECT_EQ(response.Succeeded(), url.ends_with("/ok")) << url;
    EXPECT_EQ(answers[server.Url("/ok")].Body, "body");
    EXPECT_EQ(answers[server.Url("/ok")].Header("date"), "today");
}

TEST_F(ServicesTest, DatesAreReadStrictlyAndCountedRight) {
    EXPECT_EQ(DateTime::ParseHttp("Tue, 15 Nov 1994 08:12:31 GMT"), DateTime::FromUnixSeconds(784887151));
    EXPECT_EQ(DateTime::ParseIso("2024-02-28T23:00:00")->AddHours(2).ToString(), "02/29/2024 01:00:00");
    EXPECT_EQ(DateTime::Parse("12/31/2026 23:59:59")->AddSeconds(1).ToString(), "01/01/2027 00:00:00");
    EXPECT_EQ(DateTime().ToString(), "01/01/0001 00:00:00");
    for (const char* wrong :
         {"", "02/30/2026 00:00:00", "13/01/2026 00:00:00", "01/01/2026 24:00:00", "1/1/2026 0:0:0"})
        EXPECT_FALSE(DateTime::Parse(wrong)) << wrong;
}

TEST_F(ServicesTest, AWideWindowShowsTheCanvasInItsMiddle) {
    Screen& screen = Get<Screen>();
    // The 960 pixels of height make 1920 canvas units, two per pixel, so 1440 units take 720
    // pixels and leave 600 on either side. Pixel 960 is thus (960 - 600) * 2 = 720. The top inset
    // of 40 pixels takes 80 units; the left one of 50 ends before the canvas begins.
    screen.Resize({1920, 960}, {.Left = 50, .Top = 40});
    EXPECT_EQ(screen.CanvasSize(), Vec2(1440, 1920));
    EXPECT_EQ(screen.PixelToCanvas({960, 0}), Vec2(720, 1920));
    EXPECT_EQ(screen.SafeArea(), (Rect{{0, 0}, {1440, 1840}}));
}

} // namespace
} // namespace sh
