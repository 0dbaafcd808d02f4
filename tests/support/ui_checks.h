#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "host/headless/headless_host.h"

namespace Testing {

/// The first active object whose path ends in `path`, such as "Settings/Close". Throws when there is none.
Engine::Object& FindElement(std::string_view path);

/// Touches the middle of a UI element with a real finger and lifts it, in two frames.
/// Fails the test when that touch would not reach it: it is hidden, covered or off the screen.
void Tap(Host::HeadlessHost& host, Engine::Object& element);
void Tap(Host::HeadlessHost& host, Engine::Ref<Engine::Component> widget);
void Tap(Host::HeadlessHost& host, std::string_view path);

/// Puts a finger down, moves it in `frames` even steps, and leaves it down.
void Drag(Host::HeadlessHost& host, Engine::Vec2 from, Engine::Vec2 to, int frames = 10);

/// What a player would find wrong with the texts and controls shown under `root`, a line each: cut off by the screen or
/// by their own box, on top of each other, too small to read, or smaller than 48 dp on a small phone.
/// Whatever lies behind a backdrop that covers the screen and blocks touches is left out.
std::vector<std::string> LayoutFaults(const Engine::Object& root);

/// Succeeds when there is no such fault on any screen from a 9:21 phone to a 3:4 tablet and a landscape window.
::testing::AssertionResult FitsEveryScreen(Host::HeadlessHost& host, const Engine::Object& root);

} // namespace Testing
