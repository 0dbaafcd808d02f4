#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

class App;
class Object;

/// A scene is a function that adds objects under a root. Nothing it adds wakes before it has returned.
struct SceneDefinition {
    std::string name;
    std::function<void(Object& root)> build;
};

/// What an app is, wherever it runs.
struct AppDefinition {
    /// Also the name of its executable and its persistent-data folder.
    std::string name = "app";
    std::string title;
    std::string identifier;
    std::string version = "1.0.0";
    /// In build order. The first is loaded at start.
    std::vector<SceneDefinition> scenes;
    /// An exception from one of these stops the start-up: it is how a bad asset stops the app.
    std::vector<std::function<void(App&)>> beforeFirstScene;
    std::vector<std::function<void(App&)>> afterFirstScene;
};

/// What the host decides about one run.
struct RunOptions {
    /// The persistent-data folder: an absolute path that exists.
    std::string dataFolder;
    /// Searched in order for an asset.
    std::vector<std::string> assetFolders;
    std::uint64_t seed = 1;
};

} // namespace Engine
