# For the cross build: {fmt} (header-only mode), CLI11 and nlohmann/json from the host's
# architecture-independent headers. Only these folders are copied, so no other host header
# can reach the Windows build.
set(TARNWICK_HEADER_ROOT ${CMAKE_BINARY_DIR}/header-only)
foreach(dir fmt CLI nlohmann)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} missing: run scripts/install-deps.sh")
  endif()
  file(COPY /usr/include/${dir} DESTINATION ${TARNWICK_HEADER_ROOT})
endforeach()

add_library(fmt::fmt INTERFACE IMPORTED)
target_include_directories(fmt::fmt INTERFACE ${TARNWICK_HEADER_ROOT})
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 INTERFACE ${TARNWICK_HEADER_ROOT})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${TARNWICK_HEADER_ROOT})
