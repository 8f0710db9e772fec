# Flags for everything in the project, the compiler cache, and one precompiled header of system headers.

set(CORVANE_FLAGS -std=c++20 -g1 -pthread -ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers
    -DGLM_FORCE_CTOR_INIT -DGLM_ENABLE_EXPERIMENTAL)
if(CORVANE_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined)
    list(APPEND CORVANE_FLAGS -O1 -fno-omit-frame-pointer ${sanitizers})
    # Where the kernel randomises addresses widely, a relocated program can land in AddressSanitizer's own heap.
    add_link_options(${sanitizers} -no-pie)
else()
    list(APPEND CORVANE_FLAGS -O2)
endif()
if(CORVANE_FUZZ)
    # Clang 14 cannot emit the function check's prologue for a coroutine that also carries coverage counters.
    list(APPEND CORVANE_FLAGS -fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()
add_compile_options(${CORVANE_FLAGS})
add_link_options(-fuse-ld=mold -pthread LINKER:--as-needed)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Compiled from no file of ours and written to standard output, it holds no path of this checkout.
# So it has the same bytes everywhere, and every checkout shares one compiler cache.
set(precompiled algorithm array chrono cmath coroutine cstdint cstring deque filesystem functional list map memory
    numeric optional set span sstream stdexcept string string_view unordered_map unordered_set utility variant vector
    fmt/format.h glm/glm.hpp glm/gtc/quaternion.hpp glm/gtc/matrix_transform.hpp)
list(TRANSFORM precompiled PREPEND "--include=")
set(CORVANE_PCH ${CMAKE_BINARY_DIR}/system.pch)
execute_process(
    COMMAND ${CMAKE_CXX_COMPILER} ${CORVANE_FLAGS} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
            ${precompiled} -x c++-header /usr/include/stdc-predef.h -o -
    WORKING_DIRECTORY / OUTPUT_FILE ${CORVANE_PCH}.new COMMAND_ERROR_IS_FATAL ANY)
file(COPY_FILE ${CORVANE_PCH}.new ${CORVANE_PCH} ONLY_IF_DIFFERENT)
file(REMOVE ${CORVANE_PCH}.new)
add_compile_options("SHELL:-include-pch ${CORVANE_PCH}")
