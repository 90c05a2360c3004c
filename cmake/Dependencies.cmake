find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(BACK_ENDS REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 freetype2 fontconfig openal sqlite3)
# Recast ships no package description.
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)

# What any file may use.
add_library(ink_basics INTERFACE)
target_link_libraries(ink_basics INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json CLI11::CLI11)
target_compile_definitions(ink_basics INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

# What only the platform layer's .cpp files see.
add_library(ink_back_ends INTERFACE)
target_link_libraries(ink_back_ends INTERFACE PkgConfig::BACK_ENDS ${RECAST} ${DETOUR})
