# The command dispatcher, http_get_json and its libcurl client, with the async task pool.
find_package(CURL REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUORVEL_GIO REQUIRED IMPORTED_TARGET gio-2.0)

# The trusted roots are compiled in from the build machine's CA bundle; a changed bundle
# re-runs the configuration, which regenerates the source.
set(QUORVEL_CA_BUNDLE /etc/ssl/certs/ca-certificates.crt CACHE FILEPATH
  "PEM bundle of root certificates compiled into the host")
if(NOT EXISTS ${QUORVEL_CA_BUNDLE})
  message(FATAL_ERROR "No CA bundle at ${QUORVEL_CA_BUNDLE} (Debian package ca-certificates)")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUORVEL_CA_BUNDLE})
file(READ ${QUORVEL_CA_BUNDLE} quorvel_ca_hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," quorvel_ca_bytes "${quorvel_ca_hex}")
set(QUORVEL_CA_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/generated/http_client_roots_data.cpp)
file(CONFIGURE OUTPUT ${QUORVEL_CA_SOURCE} @ONLY CONTENT
"// Generated from @QUORVEL_CA_BUNDLE@ at configuration time. Do not edit.
#include \"http_client_roots.hpp\"

namespace quorvel::host {
namespace {
const unsigned char kRootCertificates[] = {@quorvel_ca_bytes@};
}  // namespace

std::string_view embeddedRootCertificates() {
  return {reinterpret_cast<const char*>(kRootCertificates), sizeof kRootCertificates};
}

}  // namespace quorvel::host
")
unset(quorvel_ca_hex)
unset(quorvel_ca_bytes)

add_library(quorvel_http_roots STATIC ${QUORVEL_CA_SOURCE})
target_include_directories(quorvel_http_roots PUBLIC ${CMAKE_CURRENT_LIST_DIR})

add_library(quorvel_host_http STATIC
  ${CMAKE_CURRENT_LIST_DIR}/dispatcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dispatcher_http_get_json.cpp
  ${CMAKE_CURRENT_LIST_DIR}/http_client.cpp
  ${CMAKE_CURRENT_LIST_DIR}/http_client_proxy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/worker_pool.cpp)
target_include_directories(quorvel_host_http PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(quorvel_host_http
  PUBLIC nlohmann_json_headers
  PRIVATE quorvel_warnings quorvel_http_roots CURL::libcurl PkgConfig::QUORVEL_GIO)
