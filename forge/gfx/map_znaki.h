#pragma once
// The small pictures of the map: building entrances and the fight mark (item 4), pick-ups and
// the not-yet-met figure (item 5), markers (item 6) and the crypt darkness (item 8).
#include "engine/image.h"

namespace mapgfx {

Image EntrancePicture(int index); // 0..5 the six services, 12 the fight mark, others empty
Image PickupPicture(int index);   // 0 and 1 gold, kind - 24 for the other kinds, 49 not met
Image MarkerPicture(int index);   // 0 hover ring, 1 soft round shadow, 2 and 3 target, 4..7 portal
Image CryptDarkness();            // 640×480, for blend mode 11: mid-grey keeps, black darkens

} // namespace mapgfx
