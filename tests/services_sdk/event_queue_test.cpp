#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>

#include "engine/net/http_client.h"
#include "engine/storage/files.h"
#include "services_sdk/core/tandril_core.h"
#include "services_sdk/storage/file_utils.h"
#include "tests/services_sdk/sdk_test.h"

namespace TandrilSDK {
namespace {

class EventQueueTest : public SdkTest {
protected:
    static EventQueue& Queue() { return TandrilCore::Instance()->Events(); }
    static void Send(int events) {
        for (int i = 0; i < events; ++i) {
            Tandril::Event("tick", i);
        }
    }
    std::ptrdiff_t Arrived(const char* event) const { return std::ranges::count(EventNames(), event); }
    std::size_t Saved() const { return SdkFile("TandrilDataQueue.json")["queue"].AsArray()->size(); }

    static constexpr const char* kFile = "Tandril/TandrilDataQueue.json";
    /// Leaves the file with the four requests of a run whose events all failed, and lets the next run's arrive.
    void SaveFourRequests() {
        AnswerAt("/events", {.status = 500});
        ASSERT_TRUE(Launch());
        Restart();
        ASSERT_EQ(Saved(), 4u);
        AnswerAt("/events", {});
        backend.ForgetRequests();
    }
};

TEST_F(EventQueueTest, EventsCarryTheirLevelAndParameters) {
    AnswerOpenWith(Json::Parse(R"({"isDiagnosticsEnabled":true,"isMemoryUsageEnabled":true})"));
    ASSERT_TRUE(Launch());
    Tandril::LevelStarted(3, "Spa", Params::New().Set("a", 0).Set("b", 0.5f).Set("a", 1).Set("custom"));
    RunFor(2.5s);
    Tandril::LevelFailed(3, "Spa");
    Tandril::Transaction("buy", 4, "shop", -20, 5'000'000'000);
    Tandril::AdImpression("banner");
    GetApp().WarnLowMemory();
    LoseFocus();

    EXPECT_EQ(EventNamed("start")["parameters"].Dump(), R"({"values":"{\"a\":1,\"b\":0.5}","customData":"custom"})");
    EXPECT_NEAR(*EventNamed("fail")["levelTime"].AsNumber(), 2500, 1);
    EXPECT_THAT(EventNamed("buy").Dump(),
                testing::AllOf(testing::HasSubstr(R"("level":4,"levelName":"Spa")"),
                               testing::EndsWith(R"("source":"shop","amount":-20,"remainAmount":5000000000})")));
    EXPECT_EQ(EventNamed("banner")["activityKind"], "ad_impression");
    EXPECT_EQ(EventNamed("banner")["level"], -1);
    EXPECT_EQ(EventNamed("session_end")["parameters"]["values"], R"({"duration":2})");
    for (const char* name : {"diagnostic", "diagnostic_low_memory"}) {
        EXPECT_EQ(EventNamed(name)["parameters"]["values"],
                  R"({"fps":60.0,"memory_total":4096,"memory_usage":128,"memory_usage_percentage":3})");
    }
}

TEST_F(EventQueueTest, TheGateGoesByKindOrElseByNameAndNeedsTheKeys) {
    AnswerOpenWith(Json::Parse(R"({"disabledActivityKinds":["event","session"],"disabledEventNames":["spam"]})"));
    ASSERT_TRUE(Launch());
    Tandril::Event("tick", 1);
    Tandril::AdImpression("spam");
    RunFrames(2);
    EXPECT_THAT(EventNames(), ElementsAre("app_open", "spam"));
    EXPECT_TRUE(Queue().CanSendEvent("app_open", ActivityKind::Event));
    EXPECT_TRUE(Queue().CanSendEvent("tick", {}));
    EXPECT_FALSE(Queue().CanSendEvent("spam", {}));

    unsetenv("TANDRIL_APP_SECRET");
    EXPECT_FALSE(Queue().CanSendEvent("app_open", ActivityKind::Install));
}

TEST_F(EventQueueTest, AFailedRequestIsTriedAgainEverMoreSlowlyAndThenStartsOver) {
    frameSeconds = 0.05;
    ASSERT_TRUE(Launch());
    AnswerAt("/events", {.status = 503});
    Send(1);
    RunFrames(2);
    for (const double pause : {2, 4, 8, 16, 32, 1, 2}) {
        const double failedAt = Time::Now();
        ASSERT_TRUE(RunUntil([] { return Queue().FailedQueue().empty(); }, 40s));
        EXPECT_NEAR(Time::Now() - failedAt, pause, 0.11);
        RunFrames();
    }
    EXPECT_EQ(Arrived("tick"), 8);
    EXPECT_EQ(Envelopes("/events").back()["isFail"], true);
}

TEST_F(EventQueueTest, WhatFailedWhileTheBackendWasDownArrivesOnceWhenItIsBack) {
    backend.Stop();
    ASSERT_TRUE(Launch());
    RunFor(12s);
    backend.Start();
    RunFor(40s);
    EXPECT_EQ(Payloads("/user/open").size(), 5u);
    EXPECT_EQ(Envelopes("/user/open").back()["isOffline"], true);
    EXPECT_THAT(Queue().FailedQueue(), IsEmpty());
}

TEST_F(EventQueueTest, RunsWithoutABackendKeepOnlyTheFirstOnesOpenRequests) {
    frameSeconds = 0.1;
    backend.Stop();
    for (int run = 0; run < 3; ++run) {
        ASSERT_TRUE(Launch());
        RunFor(12s);
        EXPECT_LE(Queue().FailedQueue().size(), 5u);
        Restart();
    }
    backend.Start();
    ASSERT_TRUE(Launch());
    RunFor(3s);
    const auto opens = Payloads("/user/open");
    EXPECT_EQ(opens.size(), 6u);
    EXPECT_EQ(std::ranges::count_if(opens, [](const Json& open) { return open["isFirstOpen"] == true; }), 5);
}

TEST_F(EventQueueTest, AReportedTryCountAtTheEndOfIntIsTriedAgain) {
    ASSERT_TRUE(Launch());
    Request request = Request::New(RequestType::UserUpdate, std::make_shared<BasePayload>(), "PUT");
    request.tryCount = std::numeric_limits<int>::max();
    Queue().Api().EnqueueFailRequest(request);
    RunFrames(2);
    EXPECT_EQ(Payloads("/user/update").size(), 1u);
}

TEST_F(EventQueueTest, RequestsThatFailWithoutFocusOutlastEveryKindOfReturnAndArriveOnce) {
    const std::function<void()> returns[] = {
        [&] { LoseFocus(), backend.Start(), GetApp().SetFocused(true); },
        [&] { LoseFocus(), backend.Start(), RestartAfterKill(), Launch(); },
        [&] { Restart(), backend.Start(), Launch(); },
    };
    ASSERT_TRUE(Launch());
    for (int round = 1; const auto& comeBack : returns) {
        SCOPED_TRACE(round);
        backend.Stop();
        Send(1);
        RunFrames(2);
        Send(1);
        comeBack();
        RunFor(3s);
        EXPECT_EQ(Arrived("tick"), 2 * round);
        EXPECT_EQ(Arrived("session_end"), round);

        // Once what arrived has had its time to fail, a kill sends nothing of it again.
        RunFor(60s);
        RestartAfterKill();
        ASSERT_TRUE(Launch());
        RunFor(3s);
        EXPECT_EQ(Arrived("tick"), 2 * round++);
    }
}

TEST_F(EventQueueTest, RequestsSavedAsTheFocusWentOutlastTheirFolderGoingFromTheDisk) {
    ASSERT_TRUE(Launch());
    backend.Stop();
    Send(1);
    RunFrames(2);
    LoseFocus();
    std::filesystem::remove_all(data.Path("Tandril"));
    backend.Start();
    GetApp().SetFocused(true);
    RunFor(3s);
    EXPECT_EQ(Arrived("tick"), 1);
    EXPECT_EQ(Arrived("session_end"), 1);
}

TEST_F(EventQueueTest, ARunThatEndsAtAGateKeepsTheSavedRequests) {
    ASSERT_TRUE(Launch());
    backend.Stop();
    Send(1);
    Restart();
    backend.Start();
    AnswerOpenWith({}, Json::Parse(R"({"blocked":{"isRequired":true}})"));
    ASSERT_FALSE(Launch());
    Restart();
    AnswerOpenWith({});
    ASSERT_TRUE(Launch());
    RunFor(2s);
    EXPECT_EQ(Arrived("tick"), 1);
}

TEST_F(EventQueueTest, AtMost250AreKeptAndTheirRetriesAreSpreadOverFrames) {
    ASSERT_TRUE(Launch());
    backend.Stop();
    Send(260);
    RunFrames(2);
    EXPECT_EQ(Queue().FailedQueue().size(), 250u);
    LoseFocus();
    EXPECT_EQ(Saved(), 250u);
    GetApp().SetFocused(true);
    EXPECT_EQ(Queue().FailedQueue().size(), 250u);
    EXPECT_EQ(Queue().FailedQueue().front().tryCount, 0);

    host.clock.Advance(2);
    RunFrames();
    EXPECT_EQ(Queue().FailedQueue().size(), 240u);
}

TEST_F(EventQueueTest, ABatchSendsTenOrDropsThemWhileTheBackendIsUnhealthy) {
    for (const int health : {200, 202}) {
        AnswerAt("/user/health", {.status = health});
        RestartAfterKill();
        FileUtils::DeleteFiles();
        ASSERT_TRUE(Launch());
        RunFor(1.5s);
        backend.Stop();
        Send(12);
        RunFrames(2);
        backend.Start();

        host.clock.Advance(10);
        LoseFocus();
        RunFor(61s);
        EXPECT_EQ(Arrived("tick"), 10) << "the second batch adds none";
        EXPECT_EQ(Saved(), 2u);
    }
}

TEST_F(EventQueueTest, SavedRequestsOutlastAKilledRunAndArriveAfterwardsOnce) {
    const auto events =
        ElementsAre("app_open", "app_open", "diagnostic", "session_end", "session_start", "session_start");
    AnswerAt("/events", {.status = 500});
    ASSERT_TRUE(Launch());
    Restart();
    ASSERT_TRUE(Launch());
    RunFor(3s);
    EXPECT_GE(Arrived("session_end"), 2) << "the first run's were tried again";
    RestartAfterKill();

    AnswerAt("/events", {});
    backend.ForgetRequests();
    ASSERT_TRUE(Launch());
    RunFor(3s);
    EXPECT_THAT(EventNames(), events) << "the first run's four, and this run's two";

    // A normal end, however soon it comes, sends nothing that arrived again.
    LoseFocus();
    GetApp().SetFocused(true);
    Restart();
    backend.ForgetRequests();
    ASSERT_TRUE(Launch());
    RunFor(3s);
    EXPECT_THAT(EventNames(), ElementsAre("app_open", "session_start"));
}

TEST_F(EventQueueTest, WhatTheBackendLeavesUnansweredWhenTheGameQuitsIsKept) {
    AnswerAt("/events", {.status = 500});
    ASSERT_TRUE(Launch());
    Restart();
    ASSERT_TRUE(Launch());
    AnswerAt("/events", {.ending = Answer::Ending::Never});
    GetApp().Get<HttpClient>().lockstepSeconds = 0;
    RunFor(3s);
    Restart();

    backend.Stop();
    backend.Start();
    AnswerAt("/events", {});
    backend.ForgetRequests();
    ASSERT_TRUE(Launch());
    RunFor(3s);
    EXPECT_EQ(Arrived("session_end"), 2) << "those of both runs before";
}

TEST_F(EventQueueTest, SavedEventsWaitThroughARunWithoutABackendForItsSettings) {
    AnswerAt("/events", {.status = 500});
    ASSERT_TRUE(Launch());
    Restart();
    backend.Stop();
    ASSERT_TRUE(Launch());
    RunFor(40s);
    EXPECT_EQ(Queue().FailedQueue().size(), 9u) << "four events and five open requests";
    Restart();

    backend.Start();
    AnswerAt("/events", {});
    backend.ForgetRequests();
    ASSERT_TRUE(Launch());
    RunFor(3s);
    EXPECT_THAT(EventNames(),
                ElementsAre("app_open", "app_open", "diagnostic", "session_end", "session_start", "session_start"));
    EXPECT_EQ(Payloads("/user/open").size(), 6u);
}

TEST_F(EventQueueTest, SavedEventsOfAKindThatTheBackendNowDisablesLeaveTheFileUnsent) {
    AnswerAt("/events", {.status = 500});
    ASSERT_TRUE(Launch());
    Restart();
    AnswerAt("/events", {});
    AnswerOpenWith(Json::Parse(R"({"disabledActivityKinds":["session"]})"));
    backend.ForgetRequests();
    ASSERT_TRUE(Launch());
    RunFor(61s);
    EXPECT_THAT(EventNames(), ElementsAre("app_open", "app_open", "diagnostic"));
    EXPECT_EQ(Saved(), 0u);
}

TEST_F(EventQueueTest, SavedRequestsGoToTodaysBackendAndNowhereElse) {
    setenv("TANDRIL_BASE_URL", (backend.Url() + "/old/v2").c_str(), 1);
    backend.Stop();
    ASSERT_TRUE(Launch());
    RunFor(12s);
    Restart();
    ASSERT_EQ(Saved(), 5u);

    // Whoever edits the file cannot point the game elsewhere.
    Json file = SdkFile("TandrilDataQueue.json");
    Json::Items queue = *file["queue"].AsArray();
    const std::vector<Json> forgeries = {
        Json::ObjectOf({{"url", backend.Url() + "/steal"}}),
        Json::ObjectOf({{"method", "GET"}}),
        Json::ObjectOf({{"type", 7}}),
        Json::ObjectOf({{"type", 3}, {"url", "https://example.com/v2/events"}}),
    };
    for (const Json& forgery : forgeries) {
        Json forged = queue.front();
        for (const auto& [field, value] : *forgery.AsObject()) {
            forged.Set(field, value);
        }
        queue.push_back(forged.Set("data", forged["data"].ToText() + " "));
    }
    file.Set("queue", Json(queue));
    data.Write("Tandril/TandrilDataQueue.json", file.Dump());
    setenv("TANDRIL_BASE_URL", (backend.Url() + "/v2").c_str(), 1);
    backend.Start();
    ASSERT_TRUE(Launch());
    RunFor(3s);

    EXPECT_EQ(Payloads("/user/open").size(), 6u) << "the five saved and this run's, and no forged one";
    EXPECT_EQ(Payloads("/events").size(), 3u) << "this run's two, and the forged one at today's address";
    for (const auto& request : backend.Requests()) {
        EXPECT_TRUE(request.path.starts_with("/v2/")) << request.path;
    }
}

/// A damage done to the file, and how many of its four requests can still be read.
struct Damage {
    const char* name;
    std::string (*apply)(const std::string& text);
    std::ptrdiff_t readable;

    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
};

class DamagedQueueFileTest : public EventQueueTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedQueueFileTest, CostsOnlyWhatCannotBeReadAndIsKeptAside) {
    SaveFourRequests();
    const std::string damaged = GetParam().apply(data.Read(kFile));
    data.Write(kFile, damaged);
    ASSERT_TRUE(Launch());
    RunFor(3s);

    EXPECT_EQ(std::ssize(EventNames()), 2 + GetParam().readable) << "this run's two, and the readable ones";
    // Compared by its size and its start, since a file too large to read is slow to read in a test too.
    const std::string aside = data.Path("Tandril/.TandrilDataQueue.json.damaged-1");
    std::string start(std::min<std::size_t>(damaged.size(), 1 << 16), '\0');
    std::ifstream(aside, std::ios::binary).read(start.data(), std::ssize(start));
    EXPECT_EQ(start, damaged.substr(0, start.size()));
    EXPECT_EQ(std::filesystem::file_size(aside), damaged.size());
    EXPECT_EQ(TakeLogged("It is kept as 'Tandril/.TandrilDataQueue.json.damaged-1'"), 1);
    LoseFocus();
    EXPECT_FALSE(data.Has("Tandril/.TandrilDataQueue.json.damaged-2"));
    EXPECT_NO_THROW(Saved());
}

INSTANTIATE_TEST_SUITE_P(
    Each, DamagedQueueFileTest,
    ::testing::Values(Damage{"CutShortInItsLastRecord",
                             [](const std::string& text) { return text.substr(0, text.rfind("{\"type\"") + 40); }, 3},
                      Damage{"CutShortAfterARecord",
                             [](const std::string& text) { return text.substr(0, text.rfind(",{\"type\"") + 1); }, 3},
                      Damage{"OneRecordIsNoJson",
                             [](const std::string& text) {
                                 std::string damaged = text;
                                 return damaged.replace(damaged.find("\"POST\""), 6, "POST");
                             },
                             3},
                      Damage{"OneRecordIsNoRequest",
                             [](const std::string& text) {
                                 std::string damaged = text;
                                 return damaged.replace(damaged.find("\"tryCount\":"), 11,
                                                        "\"tryCount\":\"many\",\"x\":");
                             },
                             3},
                      Damage{"HoldsNoList", [](const std::string&) { return std::string(R"({"queue":{}})"); }, 0},
                      Damage{"IsTooLargeToRead",
                             [](const std::string& text) { return text + std::string(FileSystem::kMaxReadBytes, ' '); },
                             0}),
    [](const auto& damage) { return std::string(damage.param.name); });

TEST_F(EventQueueTest, WhatLiesInTheFilesPlaceAndIsNoFileIsKeptAsideNeverReplaced) {
    SaveFourRequests();
    const std::string backup = data.Path("backup.json");
    std::filesystem::rename(data.Path(kFile), backup);
    const std::string file = data.Path(kFile);
    const struct {
        const char* name;
        std::function<void()> make;
        FileStamp::Kind kind;
    } cases[] = {
        {"a link to the player's copy", [&] { std::filesystem::create_symlink(backup, file); }, FileStamp::Kind::Link},
        {"a link to a device", [&] { std::filesystem::create_symlink("/dev/zero", file); }, FileStamp::Kind::Link},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, FileStamp::Kind::Other},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Restart();
        Files::Current().Delete("Tandril");
        Files::Current().CreateFolder("Tandril");
        row.make();
        ASSERT_TRUE(Launch());
        RunFor(3s);
        LoseFocus();

        EXPECT_EQ(TakeLogged("It is kept as 'Tandril/.TandrilDataQueue.json.damaged-1'"), 1);
        EXPECT_EQ(Files::Current().Disk().Stamp(data.Path("Tandril/.TandrilDataQueue.json.damaged-1")).kind, row.kind);
        EXPECT_NO_THROW(Saved());
    }
    EXPECT_EQ(Json::Parse(data.Read("backup.json"))["queue"].AsArray()->size(), 4u) << "the player's copy is as it was";
}

/// A disk that takes no writes while `readOnly` is set.
class ReadOnlyDisk final : public FileSystem {
public:
    bool readOnly = true;

    void Write(const std::string& path, std::string_view bytes) override {
        Refuse();
        FileSystem::Write(path, bytes);
    }
    void Rename(const std::string& from, const std::string& to) override {
        Refuse();
        FileSystem::Rename(from, to);
    }
    void Remove(const std::string& path) override {
        Refuse();
        FileSystem::Remove(path);
    }

private:
    void Refuse() const {
        if (readOnly) {
            throw StorageError("Read-only file system");
        }
    }
};

TEST_F(EventQueueTest, ADamagedFileThatCannotBeMovedIsNeverWrittenOverAndGoesAsideOnceItCan) {
    SaveFourRequests();
    const std::string cut = data.Read(kFile).substr(0, data.Read(kFile).rfind("{\"type\""));
    data.Write(kFile, cut);
    data.Write("Tandril/.TandrilDataQueue.json.damaged-1", "an older one");
    auto disk = std::make_unique<ReadOnlyDisk>();
    ReadOnlyDisk& readOnlyDisk = *disk;
    Files::Current() = Files(data.Path(), std::move(disk));
    AnswerAt("/events", {.status = 500});
    ASSERT_TRUE(Launch());
    RunFor(3s);
    EXPECT_EQ(TakeLogged("It stays where it is"), 1);
    LoseFocus();
    EXPECT_EQ(data.Read(kFile), cut);

    readOnlyDisk.readOnly = false;
    RunFor(2s);
    EXPECT_EQ(data.Read("Tandril/.TandrilDataQueue.json.damaged-1"), "an older one");
    EXPECT_EQ(data.Read("Tandril/.TandrilDataQueue.json.damaged-2"), cut);
    EXPECT_EQ(Saved(), 3u + 4u) << "the three readable ones, and the four of this run";
}

} // namespace
} // namespace TandrilSDK
