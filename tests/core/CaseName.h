// Names for the cases of a parameterised table, made from each row's description.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

// Use as the name generator of INSTANTIATE_TEST_SUITE_P for rows with a `what` description.
struct CaseName {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& row) const {
        std::string name = row.param.what;
        for (char& ch : name) {
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    }
};
