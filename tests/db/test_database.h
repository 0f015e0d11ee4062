#pragma once
// Throwaway databases for the tests: a new SQLite file, or a new schema on
// the PostgreSQL cluster named by PLAPARAM_TEST_PG (when it is set).
#include <string>

namespace pp::test {

// The backends a database test runs against.
inline constexpr const char* kSqlite = "sqlite";
inline constexpr const char* kPostgres = "postgresql";

// A connection target for a new, empty database of `backend`; empty when
// that backend is not available here (then the test skips).
std::string freshDatabase(const std::string& backend);

// Why a PostgreSQL test skips.
inline constexpr const char* kNoPostgres =
    "PLAPARAM_TEST_PG is not set: no PostgreSQL cluster to test against (the test command starts one)";

// In CI (CI=true) a missing cluster fails the PostgreSQL tests instead of
// letting them skip and count as passed.
bool postgresRequired();

}  // namespace pp::test

// Ends a PostgreSQL test that has no cluster: a skip, or a failure in CI.
#define PP_WITHOUT_POSTGRES()                  \
  do {                                         \
    if (::pp::test::postgresRequired()) {      \
      GTEST_FAIL() << ::pp::test::kNoPostgres; \
    } else {                                   \
      GTEST_SKIP() << ::pp::test::kNoPostgres; \
    }                                          \
  } while (0)

// Starts a backend-parameterised test: skips when the backend is missing.
#define PP_OPEN_TEST_DATABASE(var, backend)                   \
  const std::string var = ::pp::test::freshDatabase(backend); \
  if (var.empty()) PP_WITHOUT_POSTGRES()
