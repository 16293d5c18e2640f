# Application context: configuration, window declaration, security settings, permission
# catalogue and grant, and the file scope of the file-system commands.
add_library(quorvel_host_context STATIC
  ${CMAKE_CURRENT_LIST_DIR}/app_context.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_icon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/permission_catalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/permission_catalogue_fs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/permission_grant.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_scope.cpp)
target_include_directories(quorvel_host_context PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(quorvel_host_context PUBLIC quorvel_host_assets PRIVATE quorvel_warnings)
