#pragma once

// All that a builder of screens needs. Other code includes only the headers that it uses.
#include "engine/ui/canvas.h"                // IWYU pragma: export
#include "engine/ui/canvas_group.h"          // IWYU pragma: export
#include "engine/ui/image.h"                 // IWYU pragma: export
#include "engine/ui/label.h"                 // IWYU pragma: export
#include "engine/ui/layout/layout_group.h"   // IWYU pragma: export
#include "engine/ui/widgets/stock_widgets.h" // IWYU pragma: export
