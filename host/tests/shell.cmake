# Shell-layer tests: in-process windows over a fixture page, run under Xvfb.
find_package(GTest REQUIRED)

add_executable(host_shell_tests
  ${CMAKE_CURRENT_LIST_DIR}/shell_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell_test_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell_bridge_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell_modules_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell_startup_test.cpp)
target_link_libraries(host_shell_tests PRIVATE quorvel_host_shell quorvel_warnings GTest::gtest)
add_test(NAME host_shell_tests COMMAND xvfb-run -a $<TARGET_FILE:host_shell_tests>)
