/*
 * Compares the scrollbar's size with two limits on every update and switches the images of the bar
 * and of its first child to match.
 */
#include "framework/ui/scrollbar_controller.h"

#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/scrollbar.h"

namespace VeskStudio {
namespace {

constexpr float kAllInView = 0.9999f;
constexpr float kNothingInView = 0.001f;

} // namespace

void ScrollbarController::OnStart() {
    _scrollRect = FindObject("ScrollArea")->GetComponent<ScrollView>();
}

void ScrollbarController::OnUpdate() {
    const float size = _scrollRect->verticalScrollbar->Size();
    // Both limits are exclusive: a size of 0.25 shows the bar, while 1 and 0 hide it.
    const bool canScroll = size < kAllInView && size > kNothingInView;
    GetTransform().Child(0).GetComponentInChildren<Image>()->SetEnabled(canScroll);
    GetComponent<Image>()->SetEnabled(canScroll);
}

} // namespace VeskStudio
