#pragma once
// The overview picture of a generated world, for review: both maps side by side, grounds in
// their colours, objects, towns and entrances, monsters coloured by level, people, pick-ups.
#include "engine/image.h"
#include "forge/world/budowa_swiata.h"

namespace swiat {

Image WorldReview(const TSwiat& swiat);

} // namespace swiat
