// The count of modal windows up.
#include "framework/ModalScope.h"

namespace {

int g_nModalWindows = 0;

}  // namespace

CModalScope::CModalScope() { ++g_nModalWindows; }

CModalScope::~CModalScope() { --g_nModalWindows; }

bool AfxIsModalUp() { return g_nModalWindows > 0; }
