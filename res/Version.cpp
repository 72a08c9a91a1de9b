// The version block: file and product version 1.0.0.1.
#include "res/PrismelResources.h"

constinit const VersionResource PrismelVersion{{1, 0, 0, 1}, {1, 0, 0, 1}};
