// Names for the cases of a parameterised table: each a word of letters, digits and underscores,
// so that every case has a name of its own, readable in ctest's list and easy to pass to -R.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

// Every run of other characters becomes one underscore, none at either end; a minus sign before
// a digit becomes the word.
inline std::string CaseIdentifier(const std::string& text) {
    std::string name;
    bool gap = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '-' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
            name += name.empty() ? "minus_" : "_minus_";  // a sign keeps -4 apart from 4
            gap = false;
        } else if (std::isalnum(static_cast<unsigned char>(ch))) {
            if (gap && !name.empty()) {
                name += '_';
            }
            name += ch;
            gap = false;
        } else {
            gap = true;
        }
    }
    return name;
}

// Use as the name generator of INSTANTIATE_TEST_SUITE_P for rows with a `what` description.
struct CaseName {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& row) const {
        return CaseIdentifier(row.param.what);
    }
};

// The name generator for rows that print themselves (a PrintTo of theirs, or a plain value).
struct PrintedName {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& row) const {
        return CaseIdentifier(testing::PrintToString(row.param));
    }
};
