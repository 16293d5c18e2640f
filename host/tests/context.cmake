# Tests of the application context: configuration, permissions, file scope.
find_package(GTest REQUIRED)
include(GoogleTest)

add_executable(quorvel_host_context_tests
  ${CMAKE_CURRENT_LIST_DIR}/context_app_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/context_permissions_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/context_file_scope_test.cpp)
target_compile_definitions(quorvel_host_context_tests PRIVATE
  QUORVEL_WEB_PACKAGE_JSON="${PROJECT_SOURCE_DIR}/web/package.json")
target_link_libraries(quorvel_host_context_tests PRIVATE
  quorvel_host_context nlohmann_json_headers GTest::gtest_main quorvel_warnings)
gtest_discover_tests(quorvel_host_context_tests)
