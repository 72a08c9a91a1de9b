// Gathers the program's resource tables.
#include "res/PrismelResources.h"

#include <array>

#include "res/resource.h"

namespace {

constexpr std::array<IconResource, 1> Icons{{
    {IDR_MAINFRAME},
}};

}  // namespace

const CResourceSet& PrismelResources() {
    // Made on first use, which may come before main (the application object is a global).
    static const CResourceSet resources{PrismelStrings, PrismelMenus, PrismelAccelerators, Icons,
                                        &PrismelVersion};
    return resources;
}
