/*
 * Checks on real temporary folders how a data folder is made, held, repaired or refused.
 * Constructing one makes the folder if it can and keeps it locked until destruction, so another
 * for the same place throws meanwhile. Cases about permissions run in a child process that first
 * becomes an unprivileged user, because root passes permission checks. The child reports through
 * its exit code and its error output, which EXPECT_EXIT compares.
 */
#include "host/launch/data_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/launch/launch_error.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/unprivileged.h"

namespace Host {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DataFolder, IsNamedAfterTheAppAndHeldEvenWhenEmptied) {
    const Testing::TemporaryFolder temporary;
    // None of these parents exists, so they have to be made along with the folder.
    const std::string parent = temporary.Path("not/yet/there");
    {
        const DataFolder salon(parent, "salon");
        EXPECT_EQ(salon.Path(), parent + "/salon");
        EXPECT_TRUE(std::filesystem::is_empty(salon.Path())) << "a lock file could be deleted by the app";
        EXPECT_THAT([&] { DataFolder(parent, "salon"); }, ThrowsMessage<LaunchError>(HasSubstr("another instance")));
        EXPECT_NO_THROW(DataFolder(parent, "runner"));
    }
    // The end of the block destroyed the first holder, which has to free the folder for the next.
    EXPECT_NO_THROW(DataFolder(parent, "salon"));
}

TEST(DataFolder, WhatLiesInItsPlaceGoesAsideAndALinkToAMissingFolderGetsThatFolder) {
    const Testing::TemporaryFolder temporary;
    const std::string salon = temporary.Path("salon");
    const struct {
        std::function<void()> make;
        std::string found;
    } cases[] = {
        {[&] { temporary.Write("salon", "a note in the way"); }, "was a file"},
        {[&] { ASSERT_EQ(mkfifo(salon.c_str(), 0600), 0); }, "was a pipe, a device or a socket"},
        {[&] { fs::create_symlink(temporary.Path("note"), salon); }, "was a link to no folder"},
        {[&] { fs::create_symlink(salon, salon); }, "was a link to no folder"},
        {[&] { fs::create_directory_symlink(temporary.Path("deleted"), salon); },
         "is a link to the missing folder " + temporary.Path("deleted")},
    };
    // The third row links to this file. The link has to go aside without its target being touched.
    temporary.Write("note", "kept");
    for (const auto& row : cases) {
        testing::internal::CaptureStderr();
        row.make();
        const DataFolder folder(temporary.Path(), "salon");
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("data folder " + salon + " " + row.found));
        EXPECT_TRUE(fs::is_directory(folder.Path())) << row.found;
        // Clears the place for the next row. Where the link was kept, the folder it leads to goes
        // first and the link after it; otherwise the first call removes the folder and the second
        // finds nothing.
        fs::remove_all(fs::is_symlink(salon) ? fs::read_symlink(salon) : fs::path(salon));
        fs::remove(salon);
    }
    EXPECT_EQ(temporary.Read("note"), "kept");
    // The numbers count on in the order of the rows: the file is 1, the pipe 2, the link to the
    // note 3. Reordering the rows changes these names.
    EXPECT_EQ(temporary.Read(".salon.damaged-1"), "a note in the way");
    EXPECT_TRUE(fs::is_fifo(temporary.Path(".salon.damaged-2")));
    EXPECT_EQ(fs::read_symlink(temporary.Path(".salon.damaged-3")), temporary.Path("note"));
}

TEST(DataFolder, OneThatCannotBeAFolderAtAllIsRefusedSayingWhy) {
    const Testing::TemporaryFolder temporary;
    temporary.Write("parent", "a file");
    // Here even the parent of the link's target is missing. For a link only the last folder is
    // made, so this one is refused.
    fs::create_directory_symlink(temporary.Path("missing/deeper"), temporary.Path("salon"));
    const std::pair<std::string, std::string> cases[] = {
        {temporary.Path("parent"), temporary.Path("parent") + " is no folder (Not a directory)"},
        {temporary.Path(), "it is a link to the missing folder " + temporary.Path("missing/deeper") +
                               ", which cannot be made: No such file or directory"},
    };
    for (const auto& [parent, reason] : cases) {
        EXPECT_THAT([&] { DataFolder(parent, "salon"); }, ThrowsMessage<LaunchError>(HasSubstr(reason)));
    }
}

/// A folder that belongs to the player, who may not write to it: as on a disk that may take writes later.
class UnwritableDataFolder : public testing::Test {
protected:
    // Runs before `temporary` is destroyed, which could not delete its content while the folder
    // takes no writes.
    ~UnwritableDataFolder() override { Testing::MakeWritable(temporary.Path()); }

    Testing::TemporaryFolder temporary;
};

TEST_F(UnwritableDataFolder, IsPlayedOnAndLocked) {
    fs::create_directories(temporary.Path("salon/Vesk"));
    Testing::MakeReadOnlyForNobody(temporary.Path());
    // The folder exists, so it can be locked even without writing. The child ends with 0 when the
    // second holder is refused while the first still has its folder, and with 2 when both are let
    // in.
    EXPECT_EXIT(
        {
            Testing::BecomeNobody();
            const DataFolder salon(temporary.Path(), "salon");
            try {
                DataFolder(temporary.Path(), "salon");
            } catch (const LaunchError&) {
                std::exit(fs::is_directory(salon.Path()) ? 0 : 1);
            }
            std::exit(2);
        },
        testing::ExitedWithCode(0), "takes no writes \\(Permission denied\\). The game plays on");
}

TEST_F(UnwritableDataFolder, ThatDoesNotYetExistIsPlayedOnWithoutALock) {
    // The folder is missing and cannot be made, so there is nothing to lock: two holders may exist
    // side by side, and the path is still the one it would have had.
    Testing::MakeReadOnlyForNobody(temporary.Path());
    EXPECT_EXIT(
        {
            Testing::BecomeNobody();
            const DataFolder salon(temporary.Path(), "salon");
            const DataFolder other(temporary.Path(), "salon");
            std::exit(salon.Path() == temporary.Path("salon") ? 0 : 1);
        },
        testing::ExitedWithCode(0), "takes no writes \\(Permission denied\\)");
}

TEST_F(UnwritableDataFolder, ThatThePlayerMayNotEvenReadIsRefusedSayingWho) {
    fs::create_directories(temporary.Path("salon"));
    Testing::MakeReadOnlyForNobody(temporary.Path());
    fs::permissions(temporary.Path("salon"), fs::perms::none);
    // The message has to name the user the child runs as: 65534 when the tests run as root, which
    // the child gives up, otherwise the current user.
    EXPECT_EXIT(
        {
            Testing::BecomeNobody();
            try {
                DataFolder(temporary.Path(), "salon");
            } catch (const LaunchError& error) {
                // The pattern is matched against the child's error output, so the message has to
                // be printed there.
                std::fputs(error.what(), stderr);
                std::exit(0);
            }
            std::exit(1);
        },
        testing::ExitedWithCode(0),
        fmt::format("the player \\(user {}\\) may not read it \\(Permission denied\\)",
                    geteuid() == 0 ? 65534 : geteuid()));
}

TEST(DataFolder, ByDefaultLiesWhereTheDesktopKeepsData) {
    setenv("HOME", "/home/ada", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(DataFolder::DefaultParent(), "/data/vesk");
    // The XDG rules accept absolute paths only, so a relative one is ignored in favour of the
    // usual place under HOME.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(DataFolder::DefaultParent(), "/home/ada/.local/share/vesk");
}

} // namespace
} // namespace Host
