// Whether one of the layer's modal windows is up (a dialog, a message box, a file prompt). The
// frame behind it takes no command, key or press meanwhile, whichever platform shows it and
// however that platform waits for it.
#pragma once

// Counts one modal window for as long as it lives: made as the window opens, gone as it ends
// or as the handler waiting for it is abandoned.
class CModalScope {
public:
    CModalScope();
    ~CModalScope();
    CModalScope(const CModalScope&) = delete;
    CModalScope& operator=(const CModalScope&) = delete;
};

bool AfxIsModalUp();
