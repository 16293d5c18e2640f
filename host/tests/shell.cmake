# Shell-layer tests: in-process windows over a fixture page, run under Xvfb.
find_package(GTest REQUIRED)

add_executable(host_shell_tests
  ${CMAKE_CURRENT_LIST_DIR}/shell_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell_test_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell_bridge_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell_modules_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell_startup_test.cpp)
target_link_libraries(host_shell_tests PRIVATE quorvel_host_shell quorvel_host_context quorvel_warnings
                      GTest::gtest)
add_test(NAME host_shell_tests COMMAND xvfb-run -a $<TARGET_FILE:host_shell_tests>)

# One run of the real executable under Xvfb.
find_package(X11 REQUIRED)
add_executable(host_executable_tests ${CMAKE_CURRENT_LIST_DIR}/shell_executable_test.cpp)
target_link_libraries(host_executable_tests PRIVATE PkgConfig::QUORVEL_GTK X11::X11 quorvel_warnings
                      GTest::gtest_main)
target_compile_definitions(host_executable_tests PRIVATE QUORVEL_EXECUTABLE="$<TARGET_FILE:quorvel>")
add_dependencies(host_executable_tests quorvel)
add_test(NAME host_executable_tests COMMAND xvfb-run -a $<TARGET_FILE:host_executable_tests>)

# Two `xvfb-run -a` started at the same moment can pick the same display number; run these one
# at a time.
set_tests_properties(host_shell_tests host_executable_tests PROPERTIES RESOURCE_LOCK xvfb)
