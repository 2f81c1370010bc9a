#pragma once
// A fresh program folder for one test: made as a first start makes it
// (databases from the shipped schema, Config, working folders), set as the
// program folder, with every program-wide variable at its start value. The
// folder is removed afterwards.
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class ProgramFolderFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The program folder, ending in "/".
    QString carpeta() const { return carpeta_; }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString carpeta_;
};
