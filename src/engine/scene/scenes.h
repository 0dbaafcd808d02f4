#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"

namespace Engine {

class App;

/// `Single` unloads every other scene first.
enum class LoadMode { Single, Additive };

/// Loads and unloads the app's scenes and searches them.
class Scenes {
public:
    explicit Scenes(App& app);
    ~Scenes();

    static Scenes& Current();

    /// Builds and wakes the scene before it returns. An unknown scene, or a builder that fails, throws.
    Ref<Scene> Load(std::string_view name, LoadMode mode = LoadMode::Single);
    Ref<Scene> Load(int buildIndex, LoadMode mode = LoadMode::Single);
    /// Asynchronous operations are served in order, one step at the start of each frame. An unknown scene throws.
    SceneOperation LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    SceneOperation LoadAsync(int buildIndex, LoadMode mode = LoadMode::Single);
    SceneOperation UnloadAsync(Ref<Scene> scene);

    /// In the order they were loaded.
    std::vector<Ref<Scene>> Loaded() const;
    /// The loaded scene of that name, or empty.
    Ref<Scene> Find(std::string_view name) const;
    /// The index of that scene in the app's definition, or -1.
    int BuildIndexOf(std::string_view name) const;

    /// Where new objects go. With no scene loaded, that is the scene of the objects that are kept.
    Scene& Active() const;
    void SetActive(Ref<Scene> scene);
    /// The scene of the objects that survive loads.
    Scene& Kept() const { return *_kept; }
    /// Where templates keep their prototypes. It never wakes, and no search looks into it.
    Scene& Prototypes() const { return *_prototypes; }
    /// Visits every object of every scene, as `Object::Walk` does.
    void Walk(Inactive inactive, const std::function<bool(Object&)>& visit) const;

    /// After the scene's `OnCreate` and `OnEnable` calls, before its `OnStart` calls.
    Signal<Ref<Scene>, LoadMode> onLoaded;
    /// The scene is empty by then, and goes after the raise.
    Signal<Ref<Scene>> onUnloaded;

    /// Destroys every object without a notification, for the app's end.
    void DestroyAll();

private:
    int RequireIndex(std::string_view name) const;
    void RequireIndex(int buildIndex) const;
    SceneOperation Enqueue(Detail::SceneRequest request);
    void ServeNextRequest();
    void Unload(Scene& scene);

    App& _app;
    std::unique_ptr<Scene> _kept;
    std::unique_ptr<Scene> _prototypes;
    std::vector<std::unique_ptr<Scene>> _loaded;
    Ref<Scene> _active;
    std::vector<std::shared_ptr<Detail::SceneRequest>> _requests;
};

/// The first active object of that name or tag in any scene; empty when there is none.
Ref<Object> FindObject(std::string_view name);
Ref<Object> FindObjectWithTag(std::string_view tag);
std::vector<Ref<Object>> FindObjectsWithTag(std::string_view tag);

/// The first component that is a `T` in any scene. It walks every object: keep the result.
template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    Ref<T> found;
    Scenes::Current().Walk(inactive, [&](Object& object) { return !(found = object.GetComponent<T>()); });
    return found;
}

template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> all;
    Scenes::Current().Walk(inactive, [&](Object& object) {
        for (const Ref<T>& found : object.GetComponents<T>()) {
            all.push_back(found);
        }
        return true;
    });
    return all;
}

/// `Object::SendMessage` to the active object of that name; logs an error when nobody takes the message.
void SendMessageTo(std::string_view objectName, std::string_view method, const std::any& argument = {});

} // namespace Engine
