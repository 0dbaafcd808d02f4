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

# link_assets(NAME): makes apps/NAME/assets appear as assets/NAME beside the executables.
function(link_assets name)
    set(assets ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/assets)
    file(MAKE_DIRECTORY ${assets})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/apps/${name}/assets ${assets}/${name} SYMBOLIC)
endfunction()

# add_app(NAME [DEPENDENCY...]): the library app_NAME of apps/NAME, and the executable NAME of its main.cpp.
function(add_app name)
    add_layer(app_${name} ${name} app_common ${ARGN})
    set_property(GLOBAL APPEND PROPERTY APP_LIBRARIES app_${name})
    link_assets(${name})
    file(GLOB main CONFIGURE_DEPENDS ${name}/main.cpp)
    if(main)
        add_executable(${name} ${main})
        target_link_libraries(${name} PRIVATE app_${name} host)
    endif()
endfunction()
