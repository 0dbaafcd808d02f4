/*
 * Checks which addresses a device agrees to open, using a virtual device that records them, and
 * how analytics events are worded as text.
 */
#include <gtest/gtest.h>

#include "host/headless/virtual_devices.h"

namespace Engine {
namespace {

using namespace std::string_literals;

TEST(Device, OpensOnlyWebAndMailAddresses) {
    const std::vector<std::string> safe{"https://example.com/a?id=b%20c&d=$(e)", "HTTP://example.com",
                                        "mailto:a@example.com"};
    Host::VirtualDevice device;
    for (const std::string& url : safe) {
        EXPECT_TRUE(device.OpenUrl(url)) << url;
    }
    for (const std::string& url :
         {""s, "https://"s, "file:///etc/passwd"s, "javascript:alert(1)"s, "--https://a"s, "httpsx://a"s, " https://a"s,
          "https://a --flag"s, "https://a\nb"s, "https://a\0b"s, "\xff"s}) {
        EXPECT_FALSE(device.OpenUrl(url)) << url;
    }
    // Refused addresses must leave no record either, so the list equals the accepted ones in
    // order.
    EXPECT_EQ(device.openedUrls, safe);
}

TEST(Analytics, EventsReadAsOneLineWithTheirFieldsInOrder) {
    EXPECT_EQ(ToString(ProgressionEvent{ProgressionStatus::Fail, "Level3", 120}), "fail Level3 score=120");
    EXPECT_EQ(ToString(DesignEvent{"area:unlock"}), "design area:unlock");
    EXPECT_EQ(ToString(DesignEvent{"buy", 3, {{"money", 120}, {"item", "Saw"}, {"scene", {}}}}),
              "design buy value=3 money=120 item=Saw scene=none");
}

} // namespace
} // namespace Engine
