/*
 * Runs a scene through its root object, which counts as being built until `Wake`, so that nothing
 * below it is active before. A `SceneOperation` only reads and sets fields of the request it
 * shares with `Scenes`.
 */
#include "engine/scene/scene.h"

#include "engine/scene/life_cycle.h"
#include "engine/scene/scene_request.h"

namespace Engine {

bool SceneOperation::IsDone() const {
    return !_request || _request->done;
}

float SceneOperation::Progress() const {
    return IsDone() ? 1 : _request->progress;
}

void SceneOperation::HoldActivation() const {
    if (_request) {
        _request->held = true;
    }
}

void SceneOperation::AllowActivation() const {
    if (_request) {
        _request->held = false;
    }
}

Scene::Scene(std::string name) : _name(std::move(name)), _root(new Object(_name, {})) {
    _root->_rootOf = this;
    _root->_beingBuilt = true;
}

Scene::~Scene() {
    Clear();
}

SceneOperation Scene::UnloadAsync() {
    return Scenes::Current().UnloadAsync(this);
}

void Scene::Wake() {
    _root->_beingBuilt = false;
    LifeCycle::Current().Reconcile(*_root);
}

void Scene::Clear() {
    if (Object* root = _root.Get()) {
        root->DestroyNow();
        // Cleared after the destruction, so that `GetScene` still works in the `OnDestroy` calls.
        root->_rootOf = nullptr;
    }
}

} // namespace Engine
