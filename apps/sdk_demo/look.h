#pragma once

#include "engine/ui/ui.h"
#include "services_sdk/prelude.h"

namespace TandrilSDK::Samples {

inline constexpr Color kNight = Color::Hex(0x171B2B);
inline constexpr Color kPaper = Color::Hex(0xEEF1F8);
inline constexpr Color kInk = Color::Hex(0x1F2433);
inline constexpr Color kSoftInk = Color::Hex(0x6B7390);
inline constexpr Color kMist = Color::Hex(0xAEB8D6);
inline constexpr Color kAccent = Color::Hex(0x3D6BF2);

/// Adds a page with the SDK's name that covers all before it.
Object& AddTitlePage(Object& canvas, std::string name);

} // namespace TandrilSDK::Samples
