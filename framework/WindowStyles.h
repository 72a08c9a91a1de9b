// Style bits of the layer's windows, as a frame's PreCreateWindow takes them. Each platform maps
// them to its own window's decorations.
#pragma once

#include "Types.h"

inline constexpr UINT WS_OVERLAPPED = 0;          // a top-level window
inline constexpr UINT WS_CAPTION = 1u << 0;       // a title bar
inline constexpr UINT WS_SYSMENU = 1u << 1;       // a system menu and a close box
inline constexpr UINT WS_MINIMIZEBOX = 1u << 2;
inline constexpr UINT WS_MAXIMIZEBOX = 1u << 3;
inline constexpr UINT WS_THICKFRAME = 1u << 4;    // a sizing border: the player may resize
inline constexpr UINT FWS_ADDTOTITLE = 1u << 5;   // the caption also names the document
inline constexpr UINT WS_CHILD = 1u << 8;
inline constexpr UINT WS_VISIBLE = 1u << 9;
inline constexpr UINT CBRS_BOTTOM = 1u << 10;     // a control bar along the frame's lower edge

inline constexpr UINT WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

class CCmdTarget;
class CDocument;
class CSingleDocTemplate;
struct CRuntimeClass;

// What a new frame needs to make its view, and the application its commands end their route at.
struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CSingleDocTemplate* m_pNewDocTemplate = nullptr;
    CCmdTarget* m_pApp = nullptr;
};

// What a window is created with.
struct CREATESTRUCT {
    UINT style = 0;
    CCreateContext* lpCreateParams = nullptr;  // for a frame: the document and view to make
};
