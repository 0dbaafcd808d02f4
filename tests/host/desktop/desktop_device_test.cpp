/*
 * Checks that a locale name unknown to the C library leaves the device facts on the classic
 * locale's collation, decimal point and minus sign.
 */
#include "host/desktop/desktop_device.h"

#include <cstdlib>
#include <locale>

#include <gtest/gtest.h>

namespace Host {
namespace {

TEST(DesktopDevice, TakesTheClassicLocaleWhenTheComputerLacksTheUsersOne) {
    setenv("LC_ALL", "xx_YY.UTF-8", 1);
    const DesktopDevice device("game");
    unsetenv("LC_ALL");
    EXPECT_EQ(device.Facts().collation, std::locale::classic());
    EXPECT_EQ(device.Facts().decimalSeparator, ".");
    EXPECT_EQ(device.Facts().minusSign, "-");
}

} // namespace
} // namespace Host
