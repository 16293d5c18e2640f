# The desktop executable: process entry and start-up over the shell layer, the embedded page,
# the application context and the command dispatcher. Needs no file beside it.
add_executable(quorvel ${CMAKE_CURRENT_LIST_DIR}/main.cpp ${CMAKE_CURRENT_LIST_DIR}/lib.cpp)
target_link_libraries(quorvel PRIVATE quorvel_host_shell quorvel_host_context
                      quorvel_embedded_assets quorvel_host_http quorvel_warnings)
