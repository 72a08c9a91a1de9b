// The page's events as the program's loop takes them, one at a time, from the queue the page's
// handlers fill (page/queue.js). The numbers are the page's too.
#pragma once

enum class WebEventKind : int {
    None = 0,
    Command = 1,         // a: command id, from a menu item or an accelerator
    MenuOpen = 2,        // a: popup index; the menu shows once its items are brought up to date
    MenuSelect = 3,      // a: the highlighted item's command, 0 for none
    MouseDown = 4,       // a: 0 left, 1 right; b, c: view pixel
    MouseUp = 5,         // as MouseDown
    Resize = 6,          // the device pixel ratio changed
    DialogCommand = 7,   // target: the dialog; a: the button's id
    DialogScroll = 8,    // target: the dialog; a: the scroll bar's id; b: SB_ code
    BoxClosed = 9,       // target: the message box
    FileChosen = 10,     // target: the file prompt; a: 1 chosen, 0 cancelled, -1 failed (b: errno)
    Test = 11,           // for the test page's hook: a: what, b: its argument
    ArtworkArrived = 12, // a: the ratio whose pictures have come, or failed to
    ModalEnded = 13,     // the program's own: target: the dialog; a: EndModal's result
};

struct WebEvent {
    WebEventKind kind = WebEventKind::None;
    int target = 0;  // the modal window it is meant for; 0: the frame
    int a = 0;
    int b = 0;
    int c = 0;
};
