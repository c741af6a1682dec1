# The main window library, included by app/CMakeLists.txt and linked into the VORNTool program.

# The configuration page lives in configure/, which the top-level folder list does not reach yet.
if(NOT TARGET vornconfigure AND EXISTS ${PROJECT_SOURCE_DIR}/configure/CMakeLists.txt)
    add_subdirectory(${PROJECT_SOURCE_DIR}/configure ${CMAKE_BINARY_DIR}/configure-from-app)
endif()

add_library(vornmainwindow STATIC
    ${CMAKE_CURRENT_LIST_DIR}/AboutDialog.h
    ${CMAKE_CURRENT_LIST_DIR}/AboutDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VORNToolMainPage.h
    ${CMAKE_CURRENT_LIST_DIR}/VORNToolMainPage.cpp)
target_include_directories(vornmainwindow PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vornmainwindow PUBLIC devicelist vornconfigure vornapp aptui discovery Qt6::Widgets)
