#include "engine/storage/save_store.h"

#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/app_test.h"
#include "tests/support/denied_files.h"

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

    /// Makes the file at `path` one that this user may neither open nor write, as one owned by another user is. It
    /// keeps that under any name, and the folder still lets it be renamed or replaced.
    void Deny(const std::string& path) { _denied.Add(path); }
    void AllowAll() { _denied.Clear(); }
    /// A folder that this user may not look into.
    std::string hiddenFolder;

    FileStamp Stamp(const std::string& path) override {
        RefuseIfHidden(path);
        return Step().FileSystem::Stamp(path);
    }
    std::string Read(const std::string& path) override {
        ++reads;
        RefuseIfHidden(path);
        RefuseIfDenied(path);
        return Step().FileSystem::Read(path);
    }
    void Write(const std::string& path, std::string_view bytes) override {
        if (full) {
            throw StorageError("No space left on device");
        }
        RefuseIfReadOnly();
        RefuseIfHidden(path);
        RefuseIfDenied(path);
        Step().FileSystem::Write(path, bytes.substr(0, bytes.size() / 2));
        Step().FileSystem::Write(path, bytes);
    }
    void Sync(const std::string& path) override {
        // The file is opened to be flushed.
        RefuseIfHidden(path);
        RefuseIfDenied(path);
        Step().FileSystem::Sync(path);
    }
    void Rename(const std::string& from, const std::string& to) override {
        RefuseIfReadOnly();
        RefuseIfHidden(from);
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
    void RefuseIfHidden(const std::string& path) const {
        if (!hiddenFolder.empty() && path.starts_with(hiddenFolder + "/")) {
            throw AccessDenied(fmt::format("Could not look at '{}': Permission denied", path));
        }
    }
    void RefuseIfDenied(const std::string& path) {
        if (const FileStamp stamp = FileSystem::Stamp(path);
            stamp.kind == FileStamp::Kind::File && _denied.Contains(stamp.id)) {
            throw AccessDenied(fmt::format("Could not open '{}': Permission denied", path));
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
    Testing::DeniedFiles _denied;
};

class SaveStoreTest : public Testing::AppTest {
protected:
    SaveStoreTest() { Reopen(); }

    /// Forgets all that is known of the files, as a new run does.
    void Reopen() {
        store.emplace(files);
        store->defaultSettings = kSecret;
    }
    /// Starts afresh with a file that holds 2 and a spare that holds 1.
    void SaveTwice() {
        files.DeleteEverything();
        disk->AllowAll();
        Reopen();
        SaveMoney(1);
        SaveMoney(2);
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

TEST_F(SaveStoreTest, ADamagedSpareWithoutAGoodFileIsKeptAsideRatherThanWrittenOver) {
    const std::string spare = "Saves/.Player.spare";
    const std::pair<const char*, std::function<void()>> harms[] = {
        {"missing", [&] { files.Delete(kFile); }},
        {"damaged", [&] { files.WriteText(kFile, "cut"); }},
        {"not to be opened", [&] { disk->Deny(files.FullPath(kFile)); }},
    };
    for (const auto& [name, harm] : harms) {
        SCOPED_TRACE(name);
        SaveTwice();
        const std::string damaged = files.ReadText(spare).substr(0, 20);
        files.WriteText(spare, damaged);
        harm();
        Reopen();

        EXPECT_EQ(Money(), -1);
        EXPECT_EQ(TakeLogged("Its last good copy is damaged and is kept as 'Saves/.Player.damaged-"), 1);
        SaveMoney(3);
        Reopen();
        EXPECT_EQ(Money(), 3);
        Files plain(data.Path());
        const std::string kept = plain.ReadText(
            fmt::format("Saves/.Player.damaged-{}", files.FileExists("Saves/.Player.damaged-2") ? 2 : 1));
        EXPECT_EQ(kept, damaged);
    }
}

TEST_F(SaveStoreTest, AFileThatThePlayerMayNotOpenIsKeptAsideAndTheOtherCopyIsRead) {
    const std::string spare = "Saves/.Player.spare";
    struct Case {
        const char* name;
        std::vector<std::string> denied;
        bool missing;
        bool readOnly;
        int money;
        std::string logged;
    };
    const std::string hint = fmt::format("The game can read it once it is owned by uid {} with mode 0600", geteuid());
    const Case cases[] = {
        {"the file",
         {kFile},
         false,
         false,
         1,
         "'Saves/Player' cannot be opened (Could not open '" + files.FullPath(kFile) +
             "': Permission denied). It is kept as 'Saves/.Player.damaged-1', and its last good copy is back. " + hint},
        {"the file on a read-only disk",
         {kFile},
         false,
         true,
         1,
         "It stays where it is, since it cannot be moved aside (Read-only file system), and its last good copy is "
         "back. " +
             hint},
        {"the spare of a missing file",
         {spare},
         true,
         false,
         -1,
         "'Saves/Player' is missing. Its last good copy cannot be opened (Could not open '" + files.FullPath(spare) +
             "': Permission denied) and is kept as 'Saves/.Player.damaged-1'. " + hint},
        {"both",
         {kFile, spare},
         false,
         false,
         -1,
         "has no good copy. It is kept as 'Saves/.Player.damaged-1'. " + hint +
             ". Its last good copy cannot be opened"},
        {"both on a read-only disk",
         {kFile, spare},
         false,
         true,
         -1,
         "Its last good copy cannot be opened (Could not open '" + files.FullPath(spare) +
             "': Permission denied) and stays where it is, since it cannot be moved aside (Read-only file system)"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        SaveTwice();
        if (row.missing) {
            files.Delete(kFile);
        }
        for (const std::string& path : row.denied) {
            disk->Deny(files.FullPath(path));
        }
        disk->readOnly = row.readOnly;
        Reopen();

        EXPECT_EQ(Money(), row.money);
        EXPECT_EQ(TakeLogged(row.logged), 1);
        TakeLogged("cannot be put back from its last good copy yet");
        SaveMoney(3);
        disk->readOnly = false;
        store->Retry();
        TakeLogged("Could not save");
        Reopen();
        EXPECT_EQ(Money(), 3);
        // What could not be read is kept whole, for the player to give back.
        Files plain(data.Path());
        for (int number = 1; number <= static_cast<int>(row.denied.size()); ++number) {
            EXPECT_THAT(plain.ReadText(fmt::format("Saves/.Player.damaged-{}", number)), Not(testing::IsEmpty()));
        }
    }
}

TEST_F(SaveStoreTest, AFileInAFolderThatThePlayerMayNotOpenCostsOnlyTheSavesAndIsKeptAside) {
    SaveMoney(1);
    SaveMoney(2);
    disk->hiddenFolder = files.FullPath("Saves");
    Reopen();
    EXPECT_EQ(Money(), -1);
    EXPECT_FALSE(store->KeyExists("money", kFile));
    EXPECT_EQ(TakeLogged(fmt::format("Permission denied), and the game plays on without it. The game can read it once "
                                     "its folder is owned by uid {} with mode 0700.",
                                     geteuid())),
              1);
    SaveMoney(3);
    EXPECT_EQ(Money(), 3);
    EXPECT_TRUE(store->IsFailing());
    EXPECT_EQ(TakeLogged("Could not save"), 1);

    disk->hiddenFolder.clear();
    store->Retry();
    EXPECT_FALSE(store->IsFailing());
    Reopen();
    EXPECT_EQ(Money(), 3);
    EXPECT_EQ(store->Load("money", 0, "Saves/.Player.damaged-1"), 2);
}

TEST_F(SaveStoreTest, AFileOrFolderClosedToThePlayerWhileTheGamePlaysCostsNothingOnceItIsGivenBack) {
    struct Case {
        const char* name;
        std::function<void()> close;
        /// Whether saves wait until it is given back.
        bool failing;
    };
    const Case cases[] = {
        {"its folder", [&] { disk->hiddenFolder = files.FullPath("Saves"); }, true},
        {"the file", [&] { disk->Deny(files.FullPath(kFile)); }, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        files.DeleteEverything();
        Reopen();
        store->Save("stars", 5, kFile);
        SaveMoney(1);
        row.close();

        EXPECT_EQ(store->Load("stars", 0, kFile), 5);
        SaveMoney(2);
        EXPECT_EQ(Money(), 2);
        EXPECT_EQ(store->IsFailing(), row.failing);
        EXPECT_EQ(TakeLogged("Could not save 'Saves/Player', and will try again"), row.failing ? 1 : 0);
        // A pause or a quit in the meantime.
        EXPECT_NO_THROW(store->Flush());

        disk->hiddenFolder.clear();
        disk->AllowAll();
        store->Retry();
        EXPECT_FALSE(store->IsFailing());
        Reopen();
        EXPECT_EQ(Money(), 2);
        EXPECT_EQ(store->Load("stars", 0, kFile), 5);
        EXPECT_FALSE(files.FileExists("Saves/.Player.damaged-1"));
    }
}

TEST_F(SaveStoreTest, PuttingBackTheLastGoodCopyGetsPastADraftThatHasOtherNamesOrMayNotBeWritten) {
    const std::string draft = "Saves/.Player.new";
    const std::pair<const char*, std::function<void()>> drafts[] = {
        {"a hard-link backup",
         [&] {
             files.WriteText("Saves/Backup", "precious");
             std::filesystem::create_hard_link(files.FullPath("Saves/Backup"), files.FullPath(draft));
         }},
        {"one that may not be written",
         [&] {
             files.WriteText(draft, "");
             disk->Deny(files.FullPath(draft));
         }},
    };
    for (const auto& [name, leave] : drafts) {
        SCOPED_TRACE(name);
        SaveTwice();
        files.Delete(kFile);
        leave();
        Reopen();

        EXPECT_EQ(Money(), 1);
        EXPECT_EQ(TakeLogged("'Saves/Player' is missing. Its last good copy is back."), 1);
        EXPECT_TRUE(files.FileExists(kFile));
        EXPECT_EQ(files.Disk().Stamp(files.FullPath(kFile)).links, 1);
        if (files.FileExists("Saves/Backup")) {
            EXPECT_EQ(files.ReadText("Saves/Backup"), "precious");
        }
    }
}

TEST_F(SaveStoreTest, ASpareThatMayNotBeWrittenOrHasOtherNamesIsReplacedAndNoOtherNameChanges) {
    const std::string spare = "Saves/.Player.spare";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a spare that may not be written", [&] { disk->Deny(files.FullPath(spare)); }},
        {"a spare and a draft left behind that may not be written",
         [&] {
             disk->Deny(files.FullPath(spare));
             files.WriteText("Saves/.Player.new", "");
             disk->Deny(files.FullPath("Saves/.Player.new"));
         }},
        {"a hard-link backup of the file",
         [&] { std::filesystem::create_hard_link(files.FullPath(kFile), files.FullPath("Saves/Backup")); }},
        {"a hard-link backup of the spare",
         [&] { std::filesystem::create_hard_link(files.FullPath(spare), files.FullPath("Saves/Backup")); }},
        {"a spare linked to its file",
         [&] {
             files.Delete(spare);
             std::filesystem::create_hard_link(files.FullPath(kFile), files.FullPath(spare));
         }},
    };
    for (const bool canSwap : {true, false}) {
        for (const auto& [name, link] : cases) {
            SCOPED_TRACE(fmt::format("{}, {}", name, canSwap ? "swapping" : "renaming"));
            files.DeleteEverything();
            disk->AllowAll();
            disk->canSwap = canSwap;
            Reopen();
            SaveMoney(1);
            SaveMoney(2);
            link();
            Files plain(data.Path());
            const auto backup = [&] { return plain.FileExists("Saves/Backup") ? plain.ReadText("Saves/Backup") : ""; };
            const std::string before = backup();

            SaveMoney(3);
            SaveMoney(4);
            EXPECT_EQ(backup(), before);
            EXPECT_FALSE(store->IsFailing());
            Reopen();
            EXPECT_EQ(Money(), 4);
            files.Delete(kFile);
            Reopen();
            // Without a swap the spare is written anew after the file.
            EXPECT_EQ(Money(), canSwap ? 3 : 4);
            EXPECT_EQ(TakeLogged("'Saves/Player' is missing"), 1);
        }
    }
}

TEST_F(SaveStoreTest, ARawWriteOrAReadWithOtherSettingsKeepsWhatWaitsForTheDisk) {
    std::vector<bool> failing;
    store->onFailingChange.Connect(GetApp(), [&](bool now) { failing.push_back(now); });
    SaveMoney(1);
    disk->full = true;
    SaveMoney(2);
    EXPECT_THROW(store->KeyExists("money", kFile, SaveSettings::Plain()), StorageError);
    EXPECT_THROW(store->LoadRaw(kFile, SaveSettings::Plain()), StorageError);
    EXPECT_EQ(store->LoadRaw(kFile), R"({"money":2})");
    store->SaveRaw("Saves/Other", R"({"stars":5})");
    EXPECT_EQ(store->Load("stars", 0, "Saves/Other"), 5);
    EXPECT_EQ(Money(), 2);
    EXPECT_EQ(TakeLogged("Could not save"), 2);

    disk->full = false;
    store->Retry();
    EXPECT_FALSE(store->IsFailing());
    Reopen();
    EXPECT_EQ(Money(), 2);
    EXPECT_EQ(store->Load("stars", 0, "Saves/Other"), 5);

    // A text that gets through ends the wait for the keys that it replaces.
    store->onFailingChange.Connect(GetApp(), [&](bool now) { failing.push_back(now); });
    disk->full = true;
    SaveMoney(3);
    disk->full = false;
    store->SaveRaw(kFile, R"({"money":4})");
    EXPECT_EQ(Money(), 4);
    EXPECT_THAT(failing, ElementsAre(true, false, true, false));
    EXPECT_EQ(TakeLogged("Could not save"), 1);
}

TEST_F(SaveStoreTest, SomethingUnderAHelperNameOnAReadOnlyDiskCostsOnlyTheSaves) {
    const std::pair<const char*, std::function<void(const std::string& path)>> strangers[] = {
        {"folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
        {"link", [&](const std::string& path) { std::filesystem::create_symlink(files.FullPath(kFile), path); }},
    };
    for (const auto& [stranger, make] : strangers) {
        for (const std::string name : {"Saves/.Player.spare", "Saves/.Player.new"}) {
            SCOPED_TRACE(fmt::format("a {} as {}", stranger, name));
            files.DeleteEverything();
            Reopen();
            SaveMoney(1);
            SaveMoney(2);
            files.Delete(name);
            make(files.FullPath(name));
            disk->readOnly = true;
            Reopen();

            EXPECT_EQ(Money(), 2);
            SaveMoney(3);
            EXPECT_EQ(Money(), 3);
            EXPECT_EQ(TakeLogged(fmt::format("'{}' is not a file, and the save file 'Saves/Player' cannot use it. It "
                                             "stays where it is, since it cannot be moved aside",
                                             name)),
                      1);
            EXPECT_EQ(TakeLogged("Could not save"), 1);

            disk->readOnly = false;
            store->Retry();
            Reopen();
            EXPECT_EQ(Money(), 3);
            TakeLogged("is not a file");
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
    const std::string spare = files.FullPath("Saves/.Player.spare");
    const std::pair<const char*, std::function<void()>> spares[] = {
        {"a spare of its own", [] {}},
        {"a spare linked to the file",
         [&] {
             std::filesystem::remove(spare);
             std::filesystem::create_hard_link(files.FullPath(kFile), spare);
         }},
        {"a spare that may not be written", [&] { disk->Deny(spare); }},
    };
    for (const bool canSwap : {true, false}) {
        for (const auto& [name, prepare] : spares) {
            SCOPED_TRACE(fmt::format("{}, {}", name, canSwap ? "swapping" : "renaming"));
            disk->canSwap = canSwap;
            BreakEveryStep(
                BreakingDisk::Break::Kill,
                [&] {
                    disk->AllowAll();
                    SaveMoney(99);
                    SaveMoney(100);
                    prepare();
                },
                [&] { SaveMoney(2); },
                [&](bool completed) { EXPECT_THAT(Money(), testing::AnyOf(2, completed ? 2 : 100)); });
        }
    }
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

TEST_F(SaveStoreTest, WhatLiesUnderTheSpareNameOfARenamedFilesNewNameIsKeptAside) {
    for (const bool isFolder : {false, true}) {
        files.DeleteEverything();
        Reopen();
        store->Save("money", 9, "Saves/Old");
        files.WriteText(isFolder ? "Saves/.Player.spare/photo" : "Saves/.Player.spare", "the player's");
        store->RenameFile("Saves/Old", kFile);

        EXPECT_EQ(Money(), 9);
        EXPECT_EQ(files.ReadText(isFolder ? "Saves/.Player.damaged-1/photo" : "Saves/.Player.damaged-1"),
                  "the player's");
        EXPECT_EQ(TakeLogged("now kept as 'Saves/.Player.damaged-1'"), 1);
    }
}

TEST_F(SaveStoreTest, ARenameThatTheDiskRefusesWhileTheFileWaitsForItHappensWithTheSaveThatGetsThrough) {
    store->Save("money", 9, "Saves/Old", SaveSettings::Plain());
    disk->readOnly = true;
    store->SaveRaw("Saves/Old", store->LoadRaw("Saves/Old", SaveSettings::Plain()));
    store->RenameFile("Saves/Old", kFile);
    EXPECT_EQ(Money(), 9);
    store->Save("money", 10, kFile);
    EXPECT_THAT(files.ReadText("Saves/Old"), HasSubstr("money")) << "as it was";
    EXPECT_FALSE(files.FileExists(kFile));

    disk->readOnly = false;
    store->Retry();
    EXPECT_FALSE(store->IsFailing());
    EXPECT_THAT(store->ListFiles("Saves"), ElementsAre("Player"));
    for (const std::string& name : files.ListFiles("Saves")) {
        EXPECT_THAT(files.ReadText("Saves/" + name), Not(HasSubstr("money"))) << name;
    }
    Reopen();
    EXPECT_EQ(Money(), 10);
    EXPECT_EQ(TakeLogged("Could not save 'Saves/Old', and will try again"), 1);
}

TEST_F(SaveStoreTest, ADeletedFileIsReplacedByItsLastGoodCopy) {
    SaveMoney(1);
    SaveMoney(2);
    files.Delete(kFile);
    EXPECT_EQ(Money(), 1);
    EXPECT_EQ(TakeLogged("'Saves/Player' is missing"), 1);
}

TEST_F(SaveStoreTest, WhatGoesFromTheDiskWhileTheGamePlaysCostsNothingThatTheGameReadOrSaved) {
    namespace fs = std::filesystem;
    // A card that can be taken out and put back, with a folder of the app's on it behind a link that the player made.
    Testing::TemporaryFolder card;
    const std::string disk = card.Path("disk");
    const auto takeOut = [&] { fs::rename(disk, card.Path("out")); };
    const auto putBack = [&] { fs::rename(card.Path("out"), disk); };
    const std::string app = data.Path("app");
    struct Case {
        const char* name;
        /// What lies on the card: the app's folder, its "Saves" folder, or nothing.
        const char* onCard;
        std::function<void()> harm;
        /// What mends it while the game plays on, or else before the next run.
        std::function<void()> mend;
        bool mendsInPlay;
    };
    const Case cases[] = {
        {"the disk of its folder goes away and comes back", "Saves", takeOut, putBack, true},
        {"the disk of its folder goes away until the next run", "Saves", takeOut, putBack, false},
        {"the disk of the data folder goes away and comes back", "app", takeOut, putBack, true},
        {"the data folder's disk goes away until the next run", "app", takeOut, putBack, false},
        {"its folder is replaced by an empty one", "",
         [&] {
             fs::rename(app + "/Saves", app + "/Saves-before");
             fs::create_directory(app + "/Saves");
         },
         [] {}, true},
        {"its folder is deleted", "", [&] { fs::remove_all(app + "/Saves"); }, [] {}, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        fs::remove_all(app);
        fs::remove_all(card.Path("disk"));
        fs::create_directories(disk + "/app/Saves");
        if (row.onCard == std::string_view("app")) {
            fs::create_directory_symlink(disk + "/app", app);
        } else {
            fs::create_directory(app);
            if (row.onCard == std::string_view("Saves")) {
                fs::create_directory_symlink(disk + "/app/Saves", app + "/Saves");
            }
        }
        Files onCard(app);
        std::optional<SaveStore> game;
        const auto start = [&] {
            game.emplace(onCard);
            game->defaultSettings = kSecret;
        };
        start();
        game->Save("money", 1, kFile);
        game->Save("stars", 5, kFile);
        game->Save("level", 3, "Saves/Level");

        row.harm();
        EXPECT_EQ(game->Load("stars", 0, kFile), 5);
        game->Save("money", 2, kFile);
        if (row.mendsInPlay) {
            row.mend();
            game->Retry();
        }
        game->Flush();
        // A quit before the data folder is back loses the save that waits for it, as on a full disk.
        const bool quitWaiting = row.onCard == std::string_view("app") && !row.mendsInPlay;
        EXPECT_EQ(game->IsFailing(), quitWaiting);
        if (!row.mendsInPlay) {
            row.mend();
        }

        start();
        EXPECT_EQ(game->Load("money", 0, kFile), quitWaiting ? 1 : 2);
        EXPECT_EQ(game->Load("stars", 0, kFile), 5);
        EXPECT_EQ(game->Load("level", 0, "Saves/Level"), 3);
        // What lay on the card when the save found it gone is kept as it was.
        if (row.onCard == std::string_view("Saves")) {
            EXPECT_EQ(game->Load("money", 0, ".Saves.damaged-1/Player"), 1);
        }
        EXPECT_EQ(TakeLogged("'Saves' is a link to no folder where a folder belongs"),
                  row.onCard == std::string_view("Saves") ? 1 : 0);
        EXPECT_EQ(TakeLogged("Could not save 'Saves/Player', and will try again"),
                  row.onCard == std::string_view("app") ? 1 : 0);
        EXPECT_EQ(TakeLogged("Save files went from the disk while the game played, and are written again"),
                  quitWaiting ? 0 : 1);
    }
}

TEST_F(SaveStoreTest, AFolderClearedBehindItsBackIsEmpty) {
    store->Save("stars", 3, kFile);
    files.DeleteEverything();
    SaveMoney(1);
    EXPECT_EQ(store->LoadRaw(kFile), R"({"money":1})");
}

} // namespace
} // namespace Engine
