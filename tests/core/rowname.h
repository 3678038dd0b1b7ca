#pragma once

#include <gtest/gtest.h>

#include <string>

// Names each row of a case table after its `name` field.
struct RowName {
    template <typename T> std::string operator()(const testing::TestParamInfo<T>& row) const {
        return row.param.name;
    }
};
