# Adds every .cpp file under the given folders to a target, so that adding a class is adding a file.
function(target_source_folders target)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
endfunction()

# Half of a file's compile time would go on the standard headers. Further arguments are more headers.
function(precompile_headers target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <string> <variant>
        <vector> ${ARGN})
endfunction()
