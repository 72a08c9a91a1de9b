// Ids of the framework's own texts: file-dialog titles and filter, the default document title and
// the messages of its file and document handling. The texts live in FrameworkStrings.cpp.
#pragma once

#include "Types.h"

inline constexpr UINT AFX_IDS_UNTITLED = 61184;
inline constexpr UINT AFX_IDS_OPENFILE = 61185;
inline constexpr UINT AFX_IDS_SAVEFILE = 61186;
inline constexpr UINT AFX_IDS_ALLFILTER = 61187;

inline constexpr UINT AFX_IDP_FAILED_TO_CREATE_DOC = 61200;
inline constexpr UINT AFX_IDP_OUT_OF_MEMORY = 61206;
inline constexpr UINT AFX_IDP_FILE_NOT_FOUND = 61201;  // %1: the file's name
// The first line of a message about a file that could not be opened or saved; the second line
// is one of the causes below. %1: the file's name.
inline constexpr UINT AFX_IDP_FAILED_TO_OPEN = 61203;
inline constexpr UINT AFX_IDP_FAILED_TO_SAVE = 61205;

// Why a file could not be opened or saved.
inline constexpr UINT AFX_IDS_FILE_NOT_FOUND = 61210;
inline constexpr UINT AFX_IDS_FILE_DANGLING_LINK = 61211;
inline constexpr UINT AFX_IDS_FILE_NO_FOLDER = 61212;
inline constexpr UINT AFX_IDS_FILE_NOT_A_FILE = 61213;
inline constexpr UINT AFX_IDS_FILE_IS_A_FOLDER = 61214;
inline constexpr UINT AFX_IDS_FILE_ACCESS_DENIED = 61215;
inline constexpr UINT AFX_IDS_FILE_READ_ONLY_FS = 61216;
inline constexpr UINT AFX_IDS_FILE_DISK_FULL = 61217;
inline constexpr UINT AFX_IDS_FILE_NAME_TOO_LONG = 61218;
inline constexpr UINT AFX_IDS_FILE_SYSTEM_ERROR = 61219;  // %1: the system's own words

// Looks up the framework's own text; null when id is not one of them.
const char* FrameworkString(UINT id);
