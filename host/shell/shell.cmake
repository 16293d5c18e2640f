# The shell layer over GTK 3 and WebKitGTK 4.1: window, application scheme, command channel and
# the dialog, fs, opener and window modules with their page scripts.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUORVEL_GTK REQUIRED IMPORTED_TARGET gtk+-3.0 webkit2gtk-4.1>=2.40)

add_library(quorvel_host_shell STATIC
  ${CMAKE_CURRENT_LIST_DIR}/app_scheme.cpp
  ${CMAKE_CURRENT_LIST_DIR}/atomic_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/command_channel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_module.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fs_module.cpp
  ${CMAKE_CURRENT_LIST_DIR}/navigation_policy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/opener_module.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_scripts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell_app.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell_window.cpp)
target_include_directories(quorvel_host_shell PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(quorvel_host_shell PUBLIC PkgConfig::QUORVEL_GTK nlohmann_json_headers
                      PRIVATE quorvel_warnings)
