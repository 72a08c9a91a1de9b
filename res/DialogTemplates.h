// The program's dialog templates: the About box (100), Marble setup (153) and Board size (154).
#pragma once

#include <span>

#include "framework/DialogTemplate.h"

std::span<const DialogTemplate> DialogTemplates();

// The template with id; an empty template (no caption, no size, no controls) if there is none.
const DialogTemplate& LoadDialogTemplate(UINT id);
