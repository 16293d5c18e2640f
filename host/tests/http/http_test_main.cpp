#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  // The machine's proxy settings must not steer requests meant for the test servers. Cleared
  // before any thread starts, since changing the environment is not thread-safe.
  for (const char* name : {"HTTP_PROXY", "http_proxy", "HTTPS_PROXY", "https_proxy", "ALL_PROXY",
                           "all_proxy", "NO_PROXY", "no_proxy"}) {
    unsetenv(name);
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
