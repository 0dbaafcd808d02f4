/*
 * Owns the loaded scenes, and loads, unloads and searches them. Direct loads happen within the
 * call, while asynchronous requests queue up and at most one is completed in each message phase,
 * through the same `Load` and `Unload`. Searches go through the loaded scenes in load order and
 * then the kept one, leaving out what is inactive.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/scene/scene_request.h"

namespace Engine {
namespace {

template <class Predicate>
Ref<Object> FindFirst(Predicate matches) {
    Ref<Object> found;
    Scenes::Current().Walk(Inactive::Skip, [&](Object& object) {
        if (matches(object)) {
            found = object;
        }
        // False after a match stops the walk through all scenes, so the first match stands.
        return !found;
    });
    return found;
}

} // namespace

Scenes::Scenes(App& app)
    : _app(app), _kept(std::make_unique<Scene>("Kept")), _prototypes(std::make_unique<Scene>("Prototypes")) {
    // The prototypes scene is not woken here, so what lies under its root stays inactive.
    _kept->Wake();
    app.On(Phase::Messages, [this] { ServeNextRequest(); });
}

Scenes::~Scenes() = default;

Scenes& Scenes::Current() {
    return App::Current().Get<Scenes>();
}

Ref<Scene> Scenes::Load(std::string_view name, LoadMode mode) {
    return Load(RequireIndex(name), mode);
}

Ref<Scene> Scenes::Load(int buildIndex, LoadMode mode) {
    // Checked before anything is unloaded, so a wrong number leaves the loaded scenes as they are.
    RequireIndex(buildIndex);
    while (mode == LoadMode::Single && !_loaded.empty()) {
        Unload(*_loaded.back());
    }
    const SceneDefinition& definition = _app.Definition().scenes[buildIndex];
    auto built = std::make_unique<Scene>(definition.name);
    const Ref<Scene> scene = built.get();
    if (definition.build) {
        // What a builder creates or instantiates without a parent belongs to its own scene.
        const Ref<Scene> activeBefore = std::exchange(_active, scene);
        try {
            definition.build(scene->Root());
        } catch (...) {
            // The half-built scene is destroyed along with `built`. In `Single` mode the earlier
            // scenes are already gone by now.
            _active = activeBefore;
            throw;
        }
        _active = activeBefore;
    }
    // Listed before it wakes, so that searches made in `OnCreate` already find its objects.
    _loaded.push_back(std::move(built));
    scene->Wake();
    Guarded({}, [&] { onLoaded.Raise(scene, mode); });
    return scene;
}

SceneOperation Scenes::LoadAsync(std::string_view name, LoadMode mode) {
    return LoadAsync(RequireIndex(name), mode);
}

SceneOperation Scenes::LoadAsync(int buildIndex, LoadMode mode) {
    RequireIndex(buildIndex);
    return Enqueue({.buildIndex = buildIndex, .mode = mode});
}

SceneOperation Scenes::UnloadAsync(Ref<Scene> scene) {
    // An empty reference gives an operation without a request, which counts as done.
    return scene ? Enqueue({.sceneToUnload = scene}) : SceneOperation();
}

std::vector<Ref<Scene>> Scenes::Loaded() const {
    std::vector<Ref<Scene>> all;
    all.reserve(_loaded.size());
    for (const auto& scene : _loaded) {
        all.emplace_back(*scene);
    }
    return all;
}

Ref<Scene> Scenes::Find(std::string_view name) const {
    const auto found = std::ranges::find(_loaded, name, &Scene::Name);
    return found == _loaded.end() ? nullptr : found->get();
}

int Scenes::BuildIndexOf(std::string_view name) const {
    const auto& scenes = _app.Definition().scenes;
    const auto found = std::ranges::find(scenes, name, &SceneDefinition::name);
    return found == scenes.end() ? -1 : static_cast<int>(found - scenes.begin());
}

Scene& Scenes::Active() const {
    // A scene that has been unloaded no longer counts here; the longest loaded one takes its
    // place, or the kept scene when none is loaded.
    if (_active) {
        return *_active;
    }
    return _loaded.empty() ? *_kept : *_loaded.front();
}

void Scenes::SetActive(Ref<Scene> scene) {
    _active = *scene;
}

void Scenes::Walk(Inactive inactive, const std::function<bool(Object&)>& visit) const {
    const auto walk = [&](const Scene& scene) {
        const Object* root = scene._root.Get();
        // A scene with a missing or inactive root counts as walked through, so the search goes on
        // to the next one. The root itself is passed over without a visit.
        return !root || (inactive == Inactive::Skip && !root->IsActive()) ||
               root->Walk(inactive, [&](Object& object) { return &object == root || visit(object); });
    };
    if (std::ranges::all_of(_loaded, [&](const auto& scene) { return walk(*scene); })) {
        walk(*_kept);
    }
}

void Scenes::DestroyAll() {
    // Emptied first, so that no queued load is left to bring a scene back.
    _requests.clear();
    onUnloaded.DisconnectAll();
    while (!_loaded.empty()) {
        Unload(*_loaded.back());
    }
    _kept->Clear();
    _prototypes->Clear();
}

int Scenes::RequireIndex(std::string_view name) const {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        throw std::invalid_argument(fmt::format("The app has no scene named \"{}\"", name));
    }
    return index;
}

void Scenes::RequireIndex(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= std::ssize(_app.Definition().scenes)) {
        throw std::invalid_argument(fmt::format("The app has no scene number {}", buildIndex));
    }
}

SceneOperation Scenes::Enqueue(Detail::SceneRequest request) {
    return SceneOperation(_requests.emplace_back(std::make_shared<Detail::SceneRequest>(request)));
}

void Scenes::ServeNextRequest() {
    // A count of 1 means that only the queue still holds the request, so nobody is left to release
    // it. A request that is not held stays, even without a handle.
    std::erase_if(_requests, [](const auto& request) { return request->held && request.use_count() == 1; });
    if (_requests.empty()) {
        return;
    }
    const auto request = _requests.front();
    const bool isLoad = request->buildIndex >= 0;
    // A load takes at least two phases: the first raises its progress from 0 to 0.9, and a later
    // one loads it unless it is held. Meanwhile it stays at the front, and the requests behind it
    // wait.
    if (isLoad && (request->progress < SceneOperation::kReadyToActivate || request->held)) {
        request->progress = SceneOperation::kReadyToActivate;
        return;
    }
    // Taken off the queue before the work starts, so a load that throws is not tried again in the
    // next phase.
    _requests.erase(_requests.begin());
    request->done = true;
    if (isLoad) {
        Load(request->buildIndex, request->mode);
    } else if (request->sceneToUnload) {
        Unload(*request->sceneToUnload);
    }
}

void Scenes::Unload(Scene& scene) {
    const auto place = std::ranges::find(_loaded, &scene, &std::unique_ptr<Scene>::get);
    // The kept and prototype scenes are not in `_loaded`, so they cannot be unloaded this way; a
    // nested call for the same scene ends here too.
    if (place == _loaded.end()) {
        return;
    }
    // Keeps the scene alive until the listeners have run, although it has left the list and
    // searches made in `OnDestroy` no longer find it.
    const std::unique_ptr<Scene> leaving = std::move(*place);
    _loaded.erase(place);
    if (_active == &scene) {
        _active = nullptr;
    }
    scene.Clear();
    Guarded({}, [&] { onUnloaded.Raise(scene); });
}

Ref<Object> FindObject(std::string_view name) {
    return FindFirst([=](const Object& object) { return object.Name() == name; });
}

Ref<Object> FindObjectWithTag(std::string_view tag) {
    return FindFirst([=](const Object& object) { return object.tag == tag; });
}

std::vector<Ref<Object>> FindObjectsWithTag(std::string_view tag) {
    std::vector<Ref<Object>> all;
    Scenes::Current().Walk(Inactive::Skip, [&](Object& object) {
        if (object.tag == tag) {
            all.emplace_back(object);
        }
        return true;
    });
    return all;
}

void SendMessageTo(std::string_view objectName, std::string_view method, const std::any& argument) {
    const Ref<Object> object = FindObject(objectName);
    // Only the first active object of that name is tried, even if another one has the method.
    if (!object || !object->SendMessage(method, argument)) {
        Log::Error("Nobody named \"{}\" takes the message {}", objectName, method);
    }
}

} // namespace Engine
