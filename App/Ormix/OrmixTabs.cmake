# The main window's tab bar list and its two tab control styles: a static
# library that Ormix.exe and the tests link.
add_library(OrmixTabs STATIC
  ${CMAKE_CURRENT_LIST_DIR}/TabbarElement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TabbarList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TabCtrlStyle_Ormix_client_gold.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TabCtrlStyle_Ormix_taskbar_gold.cpp)
target_include_directories(OrmixTabs PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(OrmixTabs PUBLIC OrmixCtrls OrmixMfc msimg32 gdi32)
