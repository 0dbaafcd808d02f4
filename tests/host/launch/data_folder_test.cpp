#include "host/launch/data_folder.h"

#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>

#include "host/launch/launch_error.h"
#include "tests/support/temporary_folder.h"

namespace Host {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DataFolder, IsNamedAfterTheAppAndHeldEvenWhenEmptied) {
    const Testing::TemporaryFolder temporary;
    const std::string parent = temporary.Path("not/yet/there");
    {
        const DataFolder salon(parent, "salon");
        EXPECT_EQ(salon.Path(), parent + "/salon");
        EXPECT_TRUE(std::filesystem::is_empty(salon.Path())) << "a lock file could be deleted by the app";
        EXPECT_THAT([&] { DataFolder(parent, "salon"); }, ThrowsMessage<LaunchError>(HasSubstr("another instance")));
        EXPECT_NO_THROW(DataFolder(parent, "runner"));
    }
    EXPECT_NO_THROW(DataFolder(parent, "salon"));
}

TEST(DataFolder, OneThatCannotBeMadeIsNamed) {
    const Testing::TemporaryFolder temporary;
    temporary.Write("salon", "a file in the way");
    EXPECT_THAT([&] { DataFolder(temporary.Path(), "salon"); },
                ThrowsMessage<LaunchError>(HasSubstr(temporary.Path("salon"))));
}

TEST(DataFolder, ByDefaultLiesWhereTheDesktopKeepsData) {
    setenv("HOME", "/home/ada", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(DataFolder::DefaultParent(), "/data/vesk");
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(DataFolder::DefaultParent(), "/home/ada/.local/share/vesk");
}

} // namespace
} // namespace Host
