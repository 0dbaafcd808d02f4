#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Host {

struct DialogChoice {
    std::string text;
    /// May be empty.
    std::function<void()> action;
    bool closesDialog = true;
};

struct DialogLink {
    std::string text;
    std::string url;
};

/// Shows what a phone would show as a dialog of its own: above everything in the app, and across scene loads.
/// The first choice is the main one. Links that lack their text or their address are left out.
void ShowNativeDialog(std::string title, std::string message, const std::vector<DialogChoice>& choices,
                      const std::vector<DialogLink>& links = {});

} // namespace Host
