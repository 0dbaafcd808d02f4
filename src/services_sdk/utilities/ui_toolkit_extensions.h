#pragma once

#include "engine/ui/styled_element.h"
#include "services_sdk/prelude.h"

/// Building blocks for tool screens, in the SDK's look.
namespace TandrilSDK::UIToolkitExtensions {

inline constexpr Color kTitleColor{1, 100 / 255.0f, 0, 1};
inline constexpr Color kSubtitleColor = kWhite;
inline constexpr Color kHighlightColor{1, 235 / 255.0f, 4 / 255.0f, 1};
inline constexpr float kMinFieldHeight = 15;

/// A box that takes the room there is, with the elements under a title, unless that is empty.
Ref<StyledElement> CreateBoxWithElements(std::string title, const std::vector<Ref<StyledElement>>& elements);
Ref<StyledElement> CreateTitleLabel(std::string title);
Ref<StyledElement> CreateSubtitleLabel(std::string subtitle);
/// In both, `action` may be empty.
Ref<StyledElement> CreateButton(std::string title, std::function<void()> action);
Ref<StyledElement> CreateClickableLabel(std::string text, std::function<void()> action);

void MakeRounded(StyledElement& element, float radius);
/// A hidden element takes no room.
void SetVisible(StyledElement& element, bool visible);
/// Of the help box's first label, if it has one.
void SetFontSize(StyledElement& helpBox, float size);

} // namespace TandrilSDK::UIToolkitExtensions
