#pragma once
// Gives every test its own empty program root (VAKO_ROOT) and the French locale.

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <memory>

namespace vako::test {

class FreshRootListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override;
    void OnTestEnd(const ::testing::TestInfo&) override;
private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Gives Qt a private runtime folder when the session has none (CI).
void ensureRuntimeDir();

// Installs the listener and the locale; called by both test mains.
void installTestEnvironment();

// The program root of the running test.
QString testRoot();

// Path of a fixture file under tests/data.
QString dataFile(const QString& relative);

} // namespace vako::test
