# The font tool turns a TrueType font into the platform layer's built-in bitmap font; FreeType is needed
# only here, never by the program.
find_package(Freetype)
if(FREETYPE_FOUND)
    add_executable(make_font make_font.cpp)
    target_link_libraries(make_font PRIVATE Freetype::Freetype)
    set(PELK_FONT_SOURCE /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf)
    add_custom_target(font
        COMMAND make_font ${PELK_FONT_SOURCE} ${PROJECT_SOURCE_DIR}/src/platform/FontData.cpp
        COMMENT "Remaking src/platform/FontData.cpp from ${PELK_FONT_SOURCE}"
        VERBATIM)
endif()
