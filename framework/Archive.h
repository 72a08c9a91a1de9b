// A stream in one direction, handed to Serialize: loading from a file or storing into one.
#pragma once

#include <istream>
#include <ostream>

class CArchive {
public:
    explicit CArchive(std::istream& in) : m_pIn(&in) {}
    explicit CArchive(std::ostream& out) : m_pOut(&out) {}

    bool IsLoading() const { return m_pIn != nullptr; }
    bool IsStoring() const { return m_pOut != nullptr; }
    std::istream* Input() const { return m_pIn; }
    std::ostream* Output() const { return m_pOut; }

private:
    std::istream* m_pIn = nullptr;
    std::ostream* m_pOut = nullptr;
};
