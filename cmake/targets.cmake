# Every folder is one target made of all the sources below it.

# Sets VARIABLE to the sources below FOLDER, except an executable's main.cpp.
function(sources_below variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(NAME FOLDER [DEPENDENCY...]): the library NAME of the sources below FOLDER.
function(add_layer name folder)
    sources_below(sources ${folder})
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC ${ARGN})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARGN})
    endif()
endfunction()
