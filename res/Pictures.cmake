# The board's bitmaps and the window icon as Qt resources (":/bitmaps/143.png", ":/icon/prismel-32.png").
# Nothing refers to compiled resources by name, so inside the static library the linker would leave
# them out; they go in as an object library whose objects every program linking prismel_resources gets.
qt_add_resources(prismel_pictures_sources "${CMAKE_CURRENT_LIST_DIR}/pictures.qrc")
add_library(prismel_pictures OBJECT ${prismel_pictures_sources})
target_link_libraries(prismel_pictures PRIVATE Qt6::Core)
add_dependencies(prismel_resources prismel_pictures)
target_link_libraries(prismel_resources INTERFACE "$<TARGET_OBJECTS:prismel_pictures>")
