/*
 * Empties a list for its next frame; the vectors keep their capacity, and the camera, projections
 * and lighting stay as they were.
 */
#include "engine/graphics/draw_list.h"

namespace Engine {

void DrawList::Clear() {
    background = kBlack;
    merged.vertices.clear();
    merged.indices.clear();
    instances.clear();
    flatVertices.clear();
    flatIndices.clear();
    shadowCasters.clear();
    stillShadows = {};
    stillCasters.clear();
    stillRedrawn.clear();
    solids.clear();
    layered.clear();
    overlay.clear();
}

} // namespace Engine
