// Every test binary says how many tests it ran, and a run that was given a
// filter fails when the filter selects nothing: a misspelt suite name in a
// long check would otherwise pass without running anything. A test that
// skips itself did not run either.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

class TestCount : public ::testing::EmptyTestEventListener {
    static std::string filter() { return GTEST_FLAG_GET(filter); }
    static bool filtered() { return filter() != "*" && !filter().empty(); }
    static int ran(const ::testing::UnitTest& u) { return u.test_to_run_count() - u.skipped_test_count(); }

    void OnTestProgramStart(const ::testing::UnitTest& u) override {
        if (filtered() && u.test_to_run_count() == 0)
            ADD_FAILURE() << "the filter '" << filter() << "' selects no test";
    }

    void OnTestProgramEnd(const ::testing::UnitTest& u) override {
        printf("[ tests ran ] %d (%d selected, %d skipped)%s%s%s\n", ran(u), u.test_to_run_count(),
               u.skipped_test_count(), filtered() ? " by the filter " : "", filtered() ? filter().c_str() : "",
               filtered() && ran(u) == 0 ? ": FAILED, nothing ran" : "");
        fflush(stdout);
    }

    void OnTestIterationEnd(const ::testing::UnitTest& u, int) override {
        // Selected but all skipped: nothing ran either.
        if (filtered() && u.test_to_run_count() > 0 && u.test_to_run_count() == u.skipped_test_count())
            ADD_FAILURE() << "every test the filter '" << filter() << "' selects was skipped";
    }
};

const bool REGISTERED = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestCount);
    return true;
}();

} // namespace
