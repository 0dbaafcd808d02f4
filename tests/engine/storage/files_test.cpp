#include "engine/storage/files.h"

#include <filesystem>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/storage/assets.h"
#include "engine/storage/preferences.h"
#include "tests/support/app_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

using FilesTest = Testing::AppTest;

TEST_F(FilesTest, WritesListsAndReplacesFiles) {
    Files& files = Files::Current();
    files.WriteText("a/b/note", "a long first text");
    files.WriteText("a/b/note", "short");
    files.WriteText("a/list", "");
    EXPECT_EQ(files.ReadText("a//b/./note"), "short");
    EXPECT_THAT(files.ListFiles("a"), ElementsAre("list"));
    EXPECT_THAT(files.ListFolders("a"), ElementsAre("b"));
    EXPECT_THROW(files.ReadText("missing"), StorageError);
    EXPECT_THROW(files.ListFiles("missing"), StorageError);
}

TEST_F(FilesTest, NothingReachesOutsideTheDataFolder) {
    Files& outside = Files::Current();
    outside.WriteText("photos/cat", "precious");
    outside.CreateFolder("game/deep");
    Files files(outside.FullPath("game"));
    std::filesystem::create_directory_symlink(outside.FullPath("photos"), files.FullPath("link"));
    std::filesystem::create_directory_symlink(outside.FullPath("photos"), files.FullPath("deep/link"));

    for (const std::string& path : std::vector<std::string>{"../photos/cat", "deep/../../photos/cat",
                                                            outside.FullPath("photos/cat"), "link/cat"}) {
        EXPECT_THROW(files.ReadText(path), StorageError) << path;
        EXPECT_THROW(files.WriteText(path, "lost"), StorageError) << path;
        EXPECT_THROW(files.Delete(path), StorageError) << path;
    }
    files.Delete("link/");
    files.DeleteEverything();
    EXPECT_THAT(files.ListFolders(), IsEmpty());
    EXPECT_EQ(outside.ReadText("photos/cat"), "precious");
}

TEST_F(FilesTest, AFolderInAFilesPlaceGoesAsideAndAPipeIsNeitherReadNorWaitedFor) {
    Files& files = Files::Current();
    files.CreateFolder("a/note/inside");
    files.WriteText("a/note", "text");
    EXPECT_EQ(TakeLogged("'a/note' is a folder where a file belongs. It is kept as"), 1);
    EXPECT_EQ(files.ReadText("a/note"), "text");
    EXPECT_TRUE(files.FolderExists("a/.note.damaged-1/inside"));

    ASSERT_EQ(mkfifo(files.FullPath("a/pipe").c_str(), 0600), 0);
    EXPECT_THAT([&] { files.ReadText("a/pipe"); }, ThrowsMessage<StorageError>(HasSubstr("it is not a file")));
    files.WriteText("a/pipe", "text");
    EXPECT_EQ(files.ReadText("a/pipe"), "text");
}

TEST_F(FilesTest, PreferencesSurviveARestart) {
    Preferences::Current().SetString("kept", "yes");
    Preferences::Current().SetString("dropped", "no");
    Preferences::Current().DeleteKey("dropped");
    Restart();
    EXPECT_EQ(Preferences::Current().GetString("kept"), "yes");
    EXPECT_FALSE(Preferences::Current().HasKey("dropped"));
}

struct Tuning {
    float speed = 1;

    static void Describe(auto& type) { type.Field("speed", &Tuning::speed); }
};

TEST_F(FilesTest, SettingsComeOnceFromTheFirstFolderThatHasThemAndBadOnesAreNamed) {
    Files& files = Files::Current();
    files.WriteText("game/Tuning.json", R"({"speed":2})");
    files.WriteText("common/Tuning.json", R"({"speed":3})");
    files.WriteText("common/Bad.json", R"({"speed":"fast"})");
    files.WriteText("common/Slip.json", R"({"sped":3})");
    files.WriteText("common/Overflow.json", "{\n\"speed\": 1e400}");
    files.WriteText("common/Padded.json", "{" + std::string(std::size_t{5} << 20, ' ') + R"("speed":3})");
    Assets assets({files.FullPath("game"), files.FullPath("common"), files.FullPath("absent")});

    EXPECT_EQ(assets.Load<Tuning>("Tuning").speed, 2);
    files.Delete("game");
    EXPECT_EQ(assets.Load<Tuning>("Tuning").speed, 2);
    EXPECT_EQ(assets.TryLoad<Tuning>("None"), nullptr);

    const std::pair<const char*, const char*> cases[] = {
        {"None", "None.json: no such asset"},
        {"Bad", R"(common/Bad.json: speed: expected a number, found "fast")"},
        {"Bad", "Bad.json"},
        {"Slip", "Slip.json: sped: unknown key"},
        {"Overflow",
         "Overflow.json: parse error at line 2, column 14, in speed: expected a number that fits 64 bits, found 1e400"},
        {"Padded", "Padded.json: expected a file of at most 4 MiB, found 5242891 bytes"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT([&] { assets.Load<Tuning>(row.first); }, ThrowsMessage<AssetError>(HasSubstr(row.second)));
    }
}

} // namespace
} // namespace Engine
