/*
 * Checks the SDK's helpers: conversions of text, versions and values, calls by name, sessions,
 * singletons and above all how its files outlast a bad disk. The first tests need no app and call
 * the helpers straight; the later ones run in the fixture, and just one of them launches the SDK.
 * Most file tests make the disk refuse, call `FileUtils`, let time pass or restart, then compare
 * the log, the files and the copies set aside. A save that returned false is kept and tried again,
 * so the outcome depends on when the disk recovers and when frames run.
 */
#include <filesystem>
#include <latch>
#include <thread>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/files.h"
#include "services_sdk/core/tandril_settings.h"
#include "services_sdk/core/user_ids.h"
#include "services_sdk/network/response.h"
#include "services_sdk/remote_config/remote_config.h"
#include "services_sdk/remote_config/remote_config_data.h"
#include "services_sdk/sessions/diagnostic_utils.h"
#include "services_sdk/sessions/session_utils.h"
#include "services_sdk/storage/file_utils.h"
#include "services_sdk/storage/player_pref_utils.h"
#include "services_sdk/utilities/enum_extensions.h"
#include "services_sdk/utilities/singleton.h"
#include "services_sdk/utilities/system_language.h"
#include "services_sdk/utilities/tandril_extensions.h"
#include "services_sdk/utilities/ui_toolkit_extensions.h"
#include "services_sdk/utilities/version_check_utils.h"
#include "tests/services_sdk/sdk_test.h"
#include "tests/support/full_disk.h"
#include "tests/support/refusing_disk.h"

namespace TandrilSDK {
namespace {

using UtilitiesTest = SdkTest;

// Pairs a converter with its input and result. Snake case parts digits from letters, so "Level2b"
// gives "level_2_b", and a space and the capital after it add an underscore each, hence the two in
// "my_value__here". Locales give the language code with exceptions: "be_BY" takes the region, and
// "zh" is kept while "zh_TW" falls to "EN". A key that already begins with the prefix is left
// alone, even if no dot follows it.
TEST(SdkTexts, AreConvertedAsTheBackendExpects) {
    using namespace StringExtensions;
    const std::tuple<std::string (*)(std::string_view), const char*, const char*> cases[] = {
        {ToSnakeCase, "AttUpdate", "att_update"},
        {ToSnakeCase, "ABC", "abc"},
        {ToSnakeCase, "my-value Here", "my_value__here"},
        {ToSnakeCase, "Level2b", "level_2_b"},
        {ToPascalCase, "att_update", "AttUpdate"},
        {ToPascalCase, "hello WORLD", "HelloWorld"},
        {Utils::GetISOCodeBy, "de_AT", "DE"},
        {Utils::GetISOCodeBy, "be_BY", "BY"},
        {Utils::GetISOCodeBy, "zh", "ZH"},
        {Utils::GetISOCodeBy, "zh_TW", "EN"},
        {Utils::GetISOCodeBy, "hi_IN", "EN"},
        {PlayerPrefUtils::InjectKeyPrefix, "a", "com.veskstudio.tandril.a"},
        {PlayerPrefUtils::InjectKeyPrefix, "com.veskstudio.tandrilx", "com.veskstudio.tandrilx"},
    };
    for (const auto& [convert, text, expected] : cases) {
        EXPECT_EQ(convert(text), expected);
    }
    // A number as text picks the member with that value. Text that finds no member, as "hard" does
    // here with `false`, gives Optional rather than an error.
    EXPECT_EQ(EnumExtensions::ToEnum<UpdateType>("2"), UpdateType::Hard);
    EXPECT_EQ(EnumExtensions::ToEnum<UpdateType>("hard", false), UpdateType::Optional);
}

TEST(SdkVersions, CompareNumberByNumber) {
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.2", "1.2.0", 0}, {"1.10", "1.9", 1},   {"1.1.9", "1.2", -1},     {"", "2", 0},
        {"1.a", "1.0", 0},   {"1", "1.0.0.1", -1}, {"1.99999999999", "1", 0}};
    for (const auto& [a, b, expected] : cases) {
        EXPECT_EQ(static_cast<int>(VersionCheckUtils::CompareVersions(a, b)), expected) << a << " " << b;
    }
}

TEST(SdkDictionaries, GiveTheDefaultForWhatDoesNotFit) {
    using namespace Utils;
    // "text" reads as 1200: blanks go, the comma is dropped as a separator, and 12e2 is 1200.
    // "half" is not rounded to an int, and 5000000000 is above the int limit of 2147483647, so
    // both give the default -1; the long getter returns the latter in full.
    const Json values = Json::Parse(R"({"n":3,"text":" 1,2e2 ","half":0.5,"big":5000000000,"yes":"TRUE","no":false})");
    for (const auto& [key, expected] :
         {std::pair{"n", 3}, {"text", 1200}, {"half", -1}, {"big", -1}, {"no", -1}, {"?", -1}}) {
        EXPECT_EQ(GetIntFromDictionary(values, key, -1), expected) << key;
    }
    EXPECT_EQ(GetLongFromDictionary(values, "big"), 5'000'000'000);
    EXPECT_EQ(GetFloatFromDictionary(values, "half"), 0.5f);
    EXPECT_TRUE(GetBoolFromDictionary(values, "yes") && !GetBoolFromDictionary(values, "no", true));
    EXPECT_EQ(GetStringFromDictionary(values, "no"), "False");
    EXPECT_EQ(GetListFromDictionary(values, "n", "none"), "none");
    EXPECT_EQ(PropsStringsToList<Json>(R"([{"a":1},2,{}])").size(), 2u);
}

TEST(SdkSettings, KeepVendorKeysAsGivenAndReadThemTrimmed) {
    using Setter = void (TandrilSettings::*)(std::string);
    using Getter = std::string (TandrilSettings::*)() const;
    const std::tuple<Setter, Getter, std::string TandrilSettings::*> keys[] = {
        {&TandrilSettings::SetAdMediationSdkKey, &TandrilSettings::AdMediationSdkKey,
         &TandrilSettings::adMediationSdkKey},
        {&TandrilSettings::SetSocialAppId, &TandrilSettings::SocialAppId, &TandrilSettings::socialAppId},
        {&TandrilSettings::SetSocialClientToken, &TandrilSettings::SocialClientToken,
         &TandrilSettings::socialClientToken},
    };
    for (const auto& [set, get, field] : keys) {
        TandrilSettings settings;
        (settings.*set)(" \tkey 1\n");
        // The field keeps the text as it was set. The getter trims the ends only: the tab, the
        // outer blank and the line end go, the blank inside "key 1" stays.
        EXPECT_EQ(settings.*field, " \tkey 1\n");
        EXPECT_EQ((settings.*get)(), "key 1");
    }
}

struct Calculator {
    static int Twice(int value) { return 2 * value; }
    int Count(const std::vector<int>& values) const { return static_cast<int>(values.size()); }

    static void Describe(auto& type) {
        type.Method("Twice", &Calculator::Twice);
        type.Method("Count", &Calculator::Count);
    }
};

TEST_F(UtilitiesTest, MethodsAreCalledByName) {
    using namespace TandrilExtensions;
    Calculator calculator;
    EXPECT_EQ((InvokeMethod<int, Calculator>("Twice", 4)), 8);
    EXPECT_EQ(InvokeMethod("Count", &calculator, std::vector{7, 8}), 2);
    // A call that cannot be made, for want of an argument here and of an object below, gives the
    // default value of the result, 0. `Call` throws on an unknown name instead.
    EXPECT_EQ((InvokeMethod<int, Calculator>("Twice")), 0);
    EXPECT_EQ((InvokeMethod<int, Calculator>("Count", 1)), 0);
    EXPECT_ANY_THROW(Call<int>("Missing", &calculator, {}));
}

TEST_F(UtilitiesTest, RemoteValuesOverrideOnlyWhatTheyName) {
    RemoteConfig<RemoteConfigData> config;
    config.Set(Json::ObjectOf({{"inter_freq", 30}}));
    EXPECT_EQ(config.ToDictionary(), ToJson(RemoteConfigData()).Set("inter_freq", 30));
    // A value of the wrong type throws and leaves the 30 set before in place.
    EXPECT_THROW(config.Set(Json::ObjectOf({{"ads_off", 7}})), JsonError);
    EXPECT_EQ(config.Configs.interstitialFrequency, 30);
}

TEST_F(UtilitiesTest, AnAcknowledgementDecidesItsResponsesSuccess) {
    // The HTTP side succeeded with 200, but the body's own `success` decides. The body names no
    // status, so the 200 must come from the HTTP code.
    const Response<AckResponse> response({HttpResult::Success, 200, R"({"success":false,"message":"later"})", ""});
    EXPECT_FALSE(response.Success);
    EXPECT_EQ(response.Message, "later");
    EXPECT_EQ(response.data->status, 200);
}

TEST_F(UtilitiesTest, ASessionEndsOnceAndKeepsItsIdAcrossReturns) {
    std::string history;
    TandrilCallbacks::OnSessionStarted().Connect(GetApp(), [&] { history += '('; });
    TandrilCallbacks::OnSessionEnded().Connect(GetApp(), [&] { history += ')'; });
    ASSERT_TRUE(Launch());
    const std::int64_t id = SessionUtils::Instance().SessionId();
    RunFor(3.5s);
    // The focus is lost and the app is paused, yet one `)` is expected for the two. The 3.5
    // seconds count as 3, and the 2 spent paused are left out. The return opens the session again
    // under the same id, hence "()(".
    LoseFocus();
    GetApp().SetPaused(true);
    RunFor(2s);
    EXPECT_EQ(SessionUtils::Instance().GetDuration(), 3);
    GetApp().SetPaused(false);
    GetApp().SetFocused(true);
    EXPECT_EQ(history, "()(");
    EXPECT_EQ(SessionUtils::Instance().currentSession->SessionId(), id);
    host.Kill();
}

TEST_F(UtilitiesTest, FrameRatesRoundToEvenAndOnlyWhileDiagnosticsAreOn) {
    Tandril::Settings().logLevel = TandrilLogLevel::Debug;
    DiagnosticUtils& diagnostics = DiagnosticUtils::Instance();
    EXPECT_EQ(diagnostics.CalculateFps(std::array{59.0f, 60.0f}), 0);
    EXPECT_EQ(TakeLogged("[TandrilSDK]<Diagnostic> is not enabled!"), 1);
    diagnostics.Init(true);
    // The means are 59.5 and 58.5; a half goes to the even neighbour, so they give 60 and 58.
    EXPECT_EQ(diagnostics.CalculateFps(std::array{59.0f, 60.0f}), 60);
    EXPECT_EQ(diagnostics.CalculateFps(std::array{58.0f, 59.0f}), 58);
}

struct SlowToMake : Singleton<SlowToMake> {
    // The pause holds the constructor open long enough for the other threads to ask while it still
    // runs. The count is atomic because several constructors would add to it at once if the
    // singleton were made more than once.
    SlowToMake() {
        ++made;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    /// Each app makes its own, so a test counts from zero.
    static inline std::atomic<int> made = 0;
};

TEST_F(UtilitiesTest, SingletonsAskedForFromSeveralThreadsAtOnceAreOne) {
    SlowToMake::made = 0;
    constexpr int kAskers = 8;
    std::vector<const SlowToMake*> got(kAskers);
    {
        // The latch lets all eight threads ask at the same moment. It stands before the vector so
        // that it outlives the threads, which join when the block ends; only then are the slots
        // read. A thread writes its own slot, so no lock is needed.
        std::latch start(kAskers);
        std::vector<std::jthread> askers;
        for (int i = 0; i < kAskers; ++i) {
            askers.emplace_back([&, i] {
                start.arrive_and_wait();
                got[i] = &SlowToMake::Instance();
            });
        }
    }
    EXPECT_EQ(SlowToMake::made, 1);
    EXPECT_THAT(got, testing::Each(got[0]));
}

TEST_F(UtilitiesTest, ABoxStacksItsTitleAndElements) {
    using namespace UIToolkitExtensions;
    int clicks = 0;
    const auto link = CreateClickableLabel("More", [&] { ++clicks; });
    // The title is a child too, which makes three; the last box has an empty title and no
    // elements, and gets no label either.
    const auto box = CreateBoxWithElements("Keys", {CreateButton("Nothing", {}), link});
    link->OnClick().Raise();

    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(box->Children().size(), 3u);
    EXPECT_EQ(box->FirstLabel()->GetObject().Name(), "title-label");
    EXPECT_EQ(link->Style().margin, Insets::Sides(5));
    EXPECT_THAT(CreateBoxWithElements("", {})->Children(), IsEmpty());
}

TEST_F(UtilitiesTest, AFileThatCannotBeWrittenIsReportedOnceAndLeavesNoDraft) {
    const auto full = Testing::FullDisk::Install();
    *full = true;
    // Three failed saves log one line, and the folder must not keep a half-written draft.
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_FALSE(FileUtils::SaveToFile(FileType::OfflineSession, std::string("session-1")));
    }
    EXPECT_EQ(TakeLogged("Could not save its files, and will try again: No space left on device"), 1);
    EXPECT_THAT(Files::Current().ListFiles("Tandril"), IsEmpty());

    *full = false;
    EXPECT_TRUE(FileUtils::SaveToFile(FileType::OfflineSession, std::string("session-1")));
    EXPECT_EQ(TakeLogged("Saves its files again"), 1);
    EXPECT_EQ(FileUtils::ReadFromFile<std::string>(FileType::OfflineSession), "session-1");
}

TEST_F(UtilitiesTest, AFileThatCannotBeWrittenIsWrittenAsSoonAsThereIsRoom) {
    const auto full = Testing::FullDisk::Install();
    *full = true;
    // The saves fail but are kept, with the later value for a file replacing the earlier: a read
    // gives "backend-2" although nothing is on disk yet.
    EXPECT_FALSE(FileUtils::SaveToFile(FileType::TandrilId, IdDatabase{"backend-1", "client-1"}));
    EXPECT_FALSE(FileUtils::SaveToFile(FileType::TandrilId, IdDatabase{"backend-2", "client-1"}));
    EXPECT_FALSE(FileUtils::SaveToFile(FileType::OfflineSession, std::string("session-1")));
    RunFor(2s);
    EXPECT_EQ(TakeLogged("Could not save its files"), 1);
    EXPECT_EQ(FileUtils::ReadFromFile<IdDatabase>(FileType::TandrilId).value_or(IdDatabase()).tandrilId, "backend-2")
        << "as it will be";
    EXPECT_FALSE(data.Has("Tandril/TandrilId.json"));

    *full = false;
    // No further save is asked for; the retry happens by itself within this second.
    RunFor(1s);
    EXPECT_EQ(TakeLogged("Saves its files again"), 1);
    EXPECT_EQ(SdkFile("TandrilId.json"), Json::Parse(R"({"tandrilId":"backend-2","clientId":"client-1"})"));
    EXPECT_EQ(data.Read("Tandril/OfflineSession.dat"), R"("session-1")");

    // What failed at the very end is tried once more as the app quits.
    *full = true;
    EXPECT_FALSE(FileUtils::SaveToFile(FileType::OfflineSession, std::string()));
    *full = false;
    // No frame has run since there is room again, so the waiting save is left for the restart to
    // make.
    Restart();
    EXPECT_EQ(FileUtils::ReadFromFile<std::string>(FileType::OfflineSession), "");
}

TEST_F(UtilitiesTest, AFileThatThePlayerMayNotOpenIsKeptAsideWithHowToGiveItBack) {
    Testing::RefusingDisk& disk = Testing::RefusingDisk::Install();
    // Runs the same steps for four kinds of file. The old text is moved aside unchanged, which
    // frees the name for a new save, and the log tells the player which owner and mode let the
    // game read it again.
    for (const FileType type :
         {FileType::TandrilId, FileType::OpenResponseCache, FileType::OfflineSession, FileType::FirstInstallTime}) {
        const std::string name(FileUtils::kFileNames.at(static_cast<std::size_t>(type)));
        const std::string file = "Tandril/" + name;
        data.Write(file, R"("the player's")");
        disk.Deny(data.Path(file));

        EXPECT_EQ(FileUtils::ReadFromFile<std::string>(type), std::nullopt) << name;
        EXPECT_EQ(
            TakeLogged(fmt::format("The file '{}' cannot be read (Could not open '{}': Permission denied); the game "
                                   "goes on without it. It is kept as 'Tandril/.{}.damaged-1'. The game can read "
                                   "it once it is owned by uid {} with mode 0600.",
                                   file, data.Path(file), name, geteuid())),
            1)
            << name;
        EXPECT_TRUE(FileUtils::SaveToFile(type, std::string("new")));
        EXPECT_EQ(FileUtils::ReadFromFile<std::string>(type), "new");
        EXPECT_EQ(data.Read("Tandril/." + name + ".damaged-1"), R"("the player's")");
    }
}

// Denied and read-only at once, the file can neither be read nor renamed. A save must then fail
// rather than replace ids that may still be recovered; it is kept waiting, and is written once the
// old file could be moved.
TEST_F(UtilitiesTest, AFileThatCannotBeOpenedNorMovedAsideIsNeverWrittenOver) {
    Testing::RefusingDisk& disk = Testing::RefusingDisk::Install();
    const std::string ids = R"({"tandrilId":"backend-1","clientId":"client-1"})";
    data.Write("Tandril/TandrilId.json", ids);
    disk.Deny(data.Path("Tandril/TandrilId.json"));
    disk.readOnly = true;
    EXPECT_EQ(FileUtils::ReadFromFile<IdDatabase>(FileType::TandrilId), std::nullopt);
    EXPECT_EQ(TakeLogged("It stays where it is until it can be moved aside, and nothing is written over it"), 1);
    EXPECT_FALSE(FileUtils::SaveToFile(FileType::TandrilId, IdDatabase{"backend-2", "client-2"}));
    RunFor(2s);
    EXPECT_EQ(data.Read("Tandril/TandrilId.json"), ids);
    EXPECT_EQ(TakeLogged("cannot be read"), 0) << "said once";

    // Writable again: what the player may give back goes aside first.
    disk.readOnly = false;
    RunFor(1s);
    EXPECT_EQ(data.Read("Tandril/.TandrilId.json.damaged-1"), ids);
    EXPECT_EQ(SdkFile("TandrilId.json")["clientId"], "client-2");
    EXPECT_EQ(TakeLogged("is now kept as 'Tandril/.TandrilId.json.damaged-1'"), 1);
}

TEST_F(UtilitiesTest, AFolderThatThePlayerMayNotLookIntoHasItsFilesKeptUntilItLetsTheGameIn) {
    Testing::RefusingDisk& disk = Testing::RefusingDisk::Install();
    data.Write("Tandril/TandrilDataQueue.json", R"({"queue":[]})");
    disk.hiddenFolder = data.Path("Tandril");
    // Whether the file is there cannot be told, so it counts as present; the save below fails and
    // waits until the folder can be looked into.
    EXPECT_TRUE(FileUtils::IsFileExists(FileType::TandrilDataQueue)) << "for all the game can tell";
    EXPECT_EQ(FileUtils::ReadText(FileType::TandrilDataQueue), std::nullopt);
    EXPECT_EQ(TakeLogged(fmt::format("nothing is written over it: Could not look at '{}': Permission denied. The game "
                                     "can read it once its folder is owned by uid {} with mode 0700.",
                                     data.Path("Tandril/TandrilDataQueue.json"), geteuid())),
              1);
    EXPECT_FALSE(FileUtils::SaveToFile(FileType::TandrilDataQueue, Json::Parse(R"({"queue":[1]})")));

    disk.hiddenFolder.clear();
    RunFor(1s);
    // The old queue went aside before the waiting one took its name; the other order would have
    // lost it.
    EXPECT_EQ(data.Read("Tandril/.TandrilDataQueue.json.damaged-1"), R"({"queue":[]})");
    EXPECT_EQ(data.Read("Tandril/TandrilDataQueue.json"), R"({"queue":[1]})");
}

// Files that vanish from outside come back from what the SDK read or wrote; files deleted through
// `FileUtils` or `Files` do not. The five cases differ in how the files go, whether the folder
// lies behind a link, and whether a save or only the quit comes next.
TEST_F(UtilitiesTest, FilesThatGoFromTheDiskWhileTheGameRunsAreWrittenAgainFromWhatTheSdkReadOrWrote) {
    namespace fs = std::filesystem;
    const std::string ids = R"({"tandrilId":"backend-1","clientId":"client-1"})";
    // A card that can be taken out and put back, with the SDK's folder on it behind a link that the player made.
    Testing::TemporaryFolder card;
    // Renaming the target leaves the link in place but leading nowhere.
    const auto takeOut = [&] { fs::rename(card.Path("Tandril"), card.Path("out")); };
    struct Case {
        const char* name;
        bool onCard;
        std::function<void()> harm;
        /// Whether the SDK writes nothing more, so that only the retry as the app quits finds them gone.
        bool onlyAtQuit;
    };
    const Case cases[] = {
        {"its folder is deleted", false, [&] { fs::remove_all(data.Path("Tandril")); }, false},
        {"its folder is replaced by an empty one", false,
         [&] {
             fs::rename(data.Path("Tandril"), data.Path("Tandril-before"));
             fs::create_directory(data.Path("Tandril"));
         },
         false},
        {"the card behind its folder's link is taken out", true, takeOut, false},
        {"the card is taken out and the app quits", true, takeOut, true},
        {"the id file is deleted and the app quits", false, [&] { fs::remove(data.Path("Tandril/TandrilId.json")); },
         true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // An app that has read none of the SDK's files looks on.
        Restart();
        for (const char* left : {"Tandril", ".Tandril.damaged-1", "Tandril-before"}) {
            fs::remove_all(data.Path(left));
        }
        fs::remove_all(card.Path("Tandril"));
        fs::remove_all(card.Path("out"));
        if (row.onCard) {
            fs::create_directory(card.Path("Tandril"));
            fs::create_directory_symlink(card.Path("Tandril"), data.Path("Tandril"));
        }
        data.Write("Tandril/TandrilId.json", ids);
        data.Write("Tandril/OpenResponseCacheFile.json", "[1");
        Restart();
        // Two reads and one save make the files known to the SDK; the damaged one is moved aside
        // here and so must not be among those written again.
        EXPECT_EQ(FileUtils::ReadFromFile<IdDatabase>(FileType::TandrilId).value_or(IdDatabase()).clientId, "client-1");
        EXPECT_THROW(FileUtils::ReadFromFile<std::string>(FileType::OpenResponseCache), JsonError);
        EXPECT_EQ(TakeLogged("'Tandril/OpenResponseCacheFile.json' is damaged"), 1);
        EXPECT_TRUE(FileUtils::SaveToFile(FileType::OfflineSession, std::string("session-1")));

        row.harm();
        if (!row.onlyAtQuit) {
            EXPECT_TRUE(FileUtils::IsFileExists(FileType::TandrilId)) << "the SDK plays on from what it read";
            EXPECT_EQ(FileUtils::ReadFromFile<std::string>(FileType::OfflineSession), "session-1");
            // This save is what meets the missing folder. The log lists the two files written
            // again, and not the queue, which is only now being saved.
            EXPECT_TRUE(FileUtils::SaveToFile(FileType::TandrilDataQueue, Json::Parse(R"({"queue":[]})")));
            EXPECT_EQ(TakeLogged("Its files went from the disk while the game ran, and are written again from what it "
                                 "read or wrote: 'Tandril/OfflineSession.dat', 'Tandril/TandrilId.json'."),
                      1);
        }
        Restart();
        EXPECT_EQ(TakeLogged("Its files went from the disk while the game ran"), row.onlyAtQuit ? 1 : 0);
        EXPECT_EQ(TakeLogged("'Tandril' is a link to no folder where a folder belongs"), row.onCard ? 1 : 0);
        if (row.onCard) {
            // What lay on the card stays as it was, behind the link that is kept aside.
            fs::rename(card.Path("out"), card.Path("Tandril"));
            // Read through the link kept aside, which works again now that the card's folder is
            // back under its old name.
            EXPECT_EQ(data.Read(".Tandril.damaged-1/TandrilId.json"), ids);
        }
        EXPECT_EQ(FileUtils::ReadFromFile<IdDatabase>(FileType::TandrilId).value_or(IdDatabase()).clientId, "client-1");
        EXPECT_EQ(FileUtils::ReadFromFile<std::string>(FileType::OfflineSession), "session-1");
        EXPECT_FALSE(data.Has("Tandril/OpenResponseCacheFile.json")) << "the damaged file went aside for good";
    }

    // What the game deletes itself stays deleted.
    for (const std::function<void()> remove : {std::function<void()>(FileUtils::DeleteFiles),
                                               std::function<void()>([] { Files::Current().DeleteEverything(); })}) {
        EXPECT_TRUE(FileUtils::SaveToFile(FileType::TandrilId, IdDatabase{"backend-1", "client-1"}));
        remove();
        // A save after the deletion makes the SDK write again, which must not bring the id file
        // back.
        EXPECT_TRUE(FileUtils::SaveToFile(FileType::OfflineSession, std::string("session-2")));
        Restart();
        EXPECT_FALSE(data.Has("Tandril/TandrilId.json"));
    }
    EXPECT_EQ(TakeLogged("went from the disk"), 0);
}

TEST_F(UtilitiesTest, APipeInPlaceOfAFileIsReadAsNoFileAtOnce) {
    Files::Current().CreateFolder("Tandril");
    // Opening a pipe for reading normally waits until a writer opens it, and none does here, so a
    // plain read would hang the test.
    ASSERT_EQ(mkfifo(data.Path("Tandril/TandrilDataQueue.json").c_str(), 0600), 0);
    EXPECT_EQ(FileUtils::ReadText(FileType::TandrilDataQueue), std::nullopt);
}

} // namespace
} // namespace TandrilSDK
