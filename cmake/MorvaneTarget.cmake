# One place that gives every target of the project the same warnings and,
# in the asan preset, the same sanitizers.
option(MORVANE_WERROR "Treat warnings as errors" OFF)
option(MORVANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

function(morvane_target target)
    target_compile_features(${target} PUBLIC cxx_std_20)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
        -Wno-sign-conversion -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual)
    if(MORVANE_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    if(MORVANE_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
            -fno-sanitize-recover=undefined)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
endfunction()

# Where tests find their fixtures, the authored content, the build's game folder and the forged data.
function(morvane_test_paths target)
    target_compile_definitions(${target} PRIVATE
        MORVANE_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
        MORVANE_CONTENT="${PROJECT_SOURCE_DIR}/content"
        MORVANE_GAME_DIR="${MORVANE_GAME_DIR}"
        MORVANE_DATA_DIR="${MORVANE_DATA_DIR}")
endfunction()

# A test executable made of every *_test.cpp of one folder under tests/.
function(morvane_test_folder folder)
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*_test.cpp)
    if(NOT sources)
        return()
    endif()
    set(target tests_${folder})
    add_executable(${target} ${sources})
    morvane_target(${target})
    target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    morvane_test_paths(${target})
    gtest_discover_tests(${target} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
        DISCOVERY_TIMEOUT 60)
endfunction()
