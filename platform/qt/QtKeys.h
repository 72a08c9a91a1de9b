// Accelerator keys as Qt key sequences.
#pragma once

#include <QKeySequence>

#include "framework/Resources.h"

// The key of entry with its modifiers; an empty sequence for a key Qt has no name for.
QKeySequence KeySequenceOf(const AcceleratorResource& entry);
