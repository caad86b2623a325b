set(TERRAVOX_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)

# One static library, terravox_<name>, from every source below the folder.
function(terravox_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "FOLDER" "SOURCES;USES;PRIVATE_USES")
  set(sources ${layer_SOURCES})
  if(layer_FOLDER)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${layer_FOLDER}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  endif()
  if(NOT sources)
    # A layer of headers alone, such as one that has only begun.
    add_library(terravox_${name} INTERFACE)
    target_include_directories(terravox_${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(terravox_${name} INTERFACE ${layer_USES})
    return()
  endif()
  add_library(terravox_${name} STATIC ${sources})
  target_include_directories(terravox_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(terravox_${name} PUBLIC ${layer_USES} PRIVATE ${layer_PRIVATE_USES})
  target_precompile_headers(terravox_${name} PRIVATE ${TERRAVOX_STANDARD_HEADERS})
endfunction()
