#include "engine/storage/save_store.h"

#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/app_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

const SaveSettings kSecret = SaveSettings::Encrypted("0123456789abcdef");
constexpr const char* kFile = "Saves/Player";

/// A disk that breaks at its n-th operation. A write that breaks has written half.
class BreakingDisk final : public FileSystem {
public:
    enum class Break { FailOnce, Kill };

    void BreakAt(int operation, Break how) {
        _operationsLeft = operation;
        _how = how;
    }
    bool HasBroken() const { return _operationsLeft == 0; }

    bool canSwap = true;
    /// Refuses every write, as a full disk does.
    bool full = false;
    /// Refuses every change, renames and removals too.
    bool readOnly = false;
    int reads = 0;

    FileStamp Stamp(const std::string& path) override { return Step().FileSystem::Stamp(path); }
    std::string Read(const std::string& path) override {
        ++reads;
        return Step().FileSystem::Read(path);
    }
    void Write(const std::string& path, std::string_view bytes) override {
        if (full) {
            throw StorageError("No space left on device");
        }
        RefuseIfReadOnly();
        Step().FileSystem::Write(path, bytes.substr(0, bytes.size() / 2));
        Step().FileSystem::Write(path, bytes);
    }
    void Sync(const std::string& path) override { Step().FileSystem::Sync(path); }
    void Rename(const std::string& from, const std::string& to) override {
        RefuseIfReadOnly();
        Step().FileSystem::Rename(from, to);
    }
    bool Swap(const std::string& a, const std::string& b) override {
        RefuseIfReadOnly();
        return canSwap && Step().FileSystem::Swap(a, b);
    }
    void Remove(const std::string& path) override {
        RefuseIfReadOnly();
        Step().FileSystem::Remove(path);
    }
    void MakeFolders(const std::string& path) override { Step().FileSystem::MakeFolders(path); }

private:
    void RefuseIfReadOnly() const {
        if (readOnly) {
            throw StorageError("Read-only file system");
        }
    }
    BreakingDisk& Step() {
        if (_operationsLeft > 0 && --_operationsLeft == 0) {
            if (_how == Break::Kill) {
                std::raise(SIGKILL);
            }
            throw StorageError("No space left on device");
        }
        return *this;
    }

    int _operationsLeft = -1;
    Break _how = Break::FailOnce;
};

class SaveStoreTest : public Testing::AppTest {
protected:
    SaveStoreTest() { Reopen(); }

    /// Forgets all that is known of the files, as a new run does.
    void Reopen() {
        store.emplace(files);
        store->defaultSettings = kSecret;
    }
    int Money() { return store->Load("money", -1, kFile); }
    void SaveMoney(int money) { store->Save("money", money, kFile); }

    /// Breaks the first operation of `action`, then the second, and so on, until it gets through unbroken.
    void BreakEveryStep(BreakingDisk::Break how, const std::function<void()>& prepare,
                        const std::function<void()>& action, const std::function<void(bool completed)>& check) {
        for (int step = 1;; ++step) {
            SCOPED_TRACE(step);
            files.DeleteEverything();
            Reopen();
            prepare();
            const auto [completed, broke] =
                how == BreakingDisk::Break::Kill ? RunKilledAt(step, action) : RunFailingAt(step, action);
            check(completed);
            if (!broke) {
                EXPECT_GT(step, 4);
                return;
            }
        }
    }

    BreakingDisk* disk = new BreakingDisk();
    Files files{data.Path(), std::unique_ptr<FileSystem>(disk)};
    std::optional<SaveStore> store;

private:
    struct Outcome {
        bool completed;
        bool broke;
    };

    Outcome RunFailingAt(int step, const std::function<void()>& action) {
        disk->BreakAt(step, BreakingDisk::Break::FailOnce);
        bool completed = true;
        try {
            action();
        } catch (const StorageError&) {
            completed = false;
        }
        const bool broke = disk->HasBroken();
        disk->BreakAt(-1, {});
        return {completed, broke};
    }

    Outcome RunKilledAt(int step, const std::function<void()>& action) {
        const pid_t child = fork();
        if (child == 0) {
            disk->BreakAt(step, BreakingDisk::Break::Kill);
            action();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        Reopen();
        return {!WIFSIGNALED(status), WIFSIGNALED(status)};
    }
};

TEST_F(SaveStoreTest, KeepsValuesPerKeyAndFileAcrossRuns) {
    EXPECT_EQ(Money(), -1);
    EXPECT_FALSE(store->FolderExists("Saves"));
    SaveMoney(500);
    store->Save("cares", std::vector{1, 2}, kFile);
    store->Save("gone", true, kFile);
    store->DeleteKey("gone", kFile);
    store->Save("money", 7);

    Reopen();
    disk->reads = 0;
    EXPECT_EQ(Money(), 500);
    EXPECT_THAT(store->Load("cares", std::vector<int>(), kFile), ElementsAre(1, 2));
    EXPECT_FALSE(store->KeyExists("gone", kFile));
    SaveMoney(501);
    EXPECT_EQ(Money(), 501);
    EXPECT_EQ(disk->reads, 1);
    EXPECT_EQ(store->Load("money", 0), 7);
    EXPECT_THAT([&] { store->Load("money", false); },
                ThrowsMessage<StorageError>(HasSubstr("'SaveFile', key 'money': expected true or false")));
}

TEST_F(SaveStoreTest, ASaveThatTheDiskRefusesKeepsItsValueAndIsWrittenOnceTheDiskTakesIt) {
    for (const bool canSwap : {true, false}) {
        for (const int before : {-1, 100}) {
            disk->canSwap = canSwap;
            BreakEveryStep(
                BreakingDisk::Break::FailOnce, [&] { before < 0 ? void() : SaveMoney(before); }, [&] { SaveMoney(2); },
                [&](bool completed) {
                    // Only a failure to read the file before the change reaches the caller.
                    EXPECT_EQ(Money(), completed ? 2 : before);
                    SaveStore fresh(files);
                    fresh.defaultSettings = kSecret;
                    EXPECT_THAT(fresh.Load("money", -1, kFile), testing::AnyOf(before, completed ? 2 : before));

                    store->Flush();
                    EXPECT_FALSE(store->IsFailing());
                    Reopen();
                    EXPECT_EQ(Money(), completed ? 2 : before);
                });
        }
    }
    EXPECT_GT(TakeLogged("Could not save 'Saves/Player', and will try again"), 0);
}

TEST_F(SaveStoreTest, ADamagedFileOnADiskThatTakesNoWritesGivesWayToItsLastGoodCopyAndTheGamePlaysOn) {
    struct Disk {
        const char* name;
        bool BreakingDisk::* broken;
        /// What becomes of a damaged file: a full disk still renames, where a copy would need room.
        const char* kept;
    };
    const Disk disks[] = {
        {"full", &BreakingDisk::full, "It is kept as 'Saves/.Player.damaged-1'"},
        {"read-only", &BreakingDisk::readOnly, "It stays where it is, since it cannot be moved aside"}};
    for (const Disk& broken : disks) {
        for (const bool cutShort : {true, false}) {
            SCOPED_TRACE(fmt::format("{} on a {} disk", cutShort ? "cut short" : "deleted", broken.name));
            files.DeleteEverything();
            Reopen();
            SaveMoney(1);
            SaveMoney(2);
            const std::string damaged = files.ReadText(kFile).substr(0, 10);
            cutShort ? files.WriteText(kFile, damaged) : files.Delete(kFile);
            disk->*broken.broken = true;
            Reopen();

            EXPECT_EQ(Money(), 1);
            const std::string harm = cutShort ? fmt::format("is damaged. {}", broken.kept) : "is missing";
            EXPECT_EQ(TakeLogged(fmt::format("'Saves/Player' {}", harm)), 1);
            EXPECT_EQ(TakeLogged("cannot be put back from its last good copy yet"), 1);
            SaveMoney(3);
            EXPECT_EQ(Money(), 3);
            EXPECT_EQ(TakeLogged("Could not save"), 1);

            disk->*broken.broken = false;
            store->Retry();
            Reopen();
            EXPECT_EQ(Money(), 3);
            if (cutShort) {
                EXPECT_EQ(files.ReadText("Saves/.Player.damaged-1"), damaged);
            }
            // The spare is sound too.
            files.Delete(kFile);
            Reopen();
            EXPECT_EQ(Money(), 3);
            EXPECT_EQ(TakeLogged("'Saves/Player' is missing"), 1);
        }
    }
}

TEST_F(SaveStoreTest, ARefusedSaveIsReportedOnceUntilASaveGetsThrough) {
    std::vector<bool> failing;
    store->onFailingChange.Connect(GetApp(), [&](bool now) { failing.push_back(now); });
    SaveMoney(1);
    disk->full = true;
    for (int money = 2; money <= 4; ++money) {
        SaveMoney(money);
    }
    EXPECT_TRUE(store->IsFailing());
    EXPECT_EQ(Money(), 4);
    EXPECT_EQ(TakeLogged("Could not save"), 1);
    EXPECT_THAT(files.ListFiles("Saves"), ElementsAre(".Player.spare", "Player"));

    disk->full = false;
    store->Retry();
    EXPECT_FALSE(store->IsFailing());
    EXPECT_EQ(TakeLogged("'Saves/Player' is saved again"), 1);
    EXPECT_THAT(failing, ElementsAre(true, false));
    Reopen();
    EXPECT_EQ(Money(), 4);
}

TEST_F(SaveStoreTest, AKillAtAnyStepOfASaveLeavesTheOldOrTheNewContent) {
    BreakEveryStep(
        BreakingDisk::Break::Kill, [&] { SaveMoney(100); }, [&] { SaveMoney(2); },
        [&](bool completed) { EXPECT_THAT(Money(), testing::AnyOf(2, completed ? 2 : 100)); });
}

TEST_F(SaveStoreTest, AKillWhileRecoveringLosesNothing) {
    BreakEveryStep(
        BreakingDisk::Break::Kill,
        [&] {
            SaveMoney(100);
            files.WriteText(kFile, "");
        },
        [&] { Money(); }, [&](bool) { EXPECT_EQ(Money(), 100); });
    EXPECT_GT(TakeLogged("is damaged"), 0);
    // Killed once the damaged file was out of the way, before its last good copy was back: the next run finds it
    // missing.
    TakeLogged("is missing");
}

TEST_F(SaveStoreTest, ADamagedFileIsReportedKeptAsideAndReplacedByItsLastGoodCopy) {
    SaveMoney(1);
    SaveMoney(2);
    const std::string sound = files.ReadText(kFile);
    int damages = 0;
    for (std::size_t at = 0; at < sound.size(); at += 3) {
        std::string flipped = sound;
        flipped[at] ^= 0x10;
        for (const std::string& damaged : {flipped, sound.substr(0, at)}) {
            files.WriteText(kFile, damaged);
            Reopen();
            ASSERT_EQ(Money(), 1) << at;
            EXPECT_EQ(TakeLogged("'Saves/Player' is damaged"), 1);
            EXPECT_EQ(files.ReadText("Saves/.Player.damaged-" + std::to_string(++damages)), damaged);
        }
    }
    EXPECT_THAT(store->ListFiles("Saves"), ElementsAre("Player"));
}

TEST_F(SaveStoreTest, WithoutAGoodCopyADamagedFileIsKeptAsideAndTheGameStartsAfresh) {
    files.WriteText(kFile, R"({"money":1)");
    store->SaveRaw("Saves/Other", "no keys");

    SaveMoney(5);
    EXPECT_EQ(Money(), 5);
    EXPECT_EQ(files.ReadText("Saves/.Player.damaged-1"), R"({"money":1)");
    EXPECT_FALSE(store->KeyExists("money", "Saves/Other"));
    EXPECT_EQ(store->LoadRaw("Saves/.Other.damaged-1"), "no keys");
    EXPECT_EQ(TakeLogged("It is kept as"), 2);
}

TEST_F(SaveStoreTest, OtherSettingsFailAndLeaveTheFileAlone) {
    const SaveSettings plain = SaveSettings::Plain();
    const SaveSettings wrong = SaveSettings::Encrypted("wrong");
    const std::pair<SaveSettings, SaveSettings> cases[] = {{kSecret, plain}, {kSecret, wrong}, {plain, wrong}};
    for (const auto& row : cases) {
        files.DeleteEverything();
        store->Save("money", 9, kFile, row.first);
        EXPECT_THROW(store->KeyExists("money", kFile, row.second), StorageError);
        EXPECT_THROW(store->LoadRaw(kFile, row.second), StorageError);
        EXPECT_THROW(store->Save("money", 0, kFile, row.second), StorageError);
        EXPECT_EQ(store->Load("money", 0, kFile, row.first), 9);
    }
}

TEST_F(SaveStoreTest, AFileThatTheOwnSettingsCannotReadIsDamaged) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"plain keys", [&] { files.WriteText(kFile, "{}"); }},
        {"another password",
         [&] {
             SaveStore other(files);
             other.defaultSettings = SaveSettings::Encrypted("other");
             other.Save("money", 7, "Other");
             files.WriteText(kFile, files.ReadText("Other"));
         }},
        {"huge", [&] { std::filesystem::resize_file(files.FullPath(kFile), FileSystem::kMaxReadBytes + 1); }},
    };
    for (const auto& [name, harm] : cases) {
        SCOPED_TRACE(name);
        files.DeleteEverything();
        Reopen();
        SaveMoney(1);
        SaveMoney(2);
        harm();
        Reopen();
        disk->reads = 0;
        EXPECT_EQ(Money(), 1);
        EXPECT_EQ(TakeLogged("It is kept as 'Saves/.Player.damaged-1', and its last good copy is back"), 1);
        EXPECT_LE(disk->reads, 2);
        EXPECT_TRUE(files.FileExists("Saves/.Player.damaged-1"));
    }
}

TEST_F(SaveStoreTest, WhatIsNoFileUnderASaveNameIsKeptAsideAndReplaced) {
    using Kind = FileStamp::Kind;
    struct Stranger {
        const char* name;
        Kind kind;
        std::function<void(const std::string& path)> make;
    };
    const Stranger strangers[] = {
        {"folder", Kind::Folder, [](const std::string& path) { std::filesystem::create_directory(path); }},
        {"link", Kind::Link,
         [&](const std::string& path) { std::filesystem::create_symlink(files.FullPath("Saves/Elsewhere"), path); }},
        {"pipe", Kind::Other, [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
    };
    // The file gives way to its spare; a spare or a draft in the way costs nothing.
    const std::pair<std::string, int> names[] = {{kFile, 1}, {"Saves/.Player.spare", 2}, {"Saves/.Player.new", 2}};
    for (const Stranger& stranger : strangers) {
        for (const auto& [name, kept] : names) {
            SCOPED_TRACE(fmt::format("a {} as {}", stranger.name, name));
            files.DeleteEverything();
            files.WriteText("Saves/Elsewhere", "precious");
            Reopen();
            SaveMoney(1);
            SaveMoney(2);
            files.Delete(name);
            stranger.make(files.FullPath(name));
            Reopen();

            EXPECT_EQ(Money(), kept);
            SaveMoney(3);
            SaveMoney(4);
            EXPECT_EQ(TakeLogged(fmt::format("'{}' is not a file", name)), 1);
            EXPECT_EQ(files.Disk().Stamp(files.FullPath("Saves/.Player.damaged-1")).kind, stranger.kind);
            Reopen();
            EXPECT_EQ(Money(), 4);
            EXPECT_EQ(files.ReadText("Saves/Elsewhere"), "precious");
        }
    }
}

TEST_F(SaveStoreTest, EncryptingAndRenamingAFileLeavesNoPlainCopyAndKeepsItsSpare) {
    store->Save("money", 9, "Saves/Old", SaveSettings::Plain());
    store->SaveRaw("Saves/Old", store->LoadRaw("Saves/Old", SaveSettings::Plain()));
    store->RenameFile("Saves/Old", kFile);

    EXPECT_THAT(store->ListFiles("Saves"), ElementsAre("Player"));
    for (const std::string& name : files.ListFiles("Saves")) {
        EXPECT_THAT(files.ReadText("Saves/" + name), Not(HasSubstr("money")));
    }
    files.WriteText(kFile, "");
    EXPECT_EQ(Money(), 9);
    EXPECT_EQ(TakeLogged("last good copy"), 1);

    store->Save("money", 1, "Saves/Old");
    EXPECT_THROW(store->RenameFile("Saves/Old", kFile), StorageError);
    EXPECT_EQ(Money(), 9);
}

TEST_F(SaveStoreTest, ADeletedFileIsReplacedByItsLastGoodCopy) {
    SaveMoney(1);
    SaveMoney(2);
    files.Delete(kFile);
    EXPECT_EQ(Money(), 1);
    EXPECT_EQ(TakeLogged("'Saves/Player' is missing"), 1);
}

TEST_F(SaveStoreTest, AFolderClearedBehindItsBackIsEmpty) {
    store->Save("stars", 3, kFile);
    files.DeleteEverything();
    SaveMoney(1);
    EXPECT_EQ(store->LoadRaw(kFile), R"({"money":1})");
}

} // namespace
} // namespace Engine
