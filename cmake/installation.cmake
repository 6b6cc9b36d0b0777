# The installation folder: everything in it that is not compiled. The target `installation` stands for all of it.
set(QUORVANE_DIST ${PROJECT_BINARY_DIR}/dist)
set(installed_files "")

# One C++ runtime for the whole process: strings and window objects cross libraries.
if(QUORVANE_CPU STREQUAL i686)
    set(unwinder libgcc_s_dw2-1.dll)
else()
    set(unwinder libgcc_s_seh-1.dll)
endif()
foreach(library libstdc++-6.dll libwinpthread-1.dll ${unwinder})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
                    OUTPUT_VARIABLE source OUTPUT_STRIP_TRAILING_WHITESPACE)
    add_custom_command(OUTPUT ${QUORVANE_DIST}/${library}
                       COMMAND ${CMAKE_STRIP} -o ${QUORVANE_DIST}/${library} ${source} VERBATIM)
    list(APPEND installed_files ${QUORVANE_DIST}/${library})
endforeach()

function(install_as_gbk destination)
    add_custom_command(OUTPUT ${QUORVANE_DIST}/${destination}
                       COMMAND ${PROJECT_SOURCE_DIR}/scripts/to-gbk ${QUORVANE_DIST}/${destination} ${ARGN}
                       DEPENDS ${ARGN} VERBATIM)
    set(installed_files ${installed_files} ${QUORVANE_DIST}/${destination} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE settings CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/config ${PROJECT_SOURCE_DIR}/config/*)
list(FILTER settings EXCLUDE REGEX "^grids/")
foreach(file ${settings})
    install_as_gbk(Config/${file} ${PROJECT_SOURCE_DIR}/config/${file})
endforeach()
# Nothing writes these copies: the frame falls back on them when the trader's files are damaged.
install_as_gbk(Config/Default/Menus.ini ${PROJECT_SOURCE_DIR}/config/Common/Menus.ini)
install_as_gbk(Config/Default/Frame.ini ${PROJECT_SOURCE_DIR}/config/Common/Frame.ini)
install_as_gbk(Config/Default/Chordmap.ini ${PROJECT_SOURCE_DIR}/config/Common/Chordmap.ini)

file(GLOB grids CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/config/grids/*.ini)
if(grids)
    install_as_gbk(Config/Common/xGrid.ini ${grids})
    install_as_gbk(Config/Common/xDefGrid.ini ${grids})
endif()

configure_file(${PROJECT_SOURCE_DIR}/resources/help/quorvane.CHM ${QUORVANE_DIST}/quorvane.CHM COPYONLY)

add_custom_target(installation ALL DEPENDS ${installed_files})
