# Build-time generator of the embedded asset table.
add_library(quorvel_asset_table_builder STATIC
  ${CMAKE_CURRENT_LIST_DIR}/asset_table_builder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/asset_table_source.cpp)
target_include_directories(quorvel_asset_table_builder PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(quorvel_asset_table_builder PUBLIC quorvel_host_assets PRIVATE quorvel_warnings)

add_executable(quorvel_asset_gen ${CMAKE_CURRENT_LIST_DIR}/generate_asset_table.cpp)
target_link_libraries(quorvel_asset_gen PRIVATE quorvel_asset_table_builder quorvel_warnings)
