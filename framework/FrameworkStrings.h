// Ids of the framework's own texts: file-dialog titles and filter, the default document title and
// the messages of its file and document handling. The texts live in FrameworkStrings.cpp.
#pragma once

#include "Types.h"

inline constexpr UINT AFX_IDS_UNTITLED = 61184;
inline constexpr UINT AFX_IDS_OPENFILE = 61185;
inline constexpr UINT AFX_IDS_SAVEFILE = 61186;
inline constexpr UINT AFX_IDS_ALLFILTER = 61187;

inline constexpr UINT AFX_IDP_FAILED_TO_CREATE_DOC = 61200;
inline constexpr UINT AFX_IDP_FILE_NOT_FOUND = 61201;   // %1: the file's name
inline constexpr UINT AFX_IDP_OPEN_NOT_A_FILE = 61202;  // %1: the file's name
inline constexpr UINT AFX_IDP_FAILED_TO_OPEN = 61203;   // %1: the file's name
inline constexpr UINT AFX_IDP_SAVE_NOT_A_FILE = 61204;  // %1: the file's name
inline constexpr UINT AFX_IDP_FAILED_TO_SAVE = 61205;   // %1: the file's name

// Looks up the framework's own text; null when id is not one of them.
const char* FrameworkString(UINT id);
