// Everything of a game document that the player could see change, as one comparable value.
#pragma once

#include <cstring>
#include <string>

#include "model/PrismelDoc.h"

inline std::string Snapshot(const CPrismelDoc& doc) {
    std::string bytes;
    auto add = [&bytes](const auto& member) {
        bytes.append(reinterpret_cast<const char*>(&member), sizeof member);
    };
    add(doc.m_bGameOver);
    add(doc.m_nMarbleCount);
    add(doc.m_nColumns);
    add(doc.m_nRows);
    add(doc.m_bFiredLeft);
    add(doc.m_bFiredRight);
    add(doc.m_bFiredTop);
    add(doc.m_bFiredBottom);
    add(doc.m_GuessBoard);
    add(doc.m_HiddenBoard);
    add(doc.m_bShowHidden);
    add(doc.m_bHiddenShown);
    if (!doc.m_bGameOver) {
        add(doc.m_nMaxPoints);
    }
    return bytes;
}
