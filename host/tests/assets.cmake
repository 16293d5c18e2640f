# Tests of the asset table: hashing, building, lookup, serving, and the embedded page.
find_package(GTest REQUIRED)
include(GoogleTest)

add_executable(quorvel_host_assets_tests
  ${CMAKE_CURRENT_LIST_DIR}/assets_hash_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/assets_table_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/assets_serving_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/assets_embedded_test.cpp)
target_compile_definitions(quorvel_host_assets_tests PRIVATE
  QUORVEL_WEB_DIST="${QUORVEL_WEB_DIST}")
target_link_libraries(quorvel_host_assets_tests PRIVATE
  quorvel_embedded_assets quorvel_asset_table_builder GTest::gtest_main quorvel_warnings)
gtest_discover_tests(quorvel_host_assets_tests)
