#pragma once
// One finger on the surface. Locations are view points: surface pixels, origin top left.

#include "Geometry.h"

#include <vector>

namespace engine {

struct Touch {
    int id = 0;
    Vec2 locationInView{};
    Vec2 previousLocationInView{};

    Vec2 getLocationInView() const { return locationInView; }
};

// Touches of one event, as a set. Handlers use any one of them.
using TouchSet = std::vector<Touch*>;

}  // namespace engine
