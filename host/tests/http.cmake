# Tests of the command dispatcher and http_get_json, against servers on 127.0.0.1 only.
find_package(GTest REQUIRED)
find_package(Threads REQUIRED)

add_executable(quorvel_http_tests
  ${CMAKE_CURRENT_LIST_DIR}/http_test_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/http_test_server.cpp
  ${CMAKE_CURRENT_LIST_DIR}/http_client_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/http_client_proxy_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/http_get_json_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/http_dispatcher_test.cpp)
target_link_libraries(quorvel_http_tests PRIVATE
  quorvel_warnings quorvel_host_http quorvel_http_roots CURL::libcurl PkgConfig::QUORVEL_GIO
  GTest::gtest Threads::Threads)
gtest_discover_tests(quorvel_http_tests DISCOVERY_TIMEOUT 30)

# The same call from the command line, for the page's tests of the update check on the desktop
# path (web/e2e); not a test itself.
add_executable(http_get_json_probe ${CMAKE_CURRENT_LIST_DIR}/http_get_json_probe.cpp)
target_link_libraries(http_get_json_probe PRIVATE quorvel_warnings quorvel_host_http)
