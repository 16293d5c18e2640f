# The asset table lookup and the serving rules of the application URL scheme, and the table
# generated from the page's build output.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUORVEL_BROTLI REQUIRED IMPORTED_TARGET libbrotlienc libbrotlidec)
pkg_check_modules(QUORVEL_GLIB REQUIRED IMPORTED_TARGET glib-2.0)

add_library(quorvel_host_assets STATIC
  ${CMAKE_CURRENT_LIST_DIR}/asset_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/asset_serving.cpp
  ${CMAKE_CURRENT_LIST_DIR}/asset_content_type.cpp)
target_include_directories(quorvel_host_assets PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(quorvel_host_assets
  PUBLIC PkgConfig::QUORVEL_BROTLI PkgConfig::QUORVEL_GLIB PRIVATE quorvel_warnings)

# Regenerated whenever the page is rebuilt (make touches the stamp) or the generator changes.
set(QUORVEL_EMBEDDED_ASSETS_CPP ${CMAKE_CURRENT_BINARY_DIR}/generated/embedded_asset_table.cpp)
add_custom_command(
  OUTPUT ${QUORVEL_EMBEDDED_ASSETS_CPP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated
  COMMAND quorvel_asset_gen ${QUORVEL_WEB_DIST} ${QUORVEL_EMBEDDED_ASSETS_CPP}
  DEPENDS quorvel_asset_gen ${QUORVEL_WEB_STAMP}
  COMMENT "Embedding the page's build output"
  VERBATIM)
add_library(quorvel_embedded_assets STATIC ${QUORVEL_EMBEDDED_ASSETS_CPP})
# Generated code: long string literals are the point, so no pedantic length warnings.
target_compile_options(quorvel_embedded_assets PRIVATE -Wno-overlength-strings)
target_link_libraries(quorvel_embedded_assets PUBLIC quorvel_host_assets)
