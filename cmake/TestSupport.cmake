# The test support library (scripted dialogs, a fresh program root per test,
# fixtures), shared by the tests and the benchmarks: the benchmarks build
# with the tests switched off.
find_package(GTest REQUIRED)
set(support_dir ${PROJECT_SOURCE_DIR}/tests/support)
file(GLOB support_srcs CONFIGURE_DEPENDS ${support_dir}/*.cpp ${support_dir}/*.h)
list(FILTER support_srcs EXCLUDE REGEX "main_")
add_library(vako_testsupport STATIC ${support_srcs})
target_include_directories(vako_testsupport PUBLIC ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(vako_testsupport PUBLIC vako_core GTest::gtest GTest::gmock Qt6::Gui)
target_compile_definitions(vako_testsupport PUBLIC VAKO_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
