// Gathers the program's resource tables. The icon is looked for at run time: a build without
// the picture simply shows no icon.
#include "res/PrismelResources.h"

#include <array>

#include "res/resource.h"

namespace {

constexpr std::array<IconResource, 1> Icons{{
    {IDR_MAINFRAME, ":/icon/prismel-32.png"},
}};

}  // namespace

const CResourceSet& PrismelResources() {
    // Made on first use, which may come before main (the application object is a global).
    static const CResourceSet resources{PrismelStrings, PrismelMenus, PrismelAccelerators, Icons,
                                        &PrismelVersion};
    return resources;
}
