// A parameterised test is named after its row: every table row carries a name.
#pragma once
#include <gtest/gtest.h>

#include <string>

struct ByRowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& i) const {
        return i.param.name;
    }
};
