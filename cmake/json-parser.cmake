# The JSON parser the tests read the program's JSON output with: Debian's header-only
# nlohmann-json3-dev. Its headers sit in /usr/include, which a cross build must not search,
# so a folder of the build holds a link to them alone.
include_guard(GLOBAL)
set(FOTOSKOP_JSON_INCLUDE ${CMAKE_BINARY_DIR}/json-parser-include)
if(NOT EXISTS /usr/include/nlohmann/json.hpp)
    message(FATAL_ERROR "nlohmann/json.hpp not found: run scripts/setup.sh")
endif()
file(MAKE_DIRECTORY ${FOTOSKOP_JSON_INCLUDE})
file(CREATE_LINK /usr/include/nlohmann ${FOTOSKOP_JSON_INCLUDE}/nlohmann SYMBOLIC)
add_library(json_parser INTERFACE)
target_include_directories(json_parser SYSTEM INTERFACE ${FOTOSKOP_JSON_INCLUDE})
