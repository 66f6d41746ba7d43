/*
 * Checks the records that describe operations on variables: their JSON form, in which an operation
 * is a plain number, and the names given to those numbers. The id is kept as text and parsed to a
 * GUID only on request.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/json/JsonUtility.h"
#include "state/operations/OperationOnVariable.h"

namespace {

using OperationOnVariable = Quillmoss::VoveVuzuruzad::SaveManager::OperationOnVariable;
using OperationsOnVariables = Quillmoss::VoveVuzuruzad::SaveManager::OperationsOnVariables;
using VarOperations = Quillmoss::VoveVuzuruzad::SaveManager::VarOperations;

TEST(OperationRecordsTest, ReadsABatchWithOperationsAsNumbers) {
    const auto batch = engine::JsonUtility::FromJson<OperationsOnVariables>(
        R"({"Variables":[{"idVariable":"0b2c4b7e-8d7e-4f5e-9a51-3d2f6a1c9e10","value":"5","operation":2},)"
        R"({"idVariable":"x","value":"","operation":-1}]})");
    ASSERT_EQ(batch.Variables.size(), 2U);
    EXPECT_EQ(batch.Variables[0].value, "5");
    // The number 2 in the text becomes Add, and -1 in the second record becomes Default, so
    // negative numbers must survive reading.
    EXPECT_EQ(batch.Variables[0].operation, VarOperations::Add);
    EXPECT_EQ(batch.Variables[0].guidVariable()->ToString(), "0b2c4b7e-8d7e-4f5e-9a51-3d2f6a1c9e10");
    EXPECT_EQ(batch.Variables[1].operation, VarOperations::Default);
    // "x" is no GUID. The record is still read, and the failure shows only as an empty optional.
    EXPECT_FALSE(batch.Variables[1].guidVariable().has_value());
}

TEST(OperationRecordsTest, WritesFieldsInOrder) {
    // Module is written as 6. Changing the enum's numbers would change the meaning of stored
    // batches.
    const OperationOnVariable operation{"id", "2.5", VarOperations::Module};
    EXPECT_EQ(engine::JsonUtility::ToJson(operation), R"({"idVariable":"id","value":"2.5","operation":6})");
}

TEST(OperationRecordsTest, NamesOperationsAndNumbersWithoutAName) {
    EXPECT_EQ(ToString(VarOperations::Add), "Add");
    EXPECT_EQ(ToString(VarOperations::Default), "Default");
    // 9 has no name, so the number itself is printed.
    EXPECT_EQ(ToString(static_cast<VarOperations>(9)), "9");
}

}  // namespace
