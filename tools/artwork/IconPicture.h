// The program's icon: a grey glass marble crossed at its lower right by six stripes of coloured
// light entering from the right edge.
#pragma once

#include "Picture.h"

// The icon's design laid out for a square of `size` pixels, in pixel units: the stripes fall on
// whole pixels at every size so that each size is sharp on its own. Precondition: size >= 16.
Picture IconPicture(int size);
