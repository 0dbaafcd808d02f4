/*
 * Checks that save files left by an older build are encrypted and renamed from V0_ to V1_ at the
 * next start, and that no amount is lost when the disk is full, read-only or cut off midway. Each
 * test puts plain files into the data folder behind the store's back, restarts the app so that
 * CheckMigration runs before the first scene, and reads the result through the store or as raw
 * bytes. The special disks are installed by a start hook that must run ahead of the migration.
 */
#include "engine/storage/save_store.h"
#include "framework/save/idle_files.h"
#include "tests/framework/framework_test.h"
#include "tests/support/full_disk.h"
#include "tests/support/refusing_disk.h"

namespace VeskStudio {
namespace {

constexpr const char* kMigrationFile = "Vesk/FileMigration";

/// A disk on which every change fails from some point on, as if the process had been killed there.
struct DyingDisk final : FileSystem {
    // Holds a reference, so the test can set the budget and read what is left of it after the disk
    // has been handed over.
    explicit DyingDisk(int& changes) : changesLeft(changes) {}

    void Write(const std::string& path, std::string_view bytes) override {
        Spend();
        FileSystem::Write(path, bytes);
    }
    void Rename(const std::string& from, const std::string& to) override {
        Spend();
        FileSystem::Rename(from, to);
    }
    bool Swap(const std::string& first, const std::string& second) override {
        Spend();
        return FileSystem::Swap(first, second);
    }
    void Spend() const {
        // With a budget of 2, two changes pass and leave 0; the third throws and leaves -1. A
        // negative count therefore shows that a change was refused.
        if (changesLeft-- <= 0) {
            throw StorageError("The disk is gone");
        }
    }

    int& changesLeft;
};

class SaveMigrationTest : public FrameworkTest {
protected:
    static SaveStore& Store() { return SaveStore::Current(); }
    // The default of -1 is no amount used here, so a missing file cannot pass for a saved one.
    static int AmountIn(const std::string& name) { return Store().Load("amount", -1, "Vesk/" + name); }

    /// Replaces the data folder by what an old build left: plain files, each with an amount.
    void LeavePlainFiles(const std::map<std::string, int>& amounts) {
        // This removes the migration file as well, so the next start finds no record of an earlier
        // migration.
        Files::Current().DeleteEverything();
        for (const auto& [name, amount] : amounts) {
            data.Write("Vesk/" + name, fmt::format(R"({{"amount":{}}})", amount));
        }
    }

    // Reads the bytes as they lie on the disk, past the store, which would decrypt them.
    std::map<std::string, std::string> FolderContent() const {
        std::map<std::string, std::string> content;
        for (const std::string& name : Files::Current().ListFiles("Vesk")) {
            content[name] = data.Read("Vesk/" + name);
        }
        return content;
    }
};

TEST_F(SaveMigrationTest, AFreshInstallSavesEncryptedAndASecondStartChangesNothing) {
    EXPECT_EQ(Store().Load("FileVersion", 0, kMigrationFile), 1);
    EXPECT_TRUE(Store().Load("FileEncryptionDone", false, kMigrationFile));
    Store().Save("amount", 5, "Vesk/Wallet");
    // Loading with explicit encryption settings proves that the plain Save above wrote an
    // encrypted file.
    EXPECT_EQ(Store().Load("amount", 0, "Vesk/Wallet", SaveSettings::Encrypted(kPassword)), 5);

    const auto before = FolderContent();
    // The contents must stay identical byte for byte; encrypting or saving again would show up
    // here.
    Restart();
    EXPECT_EQ(FolderContent(), before);
}

TEST_F(SaveMigrationTest, PlainFilesOfVersionZeroAreEncryptedAndRenamed) {
    LeavePlainFiles({{"V0_Inventory", 1}, {"V0_Buildings", 2}, {"PersistData", 3}});
    Restart();

    EXPECT_THAT(Store().ListFiles("Vesk"), ElementsAre("FileMigration", "PersistData", "V1_Buildings", "V1_Inventory"));
    EXPECT_EQ(AmountIn("V1_Inventory"), 1);
    EXPECT_EQ(Store().Load("amount", 0, IdleFiles::GetFilePathBy(IdleFiles::Type::Buildings)), 2);
    EXPECT_EQ(AmountIn("PersistData"), 3);
    EXPECT_EQ(Store().Load("FileVersion", 0, kMigrationFile), 1);
    for (const auto& [name, bytes] : FolderContent()) {
        // The key "amount" is readable in a plain file, so its absence from the raw bytes shows
        // that the file was encrypted.
        EXPECT_THAT(bytes, Not(HasSubstr("amount"))) << name;
    }
}

TEST_F(SaveMigrationTest, ThePlainDefaultFileBesideTheFolderIsEncryptedToo) {
    LeavePlainFiles({{"PersistData", 3}});
    // This file lies outside the "Vesk" folder, so listing that folder does not find it.
    data.Write(std::string(SaveStore::kDefaultFile), R"({"amount":7})");
    Restart();

    EXPECT_EQ(Store().Load("amount", -1), 7);
    EXPECT_THAT(data.Read(std::string(SaveStore::kDefaultFile)), Not(HasSubstr("amount")));
    EXPECT_EQ(AmountIn("PersistData"), 3);
    // Another start must recognize the file as already encrypted; encrypting it again would make
    // the amount unreadable.
    Restart();
    EXPECT_EQ(Store().Load("amount", -1), 7);
}

TEST_F(SaveMigrationTest, OtherNamesStayAndTheirVersionIsRecorded) {
    // A name without a version counts as version 1, and so does one whose number is too large to
    // read. A higher version such as 2 is recorded as it is, and the file keeps its name.
    const std::pair<std::string, int> cases[] = {
        {"V1_Inventory", 1}, {"Inventory", 1}, {"V2_Inventory", 2}, {"V99999999999_Inventory", 1}};
    for (const auto& [name, version] : cases) {
        LeavePlainFiles({{name, 4}});
        Restart();
        EXPECT_EQ(AmountIn(name), 4) << name;
        EXPECT_EQ(Store().Load("FileVersion", 0, kMigrationFile), version) << name;
    }
}

TEST_F(SaveMigrationTest, AnOldFileNeverReplacesItsSuccessor) {
    // Both names of the inventory exist, so the V1_ file wins with 2. The offers have no successor
    // and are renamed with their 3.
    LeavePlainFiles({{"V0_Inventory", 1}, {"V1_Inventory", 2}, {"V0_Offers", 3}});
    Restart();
    EXPECT_EQ(AmountIn("V1_Inventory"), 2);
    EXPECT_EQ(AmountIn("V1_Offers"), 3);
}

TEST_F(SaveMigrationTest, FilesSavedAfterTheDataWasClearedAreNotEncryptedTwice) {
    // The app goes on running after its migration file is gone, so the save below is encrypted
    // with nothing on record to say so. The next start has to notice this from the file itself.
    Files::Current().DeleteEverything();
    Store().Save("amount", 5, "Vesk/PersistData");
    Restart();
    EXPECT_EQ(AmountIn("PersistData"), 5);
    EXPECT_TRUE(data.Has(kMigrationFile));
}

TEST_F(SaveMigrationTest, PlainFilesOnAFullDiskStayPlainAndAreEncryptedOnceThereIsRoom) {
    std::shared_ptr<bool> full;
    bool startsFull = true;
    // Inserted at the front because FrameworkTest has already added the migration check to this
    // list; appended, the disk would be swapped only after the migration.
    definition.beforeFirstScene.emplace(definition.beforeFirstScene.begin(), [&](App&) {
        full = FullDisk::Install();
        *full = startsFull;
    });
    for (const bool roomWithinTheRun : {false, true}) {
        SCOPED_TRACE(roomWithinTheRun ? "room within the run" : "room at the next start");
        startsFull = true;
        LeavePlainFiles({{"PersistData", 3}, {"V0_Inventory", 2}});
        // A migration file of the old kind: version 0, with no mark that encryption was done.
        data.Write(kMigrationFile, R"({"FileVersion":0})");
        Restart();

        // The game plays on from what the store keeps, and the disk keeps the plain files whole.
        EXPECT_EQ(AmountIn("PersistData"), 3);
        EXPECT_EQ(AmountIn("V1_Inventory"), 2);
        EXPECT_GT(TakeLogged("Could not save"), 0);
        for (const std::string& name : Store().ListFiles("Vesk")) {
            // The raw bytes must still show their key, which differs for the migration file. A
            // half-finished encryption would hide it.
            EXPECT_THAT(data.Read("Vesk/" + name), HasSubstr(name == "FileMigration" ? "FileVersion" : "amount"))
                << name;
        }
        if (roomWithinTheRun) {
            *full = false;
            // Writes what the store has kept so far, now that there is room, before the app
            // restarts.
            Store().Retry();
        }
        startsFull = false;
        Restart();

        EXPECT_THAT(Store().ListFiles("Vesk"), ElementsAre("FileMigration", "PersistData", "V1_Inventory"));
        EXPECT_EQ(AmountIn("PersistData"), 3);
        EXPECT_EQ(AmountIn("V1_Inventory"), 2);
        EXPECT_EQ(Store().Load("FileVersion", 0, kMigrationFile), 1);
        for (const auto& [name, bytes] : FolderContent()) {
            EXPECT_THAT(bytes, Not(HasSubstr("amount"))) << name;
        }
    }
}

TEST_F(SaveMigrationTest, PlainFilesOfVersionZeroOnAReadOnlyDiskArePlayedFromAndMigratedOnceItTakesWrites) {
    Testing::RefusingDisk* disk = nullptr;
    bool startsReadOnly = true;
    definition.beforeFirstScene.emplace(definition.beforeFirstScene.begin(), [&](App&) {
        // Each start installs a new disk, so the pointer is renewed here and the one from the
        // previous run must not be used again.
        disk = &Testing::RefusingDisk::Install();
        disk->readOnly = startsReadOnly;
    });
    for (const bool writableWithinTheRun : {false, true}) {
        SCOPED_TRACE(writableWithinTheRun ? "writable within the run" : "writable at the next start");
        startsReadOnly = true;
        LeavePlainFiles({{"PersistData", 3}, {"V0_Inventory", 2}});
        Restart();

        // The idle kit reads its files by their new names only.
        EXPECT_EQ(AmountIn("V1_Inventory"), 2);
        EXPECT_EQ(AmountIn("PersistData"), 3);
        EXPECT_GT(TakeLogged("Could not save"), 0);
        // The store already answers to the V1_ name, while the disk still holds the old file
        // untouched.
        EXPECT_EQ(data.Read("Vesk/V0_Inventory"), R"({"amount":2})");
        // Raises the amount from 2 to 3, which for now stays in memory because the disk takes no
        // writes.
        Store().Save("amount", AmountIn("V1_Inventory") + 1, "Vesk/V1_Inventory");
        if (writableWithinTheRun) {
            disk->readOnly = false;
            Store().Retry();
        }
        startsReadOnly = false;
        Restart();

        EXPECT_THAT(Store().ListFiles("Vesk"), ElementsAre("FileMigration", "PersistData", "V1_Inventory"));
        // With a retry in the same run the 3 reached the disk. Without it that change ended with
        // the run, and the next start migrates the old file with its 2.
        EXPECT_EQ(AmountIn("V1_Inventory"), writableWithinTheRun ? 3 : 2) << "with what was played, once it was saved";
        EXPECT_EQ(Store().Load("FileVersion", 0, kMigrationFile), 1);
        for (const auto& [name, bytes] : FolderContent()) {
            EXPECT_THAT(bytes, Not(HasSubstr("amount"))) << name;
        }
    }
}

TEST_F(SaveMigrationTest, ARunCutShortAtAnyPointIsFinishedByTheNext) {
    int changesLeft = 0;
    definition.beforeFirstScene.emplace(definition.beforeFirstScene.begin(), [&](App&) {
        // Every start gets a new disk that draws on the same counter, so setting changesLeft
        // before a restart decides where that run is cut.
        Files::Current() = Files(data.Path(), std::make_unique<DyingDisk>(changesLeft));
    });

    for (const bool hasOldMigrationFile : {false, true}) {
        bool wasCutShort = true;
        // Allows one more change each time, so the cut falls at every point of the migration in
        // turn, until a run gets through without being refused.
        for (int allowed = 0; wasCutShort; ++allowed) {
            SCOPED_TRACE(fmt::format("{} changes, old migration file: {}", allowed, hasOldMigrationFile));
            LeavePlainFiles({{"Album", 1}, {"V0_Inventory", 2}, {"V0_Others", 3}});
            data.Write(std::string(SaveStore::kDefaultFile), R"({"amount":4})");
            if (hasOldMigrationFile) {
                data.Write(kMigrationFile, R"({"FileVersion":0})");
            }
            changesLeft = allowed;
            RestartAfterKill();
            wasCutShort = changesLeft < 0;
            // Past the cut, nothing reaches the disk: no save, and no plain file that the run could not read moved
            // aside.
            TakeLogged("Could not save");
            TakeLogged("cannot be moved aside");

            // Far more than a migration of these few files needs, so the second run can finish
            // what the first left behind.
            changesLeft = 1000;
            RestartAfterKill();
            EXPECT_EQ(AmountIn("Album"), 1);
            EXPECT_EQ(AmountIn("V1_Inventory"), 2);
            EXPECT_EQ(AmountIn("V1_Others"), 3);
            EXPECT_EQ(Store().Load("amount", -1), 4);
        }
    }
    // The installed disk refers to the local changesLeft, so the app is ended while that variable
    // still exists.
    host.Kill();
}

} // namespace
} // namespace VeskStudio
