// The stored form of a document being made, handed to Serialize: the stream it is written into.
// Nothing is ever loaded back: a document's file is opened only to show that it can be read.
#pragma once

#include <ostream>

class CArchive {
public:
    explicit CArchive(std::ostream& out) : m_out(out) {}

    std::ostream* Output() const { return &m_out; }

private:
    std::ostream& m_out;
};
