// The shell tests need GTK; they run under Xvfb (see shell.cmake).
#include <gtest/gtest.h>
#include <gtk/gtk.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!gtk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "no display: run the shell tests under xvfb-run\n");
    return 1;
  }
  return RUN_ALL_TESTS();
}
