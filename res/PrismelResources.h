// The program's resources: menu 128, accelerator table 128, the string table, icon 128 and the
// version, gathered for the application object.
#pragma once

#include <span>

#include "framework/Resources.h"

const CResourceSet& PrismelResources();

// The tables, each in its own file.
extern const std::span<const MenuResource> PrismelMenus;
extern const std::span<const AcceleratorTableResource> PrismelAccelerators;
extern const std::span<const StringResource> PrismelStrings;
extern const VersionResource PrismelVersion;
