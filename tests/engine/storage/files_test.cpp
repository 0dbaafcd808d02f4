#include "engine/storage/files.h"

#include <filesystem>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/assets.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "tests/support/app_test.h"
#include "tests/support/refusing_disk.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

using FilesTest = Testing::AppTest;
using Testing::TemporaryFolder;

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

    for (const std::string& path : std::vector<std::string>{"../photos/cat", "deep/../../photos/cat", "link/../cat",
                                                            outside.FullPath("photos/cat"), "deep/link/../../cat",
                                                            std::string("link/cat\0.txt", 12)}) {
        EXPECT_THROW(files.ReadText(path), StorageError) << path;
        EXPECT_THROW(files.WriteText(path, "lost"), StorageError) << path;
        EXPECT_THROW(files.Delete(path), StorageError) << path;
    }
    files.Delete("link/");
    files.DeleteEverything();
    EXPECT_THAT(files.ListFolders(), IsEmpty());
    EXPECT_EQ(outside.ReadText("photos/cat"), "precious");
}

TEST_F(FilesTest, AFolderThatThePlayerLinkedElsewhereIsUsedThroughTheLink) {
    const TemporaryFolder elsewhere;
    elsewhere.Write("Saves/note", "kept");
    std::filesystem::create_directory_symlink(elsewhere.Path("Saves"), data.Path("Saves"));
    SaveStore::Current().Save("key", 7, "Saves/Player");
    Restart();
    EXPECT_EQ(SaveStore::Current().Load("key", 0, "Saves/Player"), 7);
    EXPECT_THAT(SaveStore::Current().ListFiles("Saves"), ElementsAre("Player", "note"));

    Files& files = Files::Current();
    EXPECT_TRUE(files.FolderExists("Saves"));
    EXPECT_THAT(files.ListFolders(), ElementsAre("Saves"));
    EXPECT_EQ(files.ReadText("Saves/note"), "kept");
    files.WriteText("Saves/deep/new", "made");
    EXPECT_EQ(elsewhere.Read("Saves/deep/new"), "made");

    // Only folders are followed: a link in a file's place is replaced, and what it led to stays as it was.
    std::filesystem::create_symlink(elsewhere.Path("Saves/note"), files.FullPath("Saves/linked"));
    files.WriteText("Saves/linked", "new");
    EXPECT_EQ(elsewhere.Read("Saves/note"), "kept");
    EXPECT_TRUE(files.FileExists("Saves/linked"));
    files.Delete("Saves");
    EXPECT_EQ(elsewhere.Read("Saves/note"), "kept");
}

TEST_F(FilesTest, WhatLiesWhereAFolderBelongsGoesAsideAndTheFolderIsMade) {
    Files& files = Files::Current();
    const std::string folder = files.FullPath("Saves");
    const TemporaryFolder elsewhere;
    elsewhere.Write("note", "kept");
    const struct {
        const char* found;
        std::function<void()> make;
        FileStamp::Kind kept;
    } cases[] = {
        {"a file", [&] { data.Write("Saves", "a note in the way"); }, FileStamp::Kind::File},
        {"a link to no folder", [&] { std::filesystem::create_directory_symlink(data.Path("gone"), folder); },
         FileStamp::Kind::Link},
        {"a link to no folder", [&] { std::filesystem::create_symlink(folder, folder); }, FileStamp::Kind::Link},
        {"a link to no folder", [&] { std::filesystem::create_symlink(elsewhere.Path("note"), folder); },
         FileStamp::Kind::Link},
        {"a pipe, a device or a socket", [&] { ASSERT_EQ(mkfifo(folder.c_str(), 0600), 0); }, FileStamp::Kind::Other},
    };
    const std::vector<std::function<void()>> writers = {
        [&] { files.WriteText("Saves/Player", "text"); },
        [] { SaveStore::Current().Save("key", 1, "Saves/Player"); },
        [&] { files.CreateFolder("Saves/Player"); },
    };
    for (const auto& row : cases) {
        for (const auto& write : writers) {
            files.DeleteEverything();
            row.make();
            write();
            EXPECT_EQ(TakeLogged(fmt::format("'Saves' is {} where a folder belongs. It is kept as", row.found)), 1)
                << row.found;
            EXPECT_TRUE(files.FolderExists("Saves")) << row.found;
            EXPECT_EQ(files.Disk().Stamp(files.FullPath(".Saves.damaged-1")).kind, row.kept) << row.found;
        }
    }
    EXPECT_EQ(elsewhere.Read("note"), "kept");

    // Deeper down too.
    files.WriteText("Saves/Shop", "a note in the way");
    files.WriteText("Saves/Shop/Till", "full");
    EXPECT_EQ(TakeLogged("'Saves/Shop' is a file where a folder belongs. It is kept as"), 1);
    EXPECT_EQ(files.ReadText("Saves/.Shop.damaged-1"), "a note in the way");
    EXPECT_EQ(files.ReadText("Saves/Shop/Till"), "full");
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

TEST_F(FilesTest, ADraftLeftUnderItsNameIsNeitherWrittenThroughNorInTheWay) {
    Testing::RefusingDisk& disk = Testing::RefusingDisk::Install();
    Files& files = Files::Current();
    files.WriteText("backup", "kept by the player");
    files.WriteText("locked", "left by another user");
    files.CreateFolder("a");
    ASSERT_EQ(link(files.FullPath("backup").c_str(), files.FullPath("a/.note.new").c_str()), 0);
    files.WriteText("a/note", "first");
    EXPECT_EQ(files.ReadText("backup"), "kept by the player");

    // Another user's file, which this one may not open, also stays where the player keeps it.
    disk.Deny(files.FullPath("locked"));
    ASSERT_EQ(link(files.FullPath("locked").c_str(), files.FullPath("a/.other.new").c_str()), 0);
    files.WriteText("a/other", "second");
    EXPECT_EQ(files.ReadText("a/note"), "first");
    EXPECT_EQ(files.ReadText("a/other"), "second");
    EXPECT_FALSE(files.FileExists("a/.other.new"));

    // A folder there is the player's, and goes aside rather than away with all it holds.
    files.WriteText("a/.kept.new/photo", "precious");
    files.WriteText("a/kept", "third");
    EXPECT_EQ(TakeLogged("'a/.kept.new' is a folder where a file belongs. It is kept as"), 1);
    EXPECT_EQ(files.ReadText("a/.kept.damaged-1/photo"), "precious");
    EXPECT_EQ(files.ReadText("a/kept"), "third");
}

TEST_F(FilesTest, AnotherUsersFileIsRefusedUnderAnyNameAndANewFileAfterItIsNot) {
    Testing::RefusingDisk& disk = Testing::RefusingDisk::Install();
    Files& files = Files::Current();
    files.WriteText("locked", "left by another user");
    disk.Deny(files.FullPath("locked"));
    std::filesystem::rename(files.FullPath("locked"), files.FullPath("moved"));
    EXPECT_THROW(files.ReadText("moved"), AccessDenied);

    // A disk may number the next new file as the one that is gone.
    std::filesystem::remove(files.FullPath("moved"));
    files.WriteText("mine", "the player's");
    EXPECT_EQ(files.ReadText("mine"), "the player's");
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
